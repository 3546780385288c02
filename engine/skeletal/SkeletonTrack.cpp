/*
 * Moves a track's clock, turns the time passed into callbacks, and blends bone values for a pose.
 * advance reports a waiting start, switches to each queued entry that falls due, reports the
 * current entry up to the new time and only then stores that time, so time_ still holds the old
 * value during callbacks. applyTo reads the state that advance left and changes none of it.
 * current_, replaced_, mixingOut_ and the queue each hold their own reference, so an entry kept in
 * two of them is retained twice.
 */
#include "engine/skeletal/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/skeletal/SkeletalAnimation.h"
#include "engine/skeletal/SkeletonPose.h"
#include "engine/skeletal/SkeletonTrackEntry.h"

namespace engine {

namespace {

constexpr double kTolerance = 1e-6;

float shortestTurn(float from, float to) {
    // From 350 to 10 degrees the difference is -340, which becomes +20, so a half-weight blend
    // gives 360 rather than swinging back through 180.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f)
        turn -= 360.0f;
    else if (turn < -180.0f)
        turn += 360.0f;
    return turn;
}

SkeletonBone::Local blended(const SkeletonBone::Local& from, const SkeletonBone::Local& to, float weight) {
    auto mix = [weight](float a, float b) { return a + (b - a) * weight; };
    SkeletonBone::Local out;
    out.x = mix(from.x, to.x);
    out.y = mix(from.y, to.y);
    out.rotation = from.rotation + shortestTurn(from.rotation, to.rotation) * weight;
    out.scaleX = mix(from.scaleX, to.scaleX);
    out.scaleY = mix(from.scaleY, to.scaleY);
    return out;
}

}  // namespace

SkeletonTrack::SkeletonTrack(int index, Callbacks callbacks)
    : index_(index), callbacks_(std::move(callbacks)) {}

SkeletonTrack::~SkeletonTrack() {
    releaseEntry(current_);
    releaseEntry(replaced_);
    releaseEntry(mixingOut_);
    for (SkeletonTrackEntry* entry : queue_)
        entry->release();
}

void SkeletonTrack::releaseEntry(SkeletonTrackEntry*& entry) {
    if (entry)
        entry->release();
    entry = nullptr;
}

void SkeletonTrack::setEntry(SkeletonTrackEntry* entry) {
    // Retained before anything is released, so an entry that the track already holds survives the
    // clearing below.
    entry->retain();
    for (SkeletonTrackEntry* queued : queue_)
        queued->release();
    queue_.clear();
    if (current_ && current_->hasStarted()) {
        releaseEntry(replaced_);
        // The reference moves from current_ to replaced_ without a new retain; mixOutOf takes
        // another one for the mix.
        replaced_ = current_;
        current_ = nullptr;
        mixOutOf(replaced_, *entry);
    } else {
        // The current entry never started, so it goes without a report. replaced_ stays and still
        // waits for its end, and a mix already under way is timed anew against the new entry.
        releaseEntry(current_);
        if (mixingOut_)
            mixOutOf(mixingOut_, *entry);
    }
    entry->setStartTime(time_);
    current_ = entry;
}

void SkeletonTrack::queueEntry(SkeletonTrackEntry* entry) {
    entry->retain();
    entry->setStartTime(time_);
    queue_.push_back(entry);
}

void SkeletonTrack::mixOutOf(SkeletonTrackEntry* outgoing, SkeletonTrackEntry& incoming) {
    const float duration = callbacks_.mixDuration
                               ? callbacks_.mixDuration(*outgoing->getAnimation(), *incoming.getAnimation())
                               : 0.0f;
    // When the outgoing entry is already the one mixing out, its reference is kept as it is and
    // only the duration changes.
    if (outgoing != mixingOut_) {
        outgoing->retain();
        releaseEntry(mixingOut_);
        mixingOut_ = outgoing;
    }
    mixDuration_ = duration;
    if (duration <= 0)
        releaseEntry(mixingOut_);
}

void SkeletonTrack::advance(double seconds) {
    const double from = time_;
    const double to = time_ + seconds;
    reportPendingStart();
    double dueAt = 0;
    // One advance can pass several queued entries. An entry whose due time already lies behind
    // starts at the beginning of this advance: due at 1 but queued at 5, it starts at 5.
    while (dueEntry(to, dueAt))
        switchToQueued(std::max(dueAt, from));
    if (current_)
        reportUpTo(*current_, to);
    time_ = to;
    dropFinishedMix();
}

void SkeletonTrack::reportPendingStart() {
    if (!current_ || current_->hasStarted())
        return;
    if (replaced_) {
        if (callbacks_.end)
            callbacks_.end(index_);
        releaseEntry(replaced_);
    }
    reportStart(*current_);
}

void SkeletonTrack::reportStart(SkeletonTrackEntry& entry) {
    entry.markStarted();
    if (callbacks_.start)
        callbacks_.start(index_);
    // The listener is stored inside the entry, so this extra reference keeps the function alive
    // while it runs.
    entry.retain();
    if (const auto& own = entry.getStartListener())
        own(index_);
    entry.release();
}

SkeletonTrackEntry* SkeletonTrack::dueEntry(double time, double& dueAt) const {
    if (queue_.empty())
        return nullptr;
    SkeletonTrackEntry* next = queue_.front();
    const float delay = next->getDelay();
    // With nothing current, the delay counts from the moment of queueing. Otherwise, for a current
    // entry started at 2 with duration 1.5, a delay of 3 is due at 5, 0 at 3.5 and -0.5 at 3. A
    // looping entry counts as one pass.
    if (!current_) {
        dueAt = next->getStartTime() + std::max(0.0f, delay);
    } else if (delay > 0) {
        dueAt = current_->getStartTime() + delay;
    } else {
        dueAt = current_->getStartTime() + current_->getAnimation()->getDuration() + delay;
    }
    return dueAt <= time + kTolerance ? next : nullptr;
}

void SkeletonTrack::switchToQueued(double at) {
    SkeletonTrackEntry* next = queue_.front();
    queue_.pop_front();
    if (current_) {
        // The old entry's events and completions up to the switch must come before its end.
        reportUpTo(*current_, at);
        if (callbacks_.end)
            callbacks_.end(index_);
        // The mix takes its own reference before current_ gives up its one, so the outgoing entry
        // stays alive in between.
        mixOutOf(current_, *next);
        releaseEntry(current_);
    }
    next->setStartTime(at);
    // Takes over the reference that the queue held, hence no retain.
    current_ = next;
    reportStart(*current_);
}

void SkeletonTrack::reportUpTo(SkeletonTrackEntry& entry, double time) {
    const double to = time - entry.getStartTime();
    const bool firstReport = !entry.hasReported();
    const double from = firstReport ? 0.0 : entry.getReportedUpTo();
    entry.setReportedUpTo(to);
    if (entry.isFinished())
        return;
    const SkeletalAnimation& animation = *entry.getAnimation();
    const double duration = animation.getDuration();
    // The first report includes its starting point, so keys at time 0 fire. Later windows leave it
    // out, so a key on the border of two advances fires once.
    auto inWindow = [&](double at) {
        return (firstReport ? at >= from - kTolerance : at > from + kTolerance) && at <= to + kTolerance;
    };
    // An animation without length completes once, even when looping, and leaves before the
    // divisions by duration below.
    if (duration <= kTolerance) {
        if (callbacks_.complete)
            callbacks_.complete(index_, entry.addCompletion());
        entry.markFinished();
        return;
    }
    // With duration 1, last reported at 0.5 and now at 2.25, this visits loops 0 to 2 and reports
    // completions at 1 and 2. Each loop's events precede its completion.
    const long firstLoop = std::max(0L, static_cast<long>(std::floor(from / duration)));
    const long lastLoop = static_cast<long>(std::floor((to + kTolerance) / duration));
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        if (!entry.getLoop() && loop > 0)
            return;
        for (const SkeletalAnimation::EventKey& key : animation.getEvents()) {
            if (!inWindow(loop * duration + key.time) || !callbacks_.event)
                continue;
            SkeletonEvent event;
            event.name = callbacks_.eventName ? callbacks_.eventName(key.event) : nullptr;
            event.intValue = key.intValue;
            event.floatValue = key.floatValue;
            // Points into the animation's key, so a listener that keeps the text must copy it.
            event.stringValue = key.stringValue ? key.stringValue->c_str() : nullptr;
            callbacks_.event(index_, event);
        }
        if (!inWindow((loop + 1) * duration))
            continue;
        const int completions = entry.addCompletion();
        if (callbacks_.complete)
            callbacks_.complete(index_, completions);
        if (!entry.getLoop()) {
            entry.markFinished();
            return;
        }
    }
}

void SkeletonTrack::dropFinishedMix() {
    // The mix is timed from the incoming entry's start: started at 3 with a mix of 0.2, the
    // outgoing entry is released at 3.2.
    if (mixingOut_ && current_ && time_ - current_->getStartTime() >= mixDuration_ - kTolerance)
        releaseEntry(mixingOut_);
}

void SkeletonTrack::applyTo(SkeletonPose& pose) const {
    if (!current_ || !current_->hasStarted())
        return;
    const SkeletalAnimation& animation = *current_->getAnimation();
    const double entryTime = time_ - current_->getStartTime();
    const double time = animation.timeWithin(entryTime, current_->getLoop());
    // Starts from the setup values, not the pose's last ones, so bone values do not build up from
    // call to call.
    std::vector<SkeletonBone::Local> locals = pose.setupLocals();
    animation.applyBones(locals, time);
    if (mixingOut_ && mixDuration_ > 0) {
        std::vector<SkeletonBone::Local> outgoing = pose.setupLocals();
        const SkeletalAnimation& before = *mixingOut_->getAnimation();
        before.applyBones(outgoing,
                          before.timeWithin(time_ - mixingOut_->getStartTime(), mixingOut_->getLoop()));
        // 0.1 seconds into a mix of 0.4 the weight is 0.25, so three quarters still come from the
        // outgoing animation.
        const float weight = static_cast<float>(std::min(1.0, entryTime / mixDuration_));
        for (std::size_t i = 0; i < locals.size(); ++i)
            locals[i] = blended(outgoing[i], locals[i], weight);
    }
    pose.setLocals(locals);
    animation.applySlots(pose, time);
}

}  // namespace engine
