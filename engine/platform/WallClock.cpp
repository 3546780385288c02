/*
 * Answers the time from an installed source when there is one, else from the system clock, with
 * one mutex guarding that source.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <mutex>

namespace engine {

namespace {

// Never destroyed, so the clock still answers while other statics shut down.
struct ClockState {
    std::mutex mutex;
    std::function<int64_t()> replaced;
};

ClockState& state() {
    static ClockState* clock = new ClockState();
    return *clock;
}

int64_t systemSeconds() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

}  // namespace

int64_t WallClock::now() {
    std::function<int64_t()> replaced;
    {
        // The source is copied under the lock and called after its release, so it may itself call
        // now() or setSourceForTesting() without deadlock.
        std::lock_guard<std::mutex> lock(state().mutex);
        replaced = state().replaced;
    }
    return replaced ? replaced() : systemSeconds();
}

void WallClock::setSourceForTesting(std::function<int64_t()> source) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().replaced = std::move(source);
}

}  // namespace engine
