/*
 * Darkens the scene, slides a portrait in from the left, grows a speech bubble by the head and
 * closes on a touch. initTalk builds the parts, then a chain of actions takes over: the slide ends
 * in afterWelcomePeopleMoveToTargetCallBack, and the bubble's growth ends in
 * setLayerTouchEnableTrue, 0.6 s after the slide began. A touch queues
 * welcomePlepleCompleteCallBack and then removeSp, which calls the subclass's tellClosed and
 * removes the pop-up. A missing portrait or bubble picture does not break the chain, because a
 * delay of the same length takes the place of its movement.
 */
#include "salon/GR_WelcomePeopleTalkBase.h"

#include <cstdio>

#include "core/SalonApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "sceneframework/TQPopLayer.h"

namespace {

constexpr const char* kPortraitFormat = "ui_smtr_%d.png";
constexpr const char* kBubblePicture = "MiniGameTip/ui_dhk.png";
constexpr uint8_t kBackdropOpacity = 150;
constexpr float kBackdropFade = 0.3f;
constexpr float kSlideTime = 0.3f;
constexpr float kBubbleGrowTime = 0.3f;
constexpr float kExitTime = 0.3f;
// Share of the portrait's own width, not the screen's. With the anchor at half the width, a 600
// wide portrait rests at x 270 and its left 30 lie beyond the edge.
constexpr float kRestingXOfWidth = 0.45f;
// Share of the design width for the anchor, so the portrait is fully hidden as long as it is no
// wider than the design.
constexpr float kOffScreenXOfDesignWidth = -0.5f;
// At y 0 the lowest fifth of the portrait hangs below the pop-up's bottom edge.
const engine::Vec2 kPortraitAnchor(0.5f, 0.2f);

struct BubbleText {
    const char* picture;
    float xOfWidth;
};

BubbleText bubbleTextFor(bool unlocked, bool afterUnlock) {
    // Tested first, so afterUnlock wins when both flags are true.
    if (afterUnlock)
        return {"MiniGameTip/ui_dhnr3.png", 0.52f};
    if (unlocked)
        return {"MiniGameTip/ui_dhnr1.png", 0.53f};
    return {"MiniGameTip/ui_dhnr2.png", 0.52f};
}

}  // namespace

bool GR_WelcomePeopleTalkBase::initTalk(int customerIndex, bool unlocked, bool lineAfterUnlock,
                                        const engine::Vec2& bubblePointOnPortrait, const char* ownerName) {
    if (!Layer::init())
        return false;
    designSize = kSizeDevice;
    // Only the pointer is kept, so the name must outlive the pop-up; a string literal does.
    owner = ownerName;
    portraitBubblePoint = bubblePointOnPortrait;
    keyMovePosition = engine::Vec2::ZERO;
    afterUnlock = lineAfterUnlock;
    addModalLayerWithBackdrop();
    // The order matters: addBubble measures from the portrait at its resting place, and
    // slideCustomerIn then moves the portrait off screen. Sliding first would put the bubble off
    // screen too.
    addCustomer(customerIndex);
    addBubble(unlocked, lineAfterUnlock);
    slideCustomerIn();
    setTouchMode(TouchMode::OneByOne);
    listenWithoutSwallowing();
    return true;
}

engine::Sprite* GR_WelcomePeopleTalkBase::createPicture(const char* picture) const {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite)
        engine::log("%s: picture \"%s\" cannot be loaded; left out", owner, picture);
    return sprite;
}

void GR_WelcomePeopleTalkBase::addModalLayerWithBackdrop() {
    modalLayer = TQUI::TQPopLayer::create();
    modalLayer->setIsSelfDismiss(false);
    // Below the portrait and the bubble, which both stand at z 2.
    addChild(modalLayer, -1);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Starts fully transparent and fades to opacity 150 of 255 in the same 0.3 s as the slide.
    engine::LayerColor* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    backdrop->setAnchorPoint(engine::Vec2::ZERO);
    backdrop->setPosition(engine::Vec2::ZERO);
    backdrop->runAction(engine::FadeTo::create(kBackdropFade, kBackdropOpacity));
    modalLayer->addChild(backdrop);
}

void GR_WelcomePeopleTalkBase::addCustomer(int customerIndex) {
    char picture[64];
    // Customer 2 gives "ui_smtr_2.png".
    std::snprintf(picture, sizeof picture, kPortraitFormat, customerIndex);
    customer = createPicture(picture);
    if (!customer)
        return;
    customer->setAnchorPoint(kPortraitAnchor);
    restingPlace = engine::Vec2(kRestingXOfWidth * customer->getContentSize().width, 0.0f);
    customer->setPosition(restingPlace);
    addChild(customer, 2);
}

void GR_WelcomePeopleTalkBase::addBubble(bool unlocked, bool lineAfterUnlock) {
    bubble = createPicture(kBubblePicture);
    if (!bubble)
        return;
    // Starts invisible; with its anchor at the lower left corner it grows up and to the right
    // while that corner stays at the head.
    bubble->setScale(0.0f);
    bubble->setAnchorPoint(engine::Vec2::ZERO);
    bubble->setPosition(bubblePoint());
    addChild(bubble, 2);
    const BubbleText text = bubbleTextFor(unlocked, lineAfterUnlock);
    engine::Sprite* line = createPicture(text.picture);
    if (!line)
        return;
    // The line is placed in the bubble's own units and added as its child, so it grows and shrinks
    // with it. In a 400 wide bubble a share of 0.52 centres it at x 208.
    const engine::Size& size = bubble->getContentSize();
    line->setPosition(text.xOfWidth * size.width, 0.5f * size.height);
    bubble->addChild(line);
}

// Without a portrait the point stands in the pop-up's own space.
engine::Vec2 GR_WelcomePeopleTalkBase::bubblePoint() const {
    if (!customer)
        return portraitBubblePoint;
    // Allows for the portrait's anchor and position. A 600 by 1000 portrait rests at (270, 0) with
    // its anchor at (300, 200), so the point (214, 468) becomes (184, 268).
    return convertToNodeSpace(customer->convertToWorldSpace(portraitBubblePoint));
}

// Without a portrait the bubble still waits for the slide's time.
void GR_WelcomePeopleTalkBase::slideCustomerIn() {
    // Runs on the portrait, or on the pop-up itself when there is no portrait.
    engine::FiniteTimeAction* arrived = engine::CallFunc::create(
        this, call_selector(GR_WelcomePeopleTalkBase::afterWelcomePeopleMoveToTargetCallBack));
    if (!customer) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kSlideTime), arrived, nullptr));
        return;
    }
    customer->setPosition(kOffScreenXOfDesignWidth * designSize.width, 0.0f);
    customer->runAction(
        engine::Sequence::create(engine::MoveTo::create(kSlideTime, restingPlace), arrived, nullptr));
}

void GR_WelcomePeopleTalkBase::listenWithoutSwallowing() {
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void GR_WelcomePeopleTalkBase::afterWelcomePeopleMoveToTargetCallBack() {
    engine::FiniteTimeAction* grown =
        engine::CallFunc::create(this, call_selector(GR_WelcomePeopleTalkBase::setLayerTouchEnableTrue));
    // Without a bubble the layer's touch handling still goes on at the same moment.
    if (!bubble) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleGrowTime), grown, nullptr));
        return;
    }
    bubble->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kBubbleGrowTime, 1.0f), grown, nullptr));
}

void GR_WelcomePeopleTalkBase::setLayerTouchEnableTrue() {
    setTouchEnabled(true);
}

void GR_WelcomePeopleTalkBase::setLayerTouchEnableFalse() {
    setTouchEnabled(false);
}

void GR_WelcomePeopleTalkBase::welcomePlepleCompleteCallBack(engine::Node*) {
    if (bubble)
        bubble->runAction(engine::ScaleTo::create(kExitTime, 0.0f));
    if (!customer)
        return;
    const engine::Vec2 offScreen(kOffScreenXOfDesignWidth * designSize.width, 0.0f);
    customer->runAction(engine::Sequence::create(
        engine::MoveTo::create(kExitTime, offScreen),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_WelcomePeopleTalkBase::removeSp)),
        nullptr));
}

// Removing the pop-up stops every action in it, the exit's and a second queued close's too.
void GR_WelcomePeopleTalkBase::removeSp(engine::Node*) {
    // The owner is told first because the removal may destroy this object; no member may be used
    // after it.
    tellClosed();
    removeFromParent();
}

// Touches that arrive before the removal each queue a close of their own; the first removeSp to
// run ends them all. Returning true claims the touch, and its later phases have nothing left to
// do.
bool GR_WelcomePeopleTalkBase::onTouchBegan(engine::Touch*) {
    runAction(engine::Sequence::create(
        engine::CallFuncWithNode::create(
            this, node_call_selector(GR_WelcomePeopleTalkBase::welcomePlepleCompleteCallBack)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_WelcomePeopleTalkBase::removeSp)),
        nullptr));
    return true;
}

void GR_WelcomePeopleTalkBase::onTouchMoved(engine::Touch*) {}

void GR_WelcomePeopleTalkBase::onTouchEnded(engine::Touch*) {}

void GR_WelcomePeopleTalkBase::onTouchCancelled(engine::Touch*) {}
