/*
 * Takes one hole's item through its round: hidden, out of the hole, then either sunk back or hit.
 * whackState is 1 at rest, 0 while the item can be tapped and 2 during a movement or a hit. goOut
 * starts a chain of callbacks that ends in goInCallBack if no tap comes; a tap cuts the chain in
 * runHit and starts the score pop-up. Fade and pop-up run side by side, and whichever ends last
 * calls putBack. Both endings clear the kind and isInUse, which frees the hole for a later wave.
 */
#include "minigames/games/MiniGameWhackItem.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameWhackBooLayer.h"

// Indexed by kind, as are kPointsByKind and the counts of a wave's mix, so the three have to keep
// the same order.
const char* const picName[kWhackKindCount] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png",
                                              "bomb.png"};

namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kStaySeconds = 2.0f;
constexpr float kShortStaySeconds = 1.5f;
constexpr int kShortStayAfterSeconds = 20;
constexpr float kSinkDistance = -140.0f;
constexpr float kHitStepSeconds = 0.1f;
constexpr float kPopUpRise = 70.0f;
constexpr float kPopUpRiseSeconds = 0.3f;
constexpr float kPopUpHoldSeconds = 0.5f;
constexpr int kClockSeconds = 5;
constexpr int kPointsByKind[kWhackKindCount] = {40, 200, 100, 5, -5};

bool isTimeKind(int kind) {
    return kind == kWhackTypeClock || kind == kWhackTypeBomb;
}

}  // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, engine::Ref* target,
                                                     engine::MenuHandler selector) {
    return engine::createAutoreleasedWith<MiniGameWhackItem>([&](MiniGameWhackItem& item) {
        if (!item.initWithFiles(normal, selected, disabled))
            return false;
        item.setTarget(target, selector);
        item.initSprite();
        return true;
    });
}

void MiniGameWhackItem::initSprite() {
    whackState = 1;
    cardPicType = kWhackTypeNone;
    isShieldOn = true;
    isInUse = false;
    isScoreDone = true;
    isFadeDone = true;
}

// Leaves whackState at 1: createWhack finds the newly filled items by a kind together with that
// state. The shield is renewed here because an earlier tap may have removed it.
void MiniGameWhackItem::initCardPicType(int kind) {
    cardPicType = kind;
    isShieldOn = true;
}

// Loads two sprites because a node can have just one parent. Both are checked before either is
// set, so a failed load can't leave the item with mixed pictures.
void MiniGameWhackItem::showPicture(const std::string& file) {
    const std::string path = MiniGameWhackBooLayer::picturePath(file);
    engine::Sprite* normal = engine::Sprite::create(path);
    engine::Sprite* selected = engine::Sprite::create(path);
    if (!normal || !selected) {
        engine::log("MiniGameWhackItem: picture %s could not be loaded; the item keeps its picture",
                    path.c_str());
        return;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
}

// Gives 0 for a kind outside the table instead of reading past it.
int MiniGameWhackItem::pointsOf(int kind) {
    return kind >= 0 && kind < kWhackKindCount ? kPointsByKind[kind] : 0;
}

// State 2 during the rise makes the tap handler ignore the item for these 0.3 s. An untouched item
// is busy for up to 0.3 + 2 + 0.3 = 2.6 s, longer than the 1.2 s between waves.
void MiniGameWhackItem::goOut(const engine::Vec2& offset, int seconds) {
    setVisible(true);
    whackState = 2;
    const bool shortStay = seconds > kShortStayAfterSeconds || isTimeKind(cardPicType);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kMoveSeconds, 1.0f),
                              engine::MoveBy::create(kMoveSeconds, offset), nullptr),
        engine::CallFunc::create(this, call_selector(MiniGameWhackItem::goOutCallBack)),
        engine::DelayTime::create(shortStay ? kShortStaySeconds : kStaySeconds),
        engine::CallFunc::create(this, call_selector(MiniGameWhackItem::goOutCallBackEnd)), nullptr));
}

void MiniGameWhackItem::goOutCallBack() {
    whackState = 0;
}

void MiniGameWhackItem::goOutCallBackEnd() {
    goIn(engine::Vec2(0, kSinkDistance));
}

void MiniGameWhackItem::goIn(const engine::Vec2& offset) {
    whackState = 2;
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f),
                              engine::MoveBy::create(kMoveSeconds, offset), nullptr),
        engine::CallFunc::create(this, call_selector(MiniGameWhackItem::goInCallBack)), nullptr));
}

// The position is not reset here: the sink has already cancelled the rise. The scale stays at 0,
// and the next goOut grows it back to 1.
void MiniGameWhackItem::goInCallBack() {
    whackState = 1;
    cardPicType = kWhackTypeNone;
    isInUse = false;
    setVisible(false);
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (cardPicType == kWhackTypeBomb) {
        displayBoomAction();
        return;
    }
    runHit(1.4f);
}

// Starting from scale 0 lets the explosion grow out of nothing to 1.1 before it settles at 1 and
// fades.
void MiniGameWhackItem::displayBoomAction() {
    showPicture("boom.png");
    setScale(0.0f);
    runHit(1.1f);
}

void MiniGameWhackItem::runHit(float peakScale) {
    whackState = 2;
    // Cancels the stay and the sink: a hit item never sinks, it fades.
    stopAllActions();
    isFadeDone = false;
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kHitStepSeconds, peakScale), engine::ScaleTo::create(kHitStepSeconds, 1.0f),
        engine::FadeOut::create(kHitStepSeconds),
        engine::CallFunc::create(this, call_selector(MiniGameWhackItem::bSelectedAndFadeOutCallBack)),
        nullptr));
}

void MiniGameWhackItem::bSelectedAndFadeOutCallBack() {
    isFadeDone = true;
    if (isScoreDone)
        putBack();
}

// Has to run before putBack clears cardPicType, since the points and the kind of pop-up depend on
// it. Clocks and bombs show seconds but also change the score, by 5 and -5.
void MiniGameWhackItem::displayScore() {
    const int points = pointsOf(cardPicType);
    // A plain node: it passes no fade on, so the digits stay opaque while it floats.
    engine::Node* popUp = engine::Node::create();
    popUp->setPosition(engine::Vec2::ZERO);
    addChild(popUp);
    if (isTimeKind(cardPicType))
        addClockSeconds(popUp);
    else
        addCoinPoints(popUp, points);
    isScoreDone = false;
    // The pop-up takes 0.3 + 0.5 + 0.1 = 0.9 s and the hit 0.3 s. The pop-up is a child of the
    // item, so hiding the item after the fade would cut it short; the two done flags prevent that.
    popUp->runAction(engine::Sequence::create(
        engine::MoveBy::create(kPopUpRiseSeconds, engine::Vec2(0, kPopUpRise)),
        engine::DelayTime::create(kPopUpHoldSeconds), engine::FadeOut::create(kHitStepSeconds),
        engine::CallFuncWithNode::create(this,
                                         node_call_selector(MiniGameWhackItem::displayScoreEndCallBack)),
        nullptr));
    MiniGameWhackBooLayer::score += points;
}

// Maps digits and no sign, which is enough because the coin kinds are worth 40, 200 and 100.
void MiniGameWhackItem::addCoinPoints(engine::Node* popUp, int points) const {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    for (char digit = '0'; digit <= '9'; ++digit)
        label->mapTextWithImageName(digit,
                                    MiniGameWhackBooLayer::picturePath(std::string("h_") + digit + ".png"));
    label->setTextWithSpace(std::to_string(points), 0, kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentCenter);
    const engine::Size& size = getContentSize();
    label->setPosition(engine::Vec2(0.5f * size.width, 0.8f * size.height));
    popUp->addChild(label);
}

void MiniGameWhackItem::addClockSeconds(engine::Node* popUp) const {
    const engine::Size& size = getContentSize();
    if (engine::Sprite* clock =
            MiniGameUtil::addPicture(popUp, MiniGameUtil::getUICommonPath("clock.png"), engine::Vec2::ZERO)) {
        clock->setScale(0.8f);
        clock->setPosition(
            engine::Vec2(0.5f * size.width - 0.5f * clock->getContentSize().width, 0.8f * size.height));
    }
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    for (char digit = '0'; digit <= '9'; ++digit)
        label->mapTextWithImageName(digit,
                                    MiniGameWhackBooLayer::picturePath(std::string(1, digit) + ".png"));
    const std::string plus = MiniGameWhackBooLayer::picturePath("jia.png");
    label->mapTextWithImageName('+', plus);
    label->mapTextWithImageName('-', MiniGameWhackBooLayer::picturePath("jian.png"));
    label->mapTextWithImageName('s', MiniGameWhackBooLayer::picturePath("s.png"));
    const char sign = cardPicType == kWhackTypeClock ? '+' : '-';
    // A char plus a string gives a string, here "+5s" or "-5s"; each character in it needs one of
    // the pictures mapped above.
    label->setTextWithSpace(sign + std::to_string(kClockSeconds) + "s", 0,
                            kMiniGameImageLabelSpriteFileTypeImage,
                            kMiniGameImageLabelSpriteTextAlignmentLeft);
    // This sprite is loaded just to be measured and is not added to a node. If it is missing, the
    // label sits higher by half its height.
    engine::Sprite* plusPicture = engine::Sprite::create(plus);
    const float plusHeight = plusPicture ? plusPicture->getContentSize().height : 0.0f;
    label->setPosition(engine::Vec2(0.45f * size.width, 0.8f * size.height - 0.5f * plusHeight));
    popUp->addChild(label);
}

void MiniGameWhackItem::displayScoreEndCallBack(engine::Node* popUp) {
    isScoreDone = true;
    if (isFadeDone)
        putBack();
    // Kept last, as the node may be destroyed by its removal.
    popUp->removeFromParent();
}

// Undoes what a hit leaves behind: the item stopped outside its hole, and the fade took its
// opacity to 0. The scale needs no reset, since the hit ends at 1.
void MiniGameWhackItem::putBack() {
    whackState = 1;
    setPosition(initPosition);
    setOpacity(255);
    cardPicType = kWhackTypeNone;
    isInUse = false;
    setVisible(false);
}

std::string MiniGameWhackItem::getDescription() const {
    return "MiniGameWhackItem";
}
