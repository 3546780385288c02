#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class SkeletalAnimation;

// One animation played, or waiting to play, on a skeleton's track: set-animation makes one
// current, add-animation queues one. Its own start listener runs after the node-wide one.
//
//   SkeletonTrackEntry* jump = node->addAnimation(0, "jump", false, 3.0f);
//   jump->setStartListener([](int track) { log("jumped!"); });
//
// Ownership: the track retains its entries and releases each once it is replaced, dropped
// or done mixing out; retain one to keep it longer.
class SkeletonTrackEntry : public Ref {
public:
    using StartListener = std::function<void(int track)>;

    SkeletonTrackEntry(const SkeletalAnimation* animation, bool loop, float delay);

    const SkeletalAnimation* getAnimation() const { return animation_; }
    const char* getAnimationName() const;
    bool getLoop() const { return loop_; }
    float getDelay() const { return delay_; }
    void setStartListener(StartListener listener) { startListener_ = std::move(listener); }
    const StartListener& getStartListener() const { return startListener_; }

    // Track time at which it started (or, while queued, was queued); whether its start was reported.
    double getStartTime() const { return startTime_; }
    void setStartTime(double time) { startTime_ = time; }
    bool hasStarted() const { return started_; }
    void markStarted() { started_ = true; }

    // Reporting state: entry time reported up to, completions so far, and whether a one-shot is done.
    bool hasReported() const { return reported_; }
    double getReportedUpTo() const { return reportedUpTo_; }
    void setReportedUpTo(double entryTime) {
        reportedUpTo_ = entryTime;
        reported_ = true;
    }
    int getCompletions() const { return completions_; }
    int addCompletion() { return ++completions_; }
    bool isFinished() const { return finished_; }
    void markFinished() { finished_ = true; }

private:
    const SkeletalAnimation* animation_;
    bool loop_;
    float delay_;
    StartListener startListener_;
    double startTime_ = 0;
    bool started_ = false;
    bool reported_ = false;
    double reportedUpTo_ = 0;
    int completions_ = 0;
    bool finished_ = false;
};

}  // namespace engine
