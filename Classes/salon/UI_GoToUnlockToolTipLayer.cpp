/*
 * Puts a lock board over a treatment's item and opens it through a rewarded video or a mini game,
 * whichever init picks. The two outcomes come back by different roads: a finished video through a
 * notification, a won game through miniGameUnlockState, which onEnter reads when the scene
 * returns. Both meet in productUnlockSucceeded, which takes the board away and starts the fade;
 * the fade's last step tells the delegate and removes the tip. The delegate has to be set after
 * create, since init clears it.
 */
#include "salon/UI_GoToUnlockToolTipLayer.h"

#include "core/GameSharedService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "platform/KMAD.h"
#include "salon/UI_GoToUnlockToolTipLayerDelegate.h"

// Read with the same index as kToolUnlockGameIds, so the two tables must stay in step: stages 1
// and 3 both play game 1, but with targets 10 and 30.
int MinigameTargetScores_tool[6] = {10, 500, 30, 50, 20, 40};
const int UI_GoToUnlockToolTipLayer::kToolUnlockGameIds[6] = {1, 2, 1, 4, 5, 6};

namespace {

constexpr const char* kTag = "UI_GoToUnlockToolTipLayer";
constexpr const char* kToolVideoNotification = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL";
constexpr const char* kMainNormal = "unlock/gf1.png";
constexpr const char* kMainPressed = "unlock/gf2.png";
constexpr float kBoardDelay = 0.0f;
constexpr float kFadeDelay = 0.0f;
constexpr float kFadeTime = 0.3f;

}  // namespace

UI_GoToUnlockToolTipLayer* UI_GoToUnlockToolTipLayer::create(engine::Node* target, UnlockToolType type,
                                                             int stageNumber) {
    return engine::createAutoreleased<UI_GoToUnlockToolTipLayer>(target, type, stageNumber);
}

UI_GoToUnlockToolTipLayer::~UI_GoToUnlockToolTipLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kToolVideoNotification);
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kUnlockOnVideoTool);
}

bool UI_GoToUnlockToolTipLayer::init(engine::Node* target, UnlockToolType type, int stageNumber) {
    if (!TQIAPScene::init())
        return false;
    boardShown = false;
    this->stageNumber = stageNumber;
    toolType = type;
    this->target = target;
    delegate = nullptr;
    // Clears a result left by an earlier game; otherwise the first onEnter could take it for a win
    // and open the item at once.
    miniGameUnlockState = kMiniGameUnlockIdle;
    // Asked once, so that header and button handler agree; a video that becomes ready later does
    // not change the board.
    const bool videoReady = KMAD::isCacheRewardedVideo();
    const BoardLayout layout{
        headerFor(type, videoReady), kMainNormal, kMainPressed,
        videoReady ? menu_handler(UI_GoToUnlockToolTipLayer::clickUnLockToolOneTimeByPlayVideoCallback)
                   : menu_handler(UI_GoToUnlockToolTipLayer::clickUnLockToolOneTimeByMiniGamesCallback),
        menu_handler(UI_GoToUnlockToolTipLayer::closePanel)};
    if (!buildBoard(kBoardDelay, layout))
        return false;
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kUnlockOnVideoTool);
    engine::NotificationCenter::getInstance()->addObserver(
        this, observer_selector(UI_GoToUnlockToolTipLayer::unlockToolOneTimeByVideoOnSucceeded),
        kToolVideoNotification, nullptr);
    return true;
}

const char* UI_GoToUnlockToolTipLayer::headerFor(UnlockToolType type, bool videoReady) {
    if (type == kUnlockToolTypeCloth)
        return videoReady ? "unlock/h4.png" : "unlock/h5.png";
    return videoReady ? "unlock/h3.png" : "unlock/h2.png";
}

// Opens nothing itself: the board stays up until the notification arrives, and can be tapped
// again.
void UI_GoToUnlockToolTipLayer::clickUnLockToolOneTimeByPlayVideoCallback(engine::Ref*) {
    KMAD::showRewardedVideo();
    KMAD::logFlurryTimedEvent("RewardedVideo");
    KMAD::logFlurryEvent("RewardedVideoToUnlockTools");
}

void UI_GoToUnlockToolTipLayer::clickUnLockToolOneTimeByMiniGamesCallback(engine::Ref*) {
    // Keeps the table index below within 0 to 5, and stands first so that a refused tap changes no
    // shared state.
    if (stageNumber < kFirstStageNumber || stageNumber > kLastStageNumber) {
        engine::androidLog(engine::LogPriority::Error, kTag,
                           "%s: stage number %d has no mini game (only %d..%d)", __func__, stageNumber,
                           kFirstStageNumber, kLastStageNumber);
        return;
    }
    playButtonSound();
    GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(
        toolType == kUnlockToolTypeCloth ? kUnlockOnPlayCloth : kUnlockOnPlayTool);
    // The game's settings go into shared variables before its scene is built; stage 4 gives index
    // 3, so game 4 with target 50.
    globle_GameId = kToolUnlockGameIds[stageNumber - kFirstStageNumber];
    isMiniGamePractice = false;
    targetScore = MinigameTargetScores_tool[stageNumber - kFirstStageNumber];
    engine::Director::getInstance()->pushScene(MiniGameReminder::scene(globle_GameId));
}

// Removes the tip from inside its own menu callback: the menu keeps it alive until it returns.
void UI_GoToUnlockToolTipLayer::closePanel(engine::Ref*) {
    playButtonSound();
    removeFromParent();
}

void UI_GoToUnlockToolTipLayer::unlockToolOneTimeByVideoOnSucceeded(engine::Ref*) {
    productUnlockSucceeded(nullptr);
}

void UI_GoToUnlockToolTipLayer::productUnlockSucceeded(const char*) {
    if (!board)
        return;
    // Comes before the fade because it nulls the board pointer, which turns a second success away,
    // and takes the buttons out of reach while the tip shrinks.
    removeBoard();
    fadeAway();
}

void UI_GoToUnlockToolTipLayer::fadeAway() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeDelay),
        engine::Spawn::create(engine::ScaleTo::create(kFadeTime, 0.0f), engine::FadeOut::create(kFadeTime),
                              nullptr),
        engine::CallFunc::create(this, call_selector(UI_GoToUnlockToolTipLayer::lockDisapareCallBack)),
        nullptr));
}

void UI_GoToUnlockToolTipLayer::lockDisapareCallBack() {
    removeSp(nullptr);
}

void UI_GoToUnlockToolTipLayer::removeSp(engine::Ref*) {
    // Told before the removal, which can destroy the tip and with it the delegate and target
    // pointers.
    if (delegate)
        delegate->unlockToolSucceeded(target);
    removeFromParent();
}

void UI_GoToUnlockToolTipLayer::onEnter() {
    UI_LockTipLayer::onEnter();
    if (miniGameUnlockState == kMiniGameUnlockTool) {
        productUnlockSucceeded(nullptr);
        // Back to idle so that the next entry does not count the same win again.
        miniGameUnlockState = kMiniGameUnlockIdle;
    }
}
