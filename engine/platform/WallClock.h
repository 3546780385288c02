#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Whole seconds since the epoch, through a replaceable source so tests can set the time.
// Safe on any thread.
//
//   int64_t fake = 1700000000;
//   WallClock::setSourceForTesting([&] { return fake; });   // `fake` must outlive its use
//   WallClock::setSourceForTesting(nullptr);                 // back to the real clock
class WallClock {
public:
    static int64_t now();
    static void setSourceForTesting(std::function<int64_t()> source);

    WallClock() = delete;
};

}  // namespace engine
