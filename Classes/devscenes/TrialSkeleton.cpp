#include "devscenes/TrialSkeleton.h"

#include "engine/base/Log.h"
#include "engine/skeletal/SkeletonNode.h"

namespace {

constexpr float kDataScale = 1.0f;
constexpr float kSlowTimeScale = 0.3f;

}  // namespace

engine::SkeletonNode* TrialSkeleton::load(const char* skeletonFile, const char* atlasFile) {
    engine::SkeletonNode* skeleton =
        engine::SkeletonNode::createWithFile(skeletonFile, atlasFile, kDataScale);
    if (!skeleton)
        engine::log("trial scene: the skeleton \"%s\" could not be loaded", skeletonFile);
    return skeleton;
}

engine::SkeletonNode* TrialSkeleton::loadLogging(const char* skeletonFile, const char* atlasFile) {
    engine::SkeletonNode* skeleton = load(skeletonFile, atlasFile);
    if (!skeleton)
        return nullptr;
    // Names and texts may be null; the engine log prints "(null)" for them.
    skeleton->setStartListener([skeleton](int track) {
        engine::log("%d start: %s", track, skeleton->getCurrentAnimationName(track));
    });
    skeleton->setEndListener([](int track) { engine::log("%d end", track); });
    skeleton->setCompleteListener(
        [](int track, int loopCount) { engine::log("%d complete: %d", track, loopCount); });
    skeleton->setEventListener([](int track, const engine::SkeletonEvent& event) {
        engine::log("%d event: %s, %d, %f, %s", track, event.name, event.intValue, event.floatValue,
                    event.stringValue);
    });
    return skeleton;
}

void TrialSkeleton::cycleDebugView(engine::SkeletonNode* skeleton) {
    if (!skeleton->getDebugBones()) {
        skeleton->setDebugBones(true);
    } else if (skeleton->getTimeScale() == 1.0f) {
        skeleton->setTimeScale(kSlowTimeScale);
    } else {
        skeleton->setTimeScale(1.0f);
        skeleton->setDebugBones(false);
    }
}
