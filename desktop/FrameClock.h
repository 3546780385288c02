#pragma once

#include <chrono>

// The length of each frame. Headless every frame is exactly the interval and nothing waits;
// in real time a frame lasts what it took, capped at 0.1 s so a stall (a dragged window, a
// breakpoint) does not jump the game ahead, and the loop sleeps out the rest of the interval.
//
//   FrameClock clock = FrameClock::realTime(1.0 / 60);
//   while (running) { director->mainLoop(clock.nextFrame()); clock.waitForFrameEnd(); }
class FrameClock {
public:
    static constexpr double MAX_REAL_TIME_STEP = 0.1;

    static FrameClock fixed(double interval) { return FrameClock(interval, false); }
    static FrameClock realTime(double interval) { return FrameClock(interval, true); }

    // Starts a frame and returns its dt; the first frame gets the interval.
    double nextFrame();
    void waitForFrameEnd() const;

private:
    using Clock = std::chrono::steady_clock;

    FrameClock(double interval, bool realTime) : interval_(interval), realTime_(realTime) {}

    double interval_;
    bool realTime_;
    bool started_ = false;
    Clock::time_point frameStart_;
};
