#pragma once

#include <atomic>
#include <cstdint>

// The engine's wall clock while the runner lives: the real time plus an offset the event
// script moves on (`clock +SECONDS`), so time-based rules can be tried without waiting.
//
//   OffsetWallClock clock;     // installed
//   clock.advance(3600);       // an hour later, for everything that reads the wall clock
class OffsetWallClock {
public:
    OffsetWallClock();
    ~OffsetWallClock();
    OffsetWallClock(const OffsetWallClock&) = delete;
    OffsetWallClock& operator=(const OffsetWallClock&) = delete;

    void advance(int64_t seconds) { offset_ += seconds; }
    int64_t now() const;

private:
    // Read from any thread that asks the wall clock.
    std::atomic<int64_t> offset_{0};
};
