/*
 * Plays a cheer and flies balloons up the screen, then reports the end to a delegate. init starts
 * the flights on the modal layer and counts those that could be launched. Each flight is a
 * sequence that ends in cheerfulBalloonActionEndCallback, which removes the balloon and compares
 * the two counters. When they are equal, finishCelebration tells the delegate and takes the modal
 * layer away.
 */
#include "salon/UI_CheerfulBalloon.h"

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "sceneframework/TQPopLayer.h"

// One balloon's pictures, its place across the screen as a share of the design width, and its wait
// and rise in seconds.
struct UI_CheerfulBalloon::BalloonFlight {
    const char* firstFrame;
    const char* secondFrame;
    float xOfWidth;
    float wait;
    float rise;
};

namespace {

constexpr const char* kCheerSound = "cheer.mp3";
constexpr float kFlapDelay = 0.1f;
// Below the bottom edge, whatever the balloon's height (it hangs from its top centre).
constexpr float kStartY = -100.0f;
const engine::Vec2 kHangingFromTop(0.5f, 1.0f);

}  // namespace

UI_CheerfulBalloon* UI_CheerfulBalloon::create() {
    return engine::createAutoreleased<UI_CheerfulBalloon>();
}

bool UI_CheerfulBalloon::init() {
    if (!Layer::init())
        return false;
    static const BalloonFlight kFlights[] = {
        {"common/ui_qiqiu_1.png", "common/ui_qiqiu_2.png", 0.14f, 0.5f, 1.0f},
        {"common/ui_qiqiu_3.png", "common/ui_qiqiu_4.png", 0.35f, 0.7f, 0.8f},
        {"common/ui_qiqiu_5.png", "common/ui_qiqiu_6.png", 0.6f, 0.4f, 0.9f},
        {"common/ui_qiqiu_7.png", "common/ui_qiqiu_8.png", 0.86f, 0.6f, 1.1f},
    };
    // Cleared here, so the delegate has to be set after create().
    delegate = nullptr;
    modalLayer = TQUI::TQPopLayer::create();
    modalLayer->setIsSelfDismiss(false);
    addChild(modalLayer);
    finishedBalloons = 0;
    engine::AudioEngine::getInstance()->playEffect(kCheerSound, false, 1.0f, 0.0f, 1.0f);
    // With all four launched the flights end after 1.5, 1.5, 1.3 and 1.7 s, so the last row of the
    // table decides when the celebration is over.
    for (const BalloonFlight& flight : kFlights) {
        // The count is complete before a flight can end, since the callbacks come from actions
        // that run later; otherwise an early balloon could match a partial count.
        if (launchBalloon(flight))
            ++balloonsLaunched;
    }
    // Nothing to wait for: end at the first step after the entry, like a flight would.
    if (balloonsLaunched == 0)
        runAction(engine::CallFunc::create(this, call_selector(UI_CheerfulBalloon::finishCelebration)));
    return true;
}

engine::Sprite* UI_CheerfulBalloon::launchBalloon(const BalloonFlight& flight) {
    engine::Sprite* balloon = engine::Sprite::create(flight.firstFrame);
    if (!balloon) {
        engine::log("UI_CheerfulBalloon: balloon picture \"%s\" cannot be loaded; that balloon is left out",
                    flight.firstFrame);
        return nullptr;
    }
    // As children of the modal layer the balloons share its place in the scene and go when it
    // goes.
    modalLayer->addChild(balloon);
    balloon->setAnchorPoint(kHangingFromTop);
    const float x = flight.xOfWidth * kSizeDevice.width;
    balloon->setPosition(x, kStartY);
    flapForever(balloon, flight);
    // Its top edge clears the screen's, so the whole balloon is out.
    const engine::Vec2 out(x, kSizeDevice.height + balloon->getContentSize().height);
    // x stays the same, so the balloon rises straight up. On a 1136 high design a 200 high balloon
    // stops with its top at 1336 and its bottom at 1136.
    balloon->runAction(engine::Sequence::create(
        engine::DelayTime::create(flight.wait), engine::MoveTo::create(flight.rise, out),
        engine::CallFuncWithNode::create(
            this, node_call_selector(UI_CheerfulBalloon::cheerfulBalloonActionEndCallback)),
        nullptr));
    return balloon;
}

// A missing second picture leaves a one-frame flap.
void UI_CheerfulBalloon::flapForever(engine::Sprite* balloon, const BalloonFlight& flight) {
    engine::Animation* flap = engine::Animation::create();
    flap->addSpriteFrameWithFile(flight.firstFrame);
    flap->addSpriteFrameWithFile(flight.secondFrame);
    flap->setDelayPerUnit(kFlapDelay);
    flap->setRestoreOriginalFrame(false);
    // Has no end of its own and runs beside the flight; it stops when the balloon is removed.
    balloon->runAction(engine::RepeatForever::create(engine::Animate::create(flap)));
}

void UI_CheerfulBalloon::cheerfulBalloonActionEndCallback(engine::Node* balloon) {
    balloon->removeFromParent();
    ++finishedBalloons;
    // A balloon left out at launch was not counted, so it cannot hold up the end.
    if (finishedBalloons == balloonsLaunched)
        finishCelebration();
}

// The modal layer goes whether or not anybody is told, so no touch stays blocked.
void UI_CheerfulBalloon::finishCelebration() {
    if (delegate)
        delegate->CheerfulBalloonActionEnd();
    if (modalLayer) {
        modalLayer->removeFromParent();
        // The removal may destroy the layer, so the pointer is cleared and a further call would
        // skip this step.
        modalLayer = nullptr;
    }
}
