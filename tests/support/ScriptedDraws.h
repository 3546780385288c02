#pragma once

#include <cmath>
#include <cstdint>

#include "engine/platform/RandomSource.h"

// Queue the draw that makes the game's next random call return a chosen value. Each game entry
// point is one draw of the game's random source, so a test lists its expected values in the
// order the game asks for them:
//
//   testsupport::queueRandomInt(3);        // createRandomInt(1, 5) returns 3 (needs 0 <= v <= max)
//   testsupport::queueRandomModulo(2);     // randomInteger() % n returns 2 (for any n > 2)
//   testsupport::queueUniform(0.25);       // uniform() returns 0.25
//
// The draws the game made are read back with host.random().drawLog().
namespace testsupport {

inline engine::RandomSource& gameRandom() {
    return engine::RandomSource::getInstance();
}

// createRandomInt keeps the first draw r with r % (max + 1) in [min, max]: r = v is that draw.
inline void queueRandomInt(int value) {
    gameRandom().scriptValues({static_cast<uint32_t>(value)});
}

// randomInteger() is the draw shifted right by one.
inline void queueRandomModulo(int value) {
    gameRandom().scriptValues({static_cast<uint32_t>(value) << 1});
}

// uniform() is the draw over 2^32.
inline void queueUniform(double value) {
    gameRandom().scriptValues({static_cast<uint32_t>(std::ldexp(value, 32))});
}

}  // namespace testsupport
