#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeletal/SkeletalTimeline.h"
#include "engine/skeletal/SkeletonBone.h"

namespace engine {

class SkeletonPose;

// One named animation of a skeleton: bone and slot timelines and event keys; it lasts until
// its last key.
//
//   const SkeletalAnimation* walk = data->findAnimation("walk");
//   std::vector<SkeletonBone::Local> locals = setupLocals;
//   walk->applyBones(locals, walk->timeWithin(entryTime, true));
//
// Ownership: the skeleton data owns its animations.
class SkeletalAnimation {
public:
    struct EventKey {
        double time = 0;
        // Index into the skeleton data's events.
        int event = 0;
        int intValue = 0;
        float floatValue = 0;
        std::optional<std::string> stringValue;
    };

    SkeletalAnimation(const std::string& name, std::vector<SkeletalTimeline> timelines,
                      std::vector<EventKey> events);

    const std::string& getName() const { return name_; }
    double getDuration() const { return duration_; }
    const std::vector<EventKey>& getEvents() const { return events_; }
    const std::vector<SkeletalTimeline>& getTimelines() const { return timelines_; }

    // An entry's time as a time of this animation: wrapped when looping, held at the end when not.
    double timeWithin(double entryTime, bool loop) const;
    // The bone timelines at `time` on top of `locals` (the setup values, one per bone).
    void applyBones(std::vector<SkeletonBone::Local>& locals, double time) const;
    // The slot timelines at `time`: attachments and colours of the slots they key.
    void applySlots(SkeletonPose& pose, double time) const;

private:
    std::string name_;
    std::vector<SkeletalTimeline> timelines_;
    std::vector<EventKey> events_;
    double duration_ = 0;
};

}  // namespace engine
