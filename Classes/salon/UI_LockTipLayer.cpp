/*
 * Builds the board and the darkened backdrop for a lock tip and runs the board's pop-up. A
 * subclass passes its pictures and handlers to buildBoard, which creates everything before adding
 * it to the tip. The pop-up ends in one of two ways, by its own last action or by the first touch,
 * and either sets boardShown. Once removeBoard has run, the board pointer is null, and the touch
 * code and subclasses rely on that to tell that the board is gone.
 */
#include "salon/UI_LockTipLayer.h"

#include <vector>

#include "core/SalonApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "sceneframework/TQPopLayer.h"

namespace {

constexpr const char* kBoardPicture = "unlock/xiaobanzi1.png";
constexpr const char* kCloseNormal = "unlock/gb1.png";
constexpr const char* kCloseSelected = "unlock/gb2.png";
constexpr const char* kButtonSound = "sub_button.mp3";
// Out of 255, so about 59 percent black.
constexpr uint8_t kBackdropOpacity = 150;
constexpr float kBackdropFade = 0.2f;
// Share of the board's height at which the header's top edge sits: 360 on a board 500 high.
constexpr float kHeaderTopOfHeight = 0.72f;
// In board units, not fractions.
constexpr float kMainButtonY = 86.0f;
const engine::Vec2 kClosePosition(527.0f, 490.0f);
constexpr float kPopStartScale = 0.3f;
constexpr float kPopStartTime = 0.01f;
constexpr float kPopGrowTime = 0.2f;
constexpr float kTouchFinishTime = 0.1f;

const engine::Vec2 kHangingFromTop(0.5f, 1.0f);

void reportMissing(const char* what, const char* picture) {
    engine::log("lock tip: %s picture \"%s\" cannot be loaded; left out", what, picture);
}

engine::MenuItemImage* createButton(const char* normal, const char* selected, engine::Ref* target,
                                    engine::MenuHandler tap) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, target, tap);
    if (!item)
        reportMissing("button", normal);
    return item;
}

}  // namespace

bool UI_LockTipLayer::buildBoard(float popUpDelay, const BoardLayout& layout) {
    board = engine::Sprite::create(kBoardPicture);
    if (!board) {
        engine::log("lock tip: board picture \"%s\" cannot be loaded; no tip", kBoardPicture);
        return false;
    }
    board->setPosition(0.5f * kSizeDevice.width, 0.5f * kSizeDevice.height);
    addModalLayerWithBackdrop();
    addHeader(layout.header);
    addButtons(layout);
    popUpBoard(popUpDelay);
    addChild(board, 1);
    addChild(modalLayer, -1);
    // onTouchBegan claims each touch, so swallowing here would keep it from the modal layer below.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void UI_LockTipLayer::addModalLayerWithBackdrop() {
    modalLayer = TQUI::TQPopLayer::create();
    modalLayer->setIsSelfDismiss(false);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    // The fraction is the window's height in units that make its width kSizeDevice.width. If
    // kSizeDevice were 640 by 960 and the window 640 by 1136, y would be 960 - 1136 = -176, which
    // puts the backdrop's top edge at 960; with equal proportions y is 0.
    backdrop->setPosition(0.0f, kSizeDevice.height - kSizeDevice.width * window.height / window.width);
    backdrop->runAction(engine::FadeTo::create(kBackdropFade, kBackdropOpacity));
    modalLayer->addChild(backdrop);
}

void UI_LockTipLayer::addHeader(const char* picture) {
    engine::Sprite* header = engine::Sprite::create(picture);
    if (!header) {
        reportMissing("header", picture);
        return;
    }
    const engine::Size& boardSize = board->getContentSize();
    header->setAnchorPoint(kHangingFromTop);
    header->setPosition(0.5f * boardSize.width, kHeaderTopOfHeight * boardSize.height);
    board->addChild(header);
}

void UI_LockTipLayer::addButtons(const BoardLayout& layout) {
    std::vector<engine::MenuItem*> items;
    if (engine::MenuItemImage* main =
            createButton(layout.mainNormal, layout.mainPressed, this, layout.mainTap)) {
        main->setPosition(0.5f * board->getContentSize().width, kMainButtonY);
        items.push_back(main);
    }
    if (engine::MenuItemImage* close = createButton(kCloseNormal, kCloseSelected, this, layout.closeTap)) {
        close->setPosition(kClosePosition);
        items.push_back(close);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    // At the board's origin, so the item positions above are in board units; as the board's child
    // the menu also scales and goes with it.
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu);
}

void UI_LockTipLayer::popUpBoard(float delay) {
    // Hidden until the delay is over; then 0.01 s to scale 0.3 and 0.2 s to full size, so
    // bgDisplayFinishCallBack runs about 0.21 s after the delay.
    board->setScale(0.0f);
    board->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::ScaleTo::create(kPopStartTime, kPopStartScale),
        engine::ScaleTo::create(kPopGrowTime, 1.0f),
        engine::CallFunc::create(this, call_selector(UI_LockTipLayer::bgDisplayFinishCallBack)), nullptr));
}

void UI_LockTipLayer::removeBoard() {
    if (!board)
        return;
    board->removeFromParent();
    // Later touches test this pointer, so it must not keep pointing at the removed board.
    board = nullptr;
}

void UI_LockTipLayer::playButtonSound() {
    engine::AudioEngine::getInstance()->playEffect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
}

bool UI_LockTipLayer::onTouchBegan(engine::Touch*) {
    if (board && !boardShown) {
        // Set by hand because stopAllActions also drops the callback that would have set it; a
        // delay still running is cut short as well.
        boardShown = true;
        board->stopAllActions();
        board->runAction(engine::ScaleTo::create(kTouchFinishTime, 1.0f));
    }
    return true;
}

void UI_LockTipLayer::onTouchMoved(engine::Touch*) {}

void UI_LockTipLayer::onTouchEnded(engine::Touch*) {}

void UI_LockTipLayer::onTouchCancelled(engine::Touch*) {}
