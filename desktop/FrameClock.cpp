/*
 * Measures a frame from one nextFrame() to the next, so the time slept in waitForFrameEnd() counts
 * towards the following dt.
 */
#include "FrameClock.h"

#include <algorithm>
#include <thread>

double FrameClock::nextFrame() {
    if (!realTime_)
        return interval_;
    Clock::time_point now = Clock::now();
    double dt = started_ ? std::chrono::duration<double>(now - frameStart_).count() : interval_;
    started_ = true;
    frameStart_ = now;
    return std::min(dt, MAX_REAL_TIME_STEP);
}

void FrameClock::waitForFrameEnd() const {
    if (!realTime_)
        return;
    auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_));
    // Returns at once when the frame has already overrun its interval.
    std::this_thread::sleep_until(frameStart_ + frameLength);
}
