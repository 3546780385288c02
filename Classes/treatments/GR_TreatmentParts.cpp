/*
 * Builds small interface pieces and attaches each to a node that then carries it: the arrow to its
 * button, the tip to the running scene, the celebration to the given layer. Every function tests
 * what it needs before attaching anything, so a failure returns null and leaves the node tree as
 * it was. The functions share no state and can be called in any order.
 */
#include "treatments/GR_TreatmentParts.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "salon/GR_RoadParts.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

namespace {

constexpr const char* kArrowPicture = "jiantou 2.png";
constexpr int kArrowZ = 5;
constexpr float kBob = 15.0f;
constexpr float kBobTime = 0.1f;

}  // namespace

// The arrow becomes a child of the button, so it moves and hides together with it.
engine::Sprite* GR_TreatmentParts::addBobbingArrow(engine::Node* button) {
    if (!button)
        return nullptr;
    engine::Sprite* arrow = GR_RoadParts::addSprite(button, kArrowPicture, kArrowZ);
    if (!arrow)
        return nullptr;
    arrow->setAnchorPoint(engine::Vec2(0.5f, 1));
    arrow->setPosition(engine::Vec2(0.5f * button->getContentSize().width, 0));
    // Both moves are relative and cancel out (-15 + 15 = 0), so the arrow doesn't drift however
    // long it runs; one round takes 0.4 s.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobTime, engine::Vec2(0, -kBob)), engine::DelayTime::create(kBobTime),
        engine::MoveBy::create(kBobTime, engine::Vec2(0, kBob)), engine::DelayTime::create(kBobTime),
        nullptr)));
    return arrow;
}

UI_GoToUnlockToolTipLayer* GR_TreatmentParts::openToolTip(engine::Node* tool, int stageNumber,
                                                          UI_GoToUnlockToolTipLayerDelegate* delegate) {
    UI_GoToUnlockToolTipLayer* tip =
        UI_GoToUnlockToolTipLayer::create(tool, kUnlockToolTypeTool, stageNumber);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Both are tested together because the tip needs a scene to hang on.
    if (!tip || !running) {
        engine::log("treatment: the locked tool's tip could not be opened");
        return nullptr;
    }
    tip->setGoToUnlockToolTipLayerDelegate(delegate);
    running->addChild(tip, kToolTipZ);
    return tip;
}

UI_CheerfulBalloon* GR_TreatmentParts::openCelebration(engine::Node* layer,
                                                       UI_CheerfulBalloonDelegate* delegate) {
    UI_CheerfulBalloon* celebration = UI_CheerfulBalloon::create();
    // The layer is tested here, before it is used as the parent.
    if (!celebration || !layer) {
        engine::log("treatment: the celebration could not be opened");
        return nullptr;
    }
    celebration->setCheerfulBalloonDelegate(delegate);
    layer->addChild(celebration, kCelebrationZ);
    return celebration;
}
