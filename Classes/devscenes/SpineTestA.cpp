/*
 * Shows a skeleton that works through a queue of blended animations while a picture follows one of
 * its bones. init loads the skeleton, queues the animations, looks up the bone and hangs the gun
 * on the skeleton; update then copies the bone's place and angle to the gun. A missing skeleton
 * makes init fail, whereas a missing bone or picture only leaves update with nothing to do.
 */
#include "devscenes/SpineTestA.h"

#include <utility>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonNode.h"
#include "engine/skeletal/SkeletonTrackEntry.h"

namespace {

constexpr const char* kSkeletonFile = "ipad/armature/spineboy.json";
constexpr const char* kAtlasFile = "ipad/armature/spineboy.atlas";
constexpr const char* kGunPicture = "HelloWorld.png";
constexpr float kSkeletonY = 200.0f;
constexpr float kSkeletonScale = 0.5f;
constexpr float kGunScale = 0.5f;
constexpr float kMix = 0.2f;
constexpr float kJumpDelay = 3.0f;
constexpr float kWalkDelay = 5.0f;

}  // namespace

SpineTestA* SpineTestA::create() {
    return engine::createAutoreleasedNoThrow<SpineTestA>();
}

engine::Scene* SpineTestA::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool SpineTestA::init() {
    if (!Layer::init())
        return false;
    TrialSceneParts::addCloseButton(this, this, menu_handler(SpineTestA::menuCloseCallback));
    TrialSceneParts::addTitle(this);
    skeleton = TrialSkeleton::addLogging(this, kSkeletonFile, kAtlasFile, kSkeletonY);
    if (!skeleton)
        return false;
    skeleton->setScale(kSkeletonScale);
    queueAnimations();
    scheduleUpdate();
    gunTipBone = skeleton->findBone("gunTip");
    addGun();
    // The null callback means a tap does nothing beyond stepping the debug view.
    TrialSkeleton::cycleDebugViewOnTaps(this, skeleton, nullptr);
    return true;
}

// Mixes come before the queue because in Spine a delay of 0 is counted back from the end of the
// previous entry by the mix between the two.
void SpineTestA::queueAnimations() {
    // A mix has a direction, so the three animations need all six ordered pairs; a pair left out
    // would get no 0.2 s blend of its own.
    for (const auto& [from, to] :
         {std::pair{"walk", "jump"}, std::pair{"jump", "run"}, std::pair{"run", "walk"},
          std::pair{"walk", "run"}, std::pair{"run", "jump"}, std::pair{"jump", "walk"}})
        skeleton->setMix(from, to, kMix);
    skeleton->setAnimation(0, "walk", true);
    // The listener belongs to this one queue entry, so the second jump further down does not log
    // "jumped!".
    if (engine::SkeletonTrackEntry* jump = skeleton->addAnimation(0, "jump", false, kJumpDelay))
        jump->setStartListener([](int) { engine::log("jumped!"); });
    skeleton->addAnimation(0, "run", true, 0);
    skeleton->addAnimation(0, "walk", false, kWalkDelay);
    skeleton->addAnimation(0, "run", false, 0);
    skeleton->addAnimation(0, "jump", false, 0);
    skeleton->addAnimation(0, "walk", false, 0);
    // The last entry loops, so the run goes on once the queue is used up.
    skeleton->addAnimation(0, "run", true, 0);
}

void SpineTestA::addGun() {
    gunSprite = engine::Sprite::create(kGunPicture);
    if (!gunSprite) {
        engine::log("SpineTestA: no gun without \"%s\"", kGunPicture);
        return;
    }
    gunSprite->setScale(kGunScale);
    // As a child of the skeleton the gun can take the bone's coordinates unconverted. It also
    // inherits the skeleton's scale: 0.5 times its own 0.5 shows the picture at a quarter of its
    // size.
    skeleton->addChild(gunSprite);
}

void SpineTestA::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}

void SpineTestA::update(float) {
    if (!gunSprite || !gunTipBone)
        return;
    gunSprite->setPosition(gunTipBone->getWorldX(), gunTipBone->getWorldY());
    // Bones turn counter-clockwise, nodes clockwise.
    gunSprite->setRotation(-gunTipBone->getWorldRotation());
}
