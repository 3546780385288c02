/*
 * Puts a shifted system clock under the engine for as long as the object exists.
 */
#include "OffsetWallClock.h"

#include <chrono>

#include "engine/platform/WallClock.h"

OffsetWallClock::OffsetWallClock() {
    // The callback holds `this`, so the destructor has to unset it.
    engine::WallClock::setSourceForTesting([this] { return now(); });
}

OffsetWallClock::~OffsetWallClock() {
    engine::WallClock::setSourceForTesting(nullptr);
}

int64_t OffsetWallClock::now() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count() + offset_;
}
