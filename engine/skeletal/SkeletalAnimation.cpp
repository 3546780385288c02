/*
 * Turns a playback time into changes to a skeleton's pose. The constructor orders the events and
 * fixes the duration, and timeWithin maps an entry's time into it. applyBones then adjusts the
 * bone values handed in, while applySlots writes colours and attachments to the pose; neither
 * wraps the time itself.
 */
#include "engine/skeletal/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeletal/SkeletonPose.h"

namespace engine {

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

SkeletalAnimation::SkeletalAnimation(const std::string& name, std::vector<SkeletalTimeline> timelines,
                                     std::vector<EventKey> events)
    : name_(name), timelines_(std::move(timelines)), events_(std::move(events)) {
    // A stable sort keeps events with equal times in the order they were given.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    for (const SkeletalTimeline& timeline : timelines_)
        duration_ = std::max(duration_, timeline.getLastTime());
    // Events count towards the length too: with a last timeline key at 1.0 and an event at 1.2,
    // the animation lasts 1.2.
    for (const EventKey& key : events_)
        duration_ = std::max(duration_, key.time);
}

double SkeletalAnimation::timeWithin(double entryTime, bool loop) const {
    // Without this, an animation of zero length would reach fmod with a zero divisor and give NaN.
    if (duration_ <= 0)
        return 0;
    if (!loop)
        return std::min(entryTime, duration_);
    // With a duration of 2, an entry time of 5 wraps to 1. fmod keeps the sign, so -0.5 stays
    // negative and is raised to 0 below.
    const double wrapped = std::fmod(entryTime, duration_);
    // A time a hair short of a whole loop is the loop's end, not its start.
    return wrapped > duration_ - kTolerance ? wrapped - duration_ : std::max(0.0, wrapped);
}

void SkeletalAnimation::applyBones(std::vector<SkeletonBone::Local>& locals, double time) const {
    for (const SkeletalTimeline& timeline : timelines_) {
        if (!timeline.isBoneTimeline())
            continue;
        float values[4] = {0, 0, 0, 0};
        timeline.sample(time, values);
        // The target is used as an index without a check, so locals must have an entry for each
        // bone the timelines name.
        SkeletonBone::Local& local = locals[static_cast<std::size_t>(timeline.getTarget())];
        switch (timeline.getKind()) {
            case SkeletalTimeline::Kind::Rotate:
                // Values build on what is already there, so each pass has to start from fresh
                // setup values: 10 plus a sampled 45 gives 55, and a second pass over the same
                // locals would give 100.
                local.rotation += values[0];
                break;
            case SkeletalTimeline::Kind::Translate:
                local.x += values[0];
                local.y += values[1];
                break;
            case SkeletalTimeline::Kind::Scale:
                local.scaleX *= values[0];
                local.scaleY *= values[1];
                break;
            default:
                break;
        }
    }
}

void SkeletalAnimation::applySlots(SkeletonPose& pose, double time) const {
    for (const SkeletalTimeline& timeline : timelines_) {
        if (timeline.getKind() == SkeletalTimeline::Kind::Color) {
            float values[4] = {1, 1, 1, 1};
            timeline.sample(time, values);
            pose.getSlots()[static_cast<std::size_t>(timeline.getTarget())].setColor(
                Color4F(values[0], values[1], values[2], values[3]));
        } else if (timeline.getKind() == SkeletalTimeline::Kind::Attachment) {
            const int key = timeline.keyIndexAt(time);
            // Before the first key the slot keeps the attachment it has. Attachments switch at
            // their key and are never blended.
            if (key >= 0)
                pose.showAttachment(timeline.getTarget(),
                                    timeline.getKeys()[static_cast<std::size_t>(key)].attachment);
        }
    }
}

}  // namespace engine
