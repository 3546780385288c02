/*
 * Turns the drag of a knob into animation time. init puts the skeleton under manual control and
 * sets the knob at its left end; from then on each start or move report goes through
 * didStartMovingSprite, which confines the knob, refuses moves against the current direction and
 * steps the skeleton by the change in progress. direction, progress and lastSliderPosition carry
 * the state from one report to the next, so they must be updated together.
 */
#include "devscenes/SpineTestD.h"

#include <cmath>

#include "core/SalonApp.h"
#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/skeletal/SkeletonNode.h"
#include "minigames/framework/MiniGameMainPage.h"

namespace {

constexpr const char* kSkeletonFile = "armature/spineboy.json";
constexpr const char* kAtlasFile = "armature/spineboy.atlas";
constexpr const char* kKnobPicture = "qvo_ui_get_1.png";
constexpr float kSkeletonY = 200.0f;
constexpr float kSliderY = 100.0f;
// The whole range of the slider is this much of the animation.
constexpr float kSecondsPerRange = 0.5f;
constexpr int kHubFromTrial = 4;

}  // namespace

SpineTestD* SpineTestD::create() {
    return engine::createAutoreleasedNoThrow<SpineTestD>();
}

engine::Scene* SpineTestD::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool SpineTestD::init() {
    if (!Layer::init())
        return false;
    skeleton = TrialSkeleton::addLogging(this, kSkeletonFile, kAtlasFile, kSkeletonY);
    if (!skeleton)
        return false;
    TrialSkeleton::playByHand(skeleton, "run");
    addSlider();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    return true;
}

void SpineTestD::addSlider() {
    slider = KVTouchableSprite::create(kKnobPicture);
    if (!slider) {
        engine::log("SpineTestD: no slider without \"%s\"", kKnobPicture);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    slider->setPosition(0.5f * window.width, kSliderY);
    slider->setDelegate(this);
    addChild(slider);
    sliderY = slider->getPositionY();
    halfWidth = slider->getContentSize().width / 2;
    // Replaces the centred x given above: the knob starts at the left end, which is progress 0, in
    // step with the fields reset below.
    slider->setPositionX(halfWidth);
    lastSliderPosition = slider->getPosition();
    direction = 0;
    progress = 0;
    lastProgress = 0;
}

void SpineTestD::toMiniMainPage(engine::Ref*) {
    // The hub is pushed rather than put in place of this scene, which stays on the stack beneath
    // it.
    engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(kHubFromTrial, true));
}

void SpineTestD::toMini(engine::Ref*) {}

void SpineTestD::didStartMovingSprite(KVTouchableSprite*) {
    // The drag may have moved the knob up or down; only its x counts.
    slider->setPositionY(sliderY);
    // The knob's centre can go from halfWidth to the width less halfWidth: a knob 40 wide on a
    // width of 640 has 600 to travel, from 20 to 620.
    const float range = kSizeDevice.width - 2 * halfWidth;
    // A knob as wide as the design leaves no range to slide over.
    if (range <= 0) {
        slider->setPositionX(lastSliderPosition.x);
        return;
    }
    const float x = std::fmin(std::fmax(slider->getPositionX(), halfWidth), kSizeDevice.width - halfWidth);
    slider->setPositionX(x);
    const float t = (x - halfWidth) / range;
    // A move the wrong way puts the knob back. Going right at progress 0.5, a drag to 0.4 is
    // refused and one to 0.6 is kept.
    if ((direction == 0 && t < progress) || (direction == 1 && t > progress))
        slider->setPositionX(lastSliderPosition.x);
    // Read back from the knob, not taken from t, so a refused move yields the old progress and a
    // time step of nothing.
    progress = (slider->getPositionX() - halfWidth) / range;
    lastSliderPosition = slider->getPosition();
    engine::log(">>>: %f", progress);
    // Exact comparison works because the clamp lands on the end itself: with whole pixel widths
    // the quotient there is exactly 1, and at the left end exactly 0.
    if (direction == 0 && progress == 1.0f)
        direction = 1;
    if (direction == 1 && progress == 0.0f)
        direction = 0;
    // The absolute value makes the animation run forwards in both directions: going from 0.5 to
    // 0.7 adds 0.1 s, and so does coming back from 0.7 to 0.5.
    skeleton->update(std::fabs(progress - lastProgress) * kSecondsPerRange);
    lastProgress = progress;
}

void SpineTestD::didMoveSprite(KVTouchableSprite* sprite) {
    didStartMovingSprite(sprite);
}

void SpineTestD::didEndMovingSprite(KVTouchableSprite*) {}
