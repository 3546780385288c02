/*
 * Fills the result panel in one of two forms and handles its buttons. A prize record in the shared
 * service decides the form: without one the panel compares score and best score, with one it gives
 * a verdict against the target. Quit() asks for the record again and either pops the game or puts
 * the prize box over it. The handlers first ask buttonsWork(), and a tap it turns down does
 * nothing, not even a sound.
 */
#include "minigames/framework/MiniGameResult.h"

#include <string>

#include "core/GameDataService.h"
#include "core/SalonApp.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameBoxScene.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr int kPrizeBoxes = 1;
constexpr int kPrizeBoxZ = 10;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

MiniGameResult* MiniGameResult::create() {
    return engine::createAutoreleased<MiniGameResult>();
}

engine::Scene* MiniGameResult::scene(int score, int coins, int highScore) {
    return sceneOf(create(), score, coins, highScore);
}

// Asked anew at each call, so a record set or cleared between the layout and the tap changes what
// done does.
bool MiniGameResult::hasPrizeRecord() const {
    return MiniGameSharedService::getGameInstance()->getPropInfoNode() != nullptr;
}

void MiniGameResult::initResultLayer() {
    if (addPanel("resultBar.png")) {
        const engine::Size& size = panel->getContentSize();
        const bool prize = hasPrizeRecord();
        MiniGameUtil::addPicture(panel, common("score.png"), {0.5f * size.width, 0.75f * size.height});
        // White when there is no record to win; with one, green for a passed game and red for a
        // failed one. The verdict picture further down follows the same two values.
        const char* scoreDigits = !prize ? "whiteNumber_" : passed ? "greenNumber_" : "redNumber_";
        MiniGameUtil::addNumberLabel(panel, scoreDigits, {0.5f * size.width, 0.6f * size.height},
                                     shownScore(score), kMiniGameImageLabelSpriteTextAlignmentCenter);
        if (prize)
            MiniGameUtil::addPicture(panel, common(passed ? "success.png" : "failed.png"),
                                     {0.5f * size.width, 0.85f * size.height});
        MiniGameUtil::addPicture(panel, common(prize ? "targetscore.png" : "hs.png"),
                                 {0.5f * size.width, 0.52f * size.height});
        // This place belongs to the number under the second caption: the target with a record, the
        // best score without. For a score of 30, a target of 40 and a best of 55 it shows the 40
        // or the 55.
        MiniGameUtil::addNumberLabel(panel, "whiteNumber_", {0.5f * size.width, 0.38f * size.height},
                                     shownScore(prize ? targetScore : highScore),
                                     kMiniGameImageLabelSpriteTextAlignmentCenter);
        engine::MenuItemImage* done = MiniGameUtil::createButton(common("done1.png"), common("done2.png"),
                                                                 this, menu_handler(MiniGameResult::Quit));
        if (done)
            done->setPosition(0.5f * size.width, 0.23f * size.height);
        MiniGameUtil::addMenu(panel, {done});
        MiniGameUtil::popIn(panel);
    }
    MiniGameUtil::dim(backdrop);
}

void MiniGameResult::Quit(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    // The prize box needs both a record and a pass. A failed game with a record leaves just as a
    // practice game does.
    if (!hasPrizeRecord() || !passed) {
        engine::Director::getInstance()->popScene();
        return;
    }
    // The removal below can free this layer, so the scene is held in a local and what follows uses
    // no member. The box goes into the running scene, which stays on the stack; if no box can be
    // made, that scene is left without this layer.
    engine::Scene* game = engine::Director::getInstance()->getRunningScene();
    removeFromParentAndCleanup(true);
    if (engine::Scene* box = MiniGameBoxScene::scene(kPrizeBoxes))
        game->addChild(box, kPrizeBoxZ);
}

// The picture grows from 0.3 to 1.2 of its size in 1 s and then fades for 0.5 s, 1.5 s in all. The
// backdrop's dimming is started at once and does not wait for the growth.
void MiniGameResult::initGameOver() {
    constexpr float kStartScale = 0.3f;
    constexpr float kGrowTime = 1.0f;
    constexpr float kGrownScale = 1.2f;
    constexpr float kFadeTime = 0.5f;
    if (engine::Sprite* gameOver =
            MiniGameUtil::addPicture(backdrop, common("gameOver.png"),
                                     {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2})) {
        gameOver->setScale(kStartScale);
        gameOver->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowTime, kGrownScale),
                                                     engine::FadeOut::create(kFadeTime), nullptr));
    }
    MiniGameUtil::dim(backdrop, 0, kFadeTime);
}

// Adds the coins to the stored balance and hands over the sum, so 120 stored and 15 won give 135.
// getCoin receives only the 15. The sum is formed at each call, so calling this twice for one
// result can count the coins twice.
void MiniGameResult::upLoadData() {
    const int balance = engine::UserDefault::getInstance()->getIntegerForKey("My_Coins", 0);
    getCoin = coins;
    GameDataService::getGameInstance()->setCurrentCoins(balance + coins);
}

void MiniGameResult::Restart(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    // The coins are credited before the restart, while this result still holds them.
    upLoadData();
    restartGame();
}

void MiniGameResult::QuitAndLevelUp(engine::Ref*) {
    if (!buttonsWork())
        return;
    MiniGameUtil::playButtonSound();
    // The coins are handed over before the two pops, which can take this layer's scene away.
    GameDataService::getGameInstance()->setCurrentMiniGameGetCoins(coins);
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    director->popScene();
    getCoin = 0;
    // Posted last, so observers find the coins handed over, both pops requested and getCoin back
    // at 0.
    engine::NotificationCenter::getInstance()->postNotification("LEVELUP_IN_MINIGAME");
}

std::string MiniGameResult::getDescription() const {
    return "MiniGameResult";
}
