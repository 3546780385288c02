/*
 * Holds one animation's playback settings and progress; the animation is not owned and must
 * outlive the entry.
 */
#include "engine/skeletal/SkeletonTrackEntry.h"

#include "engine/skeletal/SkeletalAnimation.h"

namespace engine {

SkeletonTrackEntry::SkeletonTrackEntry(const SkeletalAnimation* animation, bool loop, float delay)
    : animation_(animation), loop_(loop), delay_(delay) {}

const char* SkeletonTrackEntry::getAnimationName() const {
    return animation_->getName().c_str();
}

}  // namespace engine
