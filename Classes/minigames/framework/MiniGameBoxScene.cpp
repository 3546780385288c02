/*
 * Runs a prize draw in which the player opens one box and may win the current prize. scene makes
 * the layer, sets the box count and calls InitBox, which lays out the boxes and draws the winner
 * in advance. A tap in OpenBox starts a chain of states that update moves along by counting
 * frames: opening, opened, showing the outcome, done. Only in the last state does the done button
 * leave the scene. The panel made in init carries the boxes, the outcome and the button.
 */
#include "minigames/framework/MiniGameBoxScene.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

// Box i carries tag 10 + i, so three boxes have tags 10, 11 and 12; drawWinner picks from the same
// numbers.
constexpr int kFirstBoxTag = 10;
constexpr uint8_t kBackdropOpacity = 150;
constexpr float kPopTime = 0.3f;
constexpr float kPanelStartScale = 0.3f;
constexpr float kBoxScale = 0.5f;
constexpr float kOpenedBoxScale = 0.85f;
constexpr float kBoxMoveTime = 0.5f;
constexpr float kFrameDelay = 0.1f;
constexpr float kOutcomeFadeTime = 2.0f;
constexpr float kPrizeStartScale = 0.05f;
constexpr float kOpenedBoxFadeTime = 1.0f;
// These waits count frames, while the actions run in seconds. At 60 frames a second 30 frames
// match the 0.5 s box move, the next 30 the five-picture opening at 0.1 s each, and 120 the 2 s
// outcome fade. Change a wait together with its action.
constexpr int kOpeningFrames = 30;
constexpr int kOpenedFrames = 30;
constexpr int kOutcomeFrames = 120;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

std::string boxFrame(int number) {
    return common("xz" + std::to_string(number) + ".png");
}

// Where box i of `count` stands, as a share of the panel's width.
float boxShare(int i, int count) {
    // Two boxes stand at 0.3 and 0.7 of the width; three fall to the default and stand at 0.25,
    // 0.5 and 0.75.
    switch (count) {
        case 1:
            return 0.5f;
        case 2:
            return i == 0 ? 0.3f : 0.7f;
        default:
            return static_cast<float>(i + 1) * 0.25f;
    }
}

}  // namespace

engine::Scene* MiniGameBoxScene::scene(int boxCount) {
    engine::Scene* scene = engine::Scene::create();
    MiniGameBoxScene* box = create();
    if (!box) {
        engine::log("MiniGameBoxScene: the prize box could not be made");
        return nullptr;
    }
    // The count must be set before InitBox, which uses it for the places, the tags and the draw.
    // InitBox in turn needs the panel that init made.
    box->setBoxCount(boxCount);
    box->InitBox();
    scene->addChild(box, 0);
    return scene;
}

MiniGameBoxScene* MiniGameBoxScene::create() {
    return engine::createAutoreleased<MiniGameBoxScene>();
}

MiniGameBoxScene::~MiniGameBoxScene() {
    // Matches the retain in init; the array is still null if init returned before making it.
    if (boxItems)
        boxItems->release();
}

bool MiniGameBoxScene::init() {
    KMAD::showAD(false);
    // The layer's own initialisation only: the box answers no back key.
    if (!engine::Layer::init())
        return false;
    const engine::Size& design = kMiniGameSizeDevice;
    boxItems = engine::Array::create();
    boxItems->retain();
    backdrop = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop, design);
    backdrop->setColor(engine::Color3B::BLACK);
    backdrop->setOpacity(0);
    backdrop->runAction(engine::FadeTo::create(kPopTime, kBackdropOpacity));
    addChild(backdrop);

    panel = MiniGameUtil::addPicture(backdrop, common("boxBar.png"), {design.width / 2, design.height / 2});
    // Without the panel there is no done menu either, but InitBox then makes no boxes, so no tap
    // can start the states in which update uses that menu.
    if (panel) {
        // The content size ignores the node's scale, so positions worked out from it stay right
        // while the panel grows from 0.3 to full size.
        panelSize = panel->getContentSize();
        MiniGameUtil::addPicture(panel, common("choose.png"),
                                 {panelSize.width / 2, 0.84f * panelSize.height});
        addDoneButton();
        panel->setScale(kPanelStartScale);
        panel->runAction(engine::ScaleTo::create(kPopTime, 1.0f));
    }
    scheduleUpdate();
    return true;
}

void MiniGameBoxScene::addDoneButton() {
    engine::MenuItemImage* done = MiniGameUtil::createButton(common("done1.png"), common("done2.png"), this,
                                                             menu_handler(MiniGameBoxScene::DoneProcess));
    // An empty menu stands in when the button's pictures are missing, so that update and
    // showOutcome can use doneMenu without a check.
    doneMenu = done ? engine::Menu::createWithItem(done) : engine::Menu::create();
    if (done)
        done->setPosition(panelSize.width / 2, 0.18f * panelSize.height);
    doneMenu->setPosition(engine::Vec2::ZERO);
    // The menu comes back in two steps: showOutcome makes it visible, and update enables it once
    // the outcome has had its time.
    doneMenu->setVisible(false);
    doneMenu->setEnabled(false);
    panel->addChild(doneMenu);
}

void MiniGameBoxScene::InitBox() {
    if (!panel) {
        engine::log("MiniGameBoxScene: no panel to put the boxes on");
        return;
    }
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < boxCount; ++i) {
        engine::MenuItemImage* item = MiniGameUtil::createButton(boxFrame(1), boxFrame(1), this,
                                                                 menu_handler(MiniGameBoxScene::OpenBox));
        // A box without its picture is skipped; the others keep their places and tags, since both
        // come from i and not from the number of boxes made.
        if (!item)
            continue;
        item->setPosition(boxShare(i, boxCount) * panelSize.width, 0.3f * panelSize.height);
        item->setTag(kFirstBoxTag + i);
        item->setScale(kBoxScale);
        boxItems->addObject(item);
        items.push_back(item);
    }
    boxMenu = engine::Menu::createWithArray(items);
    boxMenu->setPosition(engine::Vec2::ZERO);
    panel->addChild(boxMenu);
    // The winner is fixed here, before any tap; OpenBox merely compares tags.
    winnerTag = drawWinner();
    engine::log("%d", winnerTag);
}

int MiniGameBoxScene::drawWinner() const {
    switch (boxCount) {
        case 1:
            return kFirstBoxTag;
        case 2:
            // The upper bound is the last box's tag: 11 for two boxes, 12 in the default case.
            return createRandomInt(kFirstBoxTag, kFirstBoxTag + 1);
        default:
            return createRandomInt(kFirstBoxTag, kFirstBoxTag + 2);
    }
}

void MiniGameBoxScene::OpenBox(engine::Ref* sender) {
    // Only the first tap counts, as the state leaves kChoosing below.
    if (boxState != kChoosing)
        return;
    auto* chosen = static_cast<engine::Node*>(sender);
    // With winnerTag 11, the second box (i = 1, tag 11) wins and any other loses.
    won = winnerTag == chosen->getTag();
    boxState = kOpening;
    frameCounter = 0;
    // A plain picture takes the tapped box's place because the whole menu is about to go. The menu
    // sits at the panel's origin, so the item's position holds for the panel as well.
    openedBox = MiniGameUtil::addPicture(panel, boxFrame(1), chosen->getPosition());
    // The menu, and the item in it, outlive this callback.
    boxMenu->removeFromParent();
    boxMenu = nullptr;
    // The state has already moved on, so the outcome still arrives without this picture;
    // playOpening and showOutcome check for it.
    if (!openedBox)
        return;
    openedBox->setScale(kBoxScale);
    const engine::Vec2 place(panel->getPositionX(), 0.35f * kMiniGameSizeDevice.height);
    openedBox->runAction(engine::Spawn::create(engine::MoveTo::create(kBoxMoveTime, place),
                                               engine::ScaleTo::create(kBoxMoveTime, kOpenedBoxScale)));
}

void MiniGameBoxScene::update(float) {
    // Each step fires once, on the frame its count is reached, and resets the counter for the next
    // state. While choosing and when done nothing is counted.
    switch (boxState) {
        case kOpening:
            if (++frameCounter == kOpeningFrames) {
                playOpening();
                boxState = kOpened;
                frameCounter = 0;
            }
            break;
        case kOpened:
            if (++frameCounter == kOpenedFrames) {
                showOutcome();
                boxState = kShowingOutcome;
                frameCounter = 0;
            }
            break;
        case kShowingOutcome:
            if (++frameCounter == kOutcomeFrames) {
                boxState = kDone;
                doneMenu->setEnabled(true);
            }
            break;
        default:
            break;
    }
}

void MiniGameBoxScene::playOpening() {
    if (!openedBox)
        return;
    engine::Animation* opening = engine::Animation::create();
    // A losing box stops at picture 3, after 0.3 s; a winning one runs on to picture 5, after 0.5
    // s.
    const int lastFrame = won ? 5 : 3;
    for (int number = 1; number <= lastFrame; ++number)
        opening->addSpriteFrameWithFile(boxFrame(number));
    opening->setDelayPerUnit(kFrameDelay);
    openedBox->runAction(engine::Animate::create(opening));
}

void MiniGameBoxScene::showOutcome() {
    // Visible but still disabled: the button fades in from zero opacity and cannot be used until
    // update reaches kDone.
    doneMenu->setVisible(true);
    doneMenu->setOpacity(0);
    doneMenu->runAction(engine::FadeTo::create(kOutcomeFadeTime, 255));
    // The outcome goes on the panel at z 1 and the prize picture at z 2, so the prize is drawn in
    // front.
    if (engine::Sprite* outcome =
            MiniGameUtil::addPicture(panel, common(won ? "congrat.png" : "sorry.png"),
                                     {panelSize.width / 2, 0.72f * panelSize.height}, 1)) {
        outcome->setOpacity(0);
        outcome->runAction(engine::FadeTo::create(kOutcomeFadeTime, 255));
    }
    if (won)
        showPrize();
    if (openedBox)
        openedBox->runAction(engine::FadeOut::create(kOpenedBoxFadeTime));
}

void MiniGameBoxScene::showPrize() {
    MiniGamePropInfo* prize = MiniGameSharedService::getGameInstance()->getPropInfoNode();
    if (!prize) {
        engine::log("MiniGameBoxScene: no prize record; the box holds nothing");
        return;
    }
    // The picture is only for show: if it cannot be loaded, the prize is still stored below.
    if (engine::Sprite* picture = MiniGameUtil::addPicture(panel, prize->getPicName(),
                                                           {panelSize.width / 2, panelSize.height / 2}, 2)) {
        picture->setOpacity(0);
        picture->setScale(kPrizeStartScale);
        picture->runAction(engine::Spawn::create(engine::FadeTo::create(kOutcomeFadeTime, 255),
                                                 engine::ScaleTo::create(kOutcomeFadeTime, 1.0f)));
    }
    if (prize->getKeyName().empty()) {
        engine::log("MiniGameBoxScene: the prize record names no key; nothing stored");
        return;
    }
    // The prize is stored as soon as it is revealed, not when the done button is tapped, and
    // flushed at once so that it does not depend on a later save.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(prize->getKeyName(), true);
    store->flush();
}

void MiniGameBoxScene::DoneProcess(engine::Ref*) {
    if (boxState != kDone)
        return;
    engine::Director* director = engine::Director::getInstance();
    // A loss pops only this scene; a win also pops the one beneath it. With scenes A, B and this
    // one stacked, a loss returns to B and a win to A.
    director->popScene();
    if (won)
        director->popScene();
}

std::string MiniGameBoxScene::getDescription() const {
    return "MiniGameBoxScene";
}
