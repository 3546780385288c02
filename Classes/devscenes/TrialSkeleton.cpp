/*
 * Loads skeletons for the trial scenes and gives them logging, manual playback and a debug view
 * stepped by taps. Loading is layered: load reports a failure, loadLogging attaches the listeners
 * and addLogging places the node in a layer, with null passed up through all three. The remaining
 * functions expect a skeleton that has loaded and do not check for null.
 */
#include "devscenes/TrialSkeleton.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/skeletal/SkeletonNode.h"
#include "engine/ui/Layer.h"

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

engine::SkeletonNode* TrialSkeleton::addLogging(engine::Layer* layer, const char* skeletonFile,
                                                const char* atlasFile, float y) {
    engine::SkeletonNode* skeleton = loadLogging(skeletonFile, atlasFile);
    if (!skeleton)
        return nullptr;
    skeleton->setPosition(engine::Director::getInstance()->getWinSize().width / 2, y);
    layer->addChild(skeleton);
    return skeleton;
}

void TrialSkeleton::playByHand(engine::SkeletonNode* skeleton, const char* animation) {
    // Automatic advance goes off before the animation is set, so no frame can move it. The zero
    // step then shows the first pose; after that, time passes only through the caller's own update
    // calls.
    skeleton->setAutoAdvance(false);
    skeleton->setAnimation(0, animation, true);
    skeleton->update(0);
}

void TrialSkeleton::cycleDebugViewOnTaps(engine::Layer* layer, engine::SkeletonNode* skeleton,
                                         std::function<void()> afterCycle) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The callback is copied into the listener, which outlives this call. The listener is tied to
    // the layer, so whatever the callback captures must live as long as the layer does.
    listener->onTouchBegan = [skeleton, afterCycle](engine::Touch*) {
        cycleDebugView(skeleton);
        // Callers may pass null for no callback, and calling an empty std::function throws.
        if (afterCycle)
            afterCycle();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  layer);
}

// The state is read from the skeleton itself, with no counter kept. From bones hidden at speed 1,
// the first tap shows the bones, the second slows to 0.3, and the third restores speed 1 and hides
// them again.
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
