/*
 * Shows the outcome of a salon game and records what it means for the salon. The panel carries the
 * verdict, target, score and best score, and passed decides between a single done button and the
 * pair quit and restart. Done() and Quit() leave their outcome in miniGameUnlockState before
 * popping the game. Restart() sets no outcome, since the game is played again.
 */
#include "minigames/framework/MiniGameResultLayer.h"

#include <string>

#include "core/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

namespace {

constexpr float kVerdictScale = 0.7f;
constexpr float kButtonGap = -30.0f;
constexpr float kButtonsScale = 0.65f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

MiniGameResultLayer* MiniGameResultLayer::create() {
    return engine::createAutoreleased<MiniGameResultLayer>();
}

engine::Scene* MiniGameResultLayer::scene(int score, int coins, int highScore) {
    return sceneOf(create(), score, coins, highScore);
}

void MiniGameResultLayer::initResultLayer() {
    // Without a panel there is nothing to hold the labels and buttons, so the three label members
    // are not set either.
    if (!addPanel("ui_jstkt.png"))
        return;
    const engine::Size& size = panel->getContentSize();
    if (engine::Sprite* verdict = MiniGameUtil::addPicture(
            panel, common(passed ? "success.png" : "failed.png"), {0.5f * size.width, 0.87f * size.height}))
        verdict->setScale(kVerdictScale);
    const auto centred = kMiniGameImageLabelSpriteTextAlignmentCenter;
    // From top to bottom the numbers are target (0.69), score (0.52) and best score (0.35),
    // whatever the order of these calls. The target is shown as it is, while the other two go
    // through shownScore().
    scoreLabel = MiniGameUtil::addNumberLabel(panel, "time_", {0.5f * size.width, 0.52f * size.height},
                                              shownScore(score), centred);
    highScoreLabel = MiniGameUtil::addNumberLabel(panel, "time_", {0.5f * size.width, 0.35f * size.height},
                                                  shownScore(highScore), centred);
    targetLabel = MiniGameUtil::addNumberLabel(panel, "time_", {0.5f * size.width, 0.69f * size.height},
                                               targetScore, centred);
    addButtons(size);
    MiniGameUtil::popIn(panel);
}

void MiniGameResultLayer::addButtons(const engine::Size& size) {
    std::vector<engine::MenuItemImage*> buttons;
    if (passed) {
        buttons.push_back(MiniGameUtil::createButton(common("done1.png"), common("done2.png"), this,
                                                     menu_handler(MiniGameResultLayer::Done)));
    } else {
        buttons.push_back(MiniGameUtil::createButton(common("quit1.png"), common("quit2.png"), this,
                                                     menu_handler(MiniGameResultLayer::Quit)));
        buttons.push_back(MiniGameUtil::createButton(common("re1.png"), common("re2.png"), this,
                                                     menu_handler(MiniGameResultLayer::Restart)));
    }
    engine::Menu* menu = MiniGameUtil::addMenu(panel, buttons);
    // With the anchor at zero, the menu's position is its own origin, the point its buttons are
    // laid out around and the scaling below shrinks towards. A single button needs no more than
    // this.
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(0.5f * size.width, 0.2f * size.height);
    if (!passed) {
        // The negative gap lets the two pictures overlap by 30, presumably-free space aside; the
        // scale then applies to the whole menu, which makes the overlap 30 * 0.65 = 19.5 on the
        // panel.
        menu->alignItemsHorizontallyWithPadding(kButtonGap);
        menu->setScale(kButtonsScale);
    }
}

void MiniGameResultLayer::Done(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    // Recorded before the pop, so the outcome is in place when the scene underneath takes over.
    recordWin();
    engine::Director::getInstance()->popScene();
}

void MiniGameResultLayer::recordWin() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    // A tool, a cloth or any other purpose sets only the state. Just the stage is written to the
    // store, so only that unlock outlasts the program by this code.
    if (shared->getUnlockStateOnPlayMiniGames() != kUnlockOnPlayStage) {
        miniGameUnlockState = kMiniGameUnlockTool;
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The key is made from level and customer, so a win opens the stage for that pair alone.
    // Writing true again for a stage already open changes nothing.
    store->setBoolForKey(
        UI_GoToMiniGameTipLayer::stageOpenedKey(shared->getMiniGameLevelIndex(), shared->getPeopleIndex()),
        true);
    store->flush();
    miniGameUnlockState = kMiniGameUnlockStage;
}

void MiniGameResultLayer::Quit(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    // Marks the game as given up, so a state left by an earlier win does not remain. Nothing is
    // written to the store.
    miniGameUnlockState = kMiniGameUnlockQuit;
    engine::Director::getInstance()->popScene();
}

void MiniGameResultLayer::Restart(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    restartGame();
}

// Credits the coins as gems: 50 stored and 10 won give 60, flushed at once. Each call adds them
// again, so one result must be credited only once.
void MiniGameResultLayer::upLoadData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int gems = store->getIntegerForKey("My_Gems", 0);
    getCoin = coins;
    store->setIntegerForKey("My_Gems", gems + coins);
    store->flush();
}

std::string MiniGameResultLayer::getDescription() const {
    return "MiniGameResultLayer";
}
