/*
 * Covers a locked stage with a padlock and a board, and opens the stage after a rewarded video or
 * a won mini game. init picks one of the two ways, and both meet in
 * purchaseSucceededByVideoOrMiniGames: the video through a notification, the game through onEnter
 * when the scene returns. From there openLock plays the padlock's animation, which ends in
 * lockDisapareCallBack and removeSp, where the delegate is told and the tip removed. While it
 * lives the tip also holds the shared video unlock mode, which init sets and the destructor puts
 * back.
 */
#include "salon/UI_GoToMiniGameTipLayer.h"

#include <cstdio>
#include <string>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "platform/KMAD.h"
#include "salon/GR_HallScene.h"
#include "salon/UI_GoToMiniGameTipLayerDelegate.h"

int MinigameTargetScores_stage[4] = {40, 1500, 40, 1500};
const int UI_GoToMiniGameTipLayer::kStageUnlockGameIds[4] = {4, 2, 4, 2};

namespace {

constexpr const char* kTag = "UI_GoToMiniGameTipLayer";
constexpr const char* kStageVideoNotification = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE";
constexpr const char* kVideoHeader = "unlock/h1.png";
constexpr const char* kGameHeader = "unlock/ui_wz_1.png";
constexpr const char* kMainNormal = "unlock/ul1.png";
constexpr const char* kMainPressed = "unlock/ul2.png";
constexpr const char* kClosedLock = "unlock/ui_suo1.png";
constexpr const char* kOpenLock = "unlock/ui_suo2.png";
constexpr float kBoardDelay = 1.0f;
constexpr float kLockOpenPause = 0.3f;
constexpr float kLockVanish = 0.3f;
constexpr int kFirstCustomer = 1;
constexpr int kLastCustomer = 3;
constexpr int kFirstTableStage = 1;
constexpr int kLastTableStage = 6;

// Mini-game level index of a stage: 1 face, 2 foot.
int levelIndexOf(int stage) {
    // Stages 3 to 6 give levels 1 to 4.
    return stage - 2;
}

int currentCustomer() {
    return GameSharedService::getGameInstance()->getPeopleIndex();
}

// The game's assertions only write an error line; the step goes on.
void assertInRange(int value, int low, int high, const char* operation, int line, const char* what) {
    if (value < low || value > high) {
        engine::androidLog(engine::LogPriority::Error, kTag, "%s: %s: %d: %s %d is not in %d..%d", kTag,
                           operation, line, what, value, low, high);
    }
}

}  // namespace

std::string UI_GoToMiniGameTipLayer::stageOpenedKey(int levelIndex, int customer) {
    char key[64];
    // Level 1 and customer 2 give "LEVEL_1_MINI_2". Openings already stored are found by this
    // exact text, so a new format would lock those stages again.
    std::snprintf(key, sizeof key, "LEVEL_%d_MINI_%d", levelIndex, customer);
    return key;
}

UI_GoToMiniGameTipLayer* UI_GoToMiniGameTipLayer::create(int customer, int stage) {
    return engine::createAutoreleased<UI_GoToMiniGameTipLayer>(customer, stage);
}

UI_GoToMiniGameTipLayer::~UI_GoToMiniGameTipLayer() {
    // Must name the same notification as init, or the centre could still call a destroyed tip.
    engine::NotificationCenter::getInstance()->removeObserver(this, kStageVideoNotification);
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kUnlockOnVideoTool);
}

bool UI_GoToMiniGameTipLayer::init(int, int stage) {
    if (!TQIAPScene::init())
        return false;
    boardShown = false;
    videoRequested = false;
    this->stage = stage;
    delegate = nullptr;
    // Cleared before the tip enters the scene, so a result left from earlier cannot open this
    // stage in onEnter.
    miniGameUnlockState = kMiniGameUnlockIdle;
    // Read once, so the header and the button's handler always agree; a video that becomes ready
    // later does not change the board.
    const bool videoReady = KMAD::isCacheRewardedVideo();
    const BoardLayout layout{videoReady ? kVideoHeader : kGameHeader, kMainNormal, kMainPressed,
                             videoReady
                                 ? menu_handler(UI_GoToMiniGameTipLayer::clickUnLockStageByVideoCallback)
                                 : menu_handler(UI_GoToMiniGameTipLayer::clickUnLockStageByPlayCallback),
                             menu_handler(UI_GoToMiniGameTipLayer::goBack)};
    if (!buildBoard(kBoardDelay, layout))
        return false;
    addLock();
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kUnlockOnVideoStage);
    engine::NotificationCenter::getInstance()->addObserver(
        this, observer_selector(UI_GoToMiniGameTipLayer::purchaseSucceededByVideoOrMiniGames),
        kStageVideoNotification, nullptr);
    return true;
}

void UI_GoToMiniGameTipLayer::addLock() {
    lock = engine::Sprite::create(kClosedLock);
    if (!lock) {
        engine::log("UI_GoToMiniGameTipLayer: padlock picture \"%s\" cannot be loaded; left out",
                    kClosedLock);
        return;
    }
    lock->setPosition(0.5f * kSizeDevice.width, 0.5f * kSizeDevice.height);
    addChild(lock);
}

void UI_GoToMiniGameTipLayer::clickUnLockStageByVideoCallback(engine::Ref*) {
    KMAD::showRewardedVideo();
    KMAD::logFlurryTimedEvent("RewardedVideo");
    KMAD::logFlurryEvent("RewardedVideoToUnlockTools");
    videoRequested = true;
}

void UI_GoToMiniGameTipLayer::clickUnLockStageByPlayCallback(engine::Ref*) {
    // Guards the table lookups below: stage 2 would give index -1 and stage 7 index 4, both
    // outside the four entries.
    if (stage < kFirstStage || stage > kLastStage) {
        engine::androidLog(engine::LogPriority::Error, kTag, "%s: stage %d has no mini game (only %d..%d)",
                           __func__, stage, kFirstStage, kLastStage);
        return;
    }
    playButtonSound();
    GameSharedService* shared = GameSharedService::getGameInstance();
    // The shared level and unlock mode are set before the reminder scene is created and pushed.
    shared->setMiniGameLevelIndex(levelIndexOf(stage));
    shared->setUnlockStateOnPlayMiniGames(kUnlockOnPlayStage);
    assertInRange(currentCustomer(), kFirstCustomer, kLastCustomer, __func__, __LINE__, "customer");
    assertInRange(stage, kFirstTableStage, kLastTableStage, __func__, __LINE__, "stage");
    // Both tables use the same index: stage 5 gives entry 2, which is game 4 with a target of 40.
    globle_GameId = kStageUnlockGameIds[stage - kFirstStage];
    isMiniGamePractice = false;
    targetScore = MinigameTargetScores_stage[stage - kFirstStage];
    // Pushed, not replaced: the tip stays alive underneath, and its onEnter runs again when the
    // game's scenes are popped.
    engine::Director::getInstance()->pushScene(MiniGameReminder::scene(globle_GameId));
}

void UI_GoToMiniGameTipLayer::goBack(engine::Ref*) {
    playButtonSound();
    // Replacing the scene drops the tip with it, without a word to the delegate.
    engine::Director::getInstance()->replaceScene(GR_HallScene::scene());
}

void UI_GoToMiniGameTipLayer::purchaseSucceededByVideoOrMiniGames(engine::Ref*) {
    // The board doubles as the sign that success is still to be handled, so the padlock's
    // animation starts once.
    if (board) {
        removeBoard();
        openLock();
    }
    // Stored at once, not after the animation, so the opening is kept even if the tip goes away
    // before the padlock has vanished.
    if (videoRequested)
        storeStageOpened();
}

// Without its picture the padlock is left out, but the stage still opens on time.
void UI_GoToMiniGameTipLayer::openLock() {
    engine::FiniteTimeAction* vanished =
        engine::CallFunc::create(this, call_selector(UI_GoToMiniGameTipLayer::lockDisapareCallBack));
    if (!lock) {
        // Waits 0.3 + 0.3 = 0.6 s, as long as the animation below.
        runAction(engine::Sequence::create(engine::DelayTime::create(kLockOpenPause + kLockVanish), vanished,
                                           nullptr));
        return;
    }
    lock->setTexture(kOpenLock);
    // Shows the open padlock for 0.3 s, then shrinks and fades it together in another 0.3 s.
    lock->runAction(
        engine::Sequence::create(engine::DelayTime::create(kLockOpenPause),
                                 engine::Spawn::create(engine::ScaleTo::create(kLockVanish, 0.0f),
                                                       engine::FadeOut::create(kLockVanish), nullptr),
                                 vanished, nullptr));
}

void UI_GoToMiniGameTipLayer::storeStageOpened() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The customer is read from the shared state at this moment. Stage 4 for customer 2 sets
    // "LEVEL_2_MINI_2".
    store->setBoolForKey(stageOpenedKey(levelIndexOf(stage), currentCustomer()), true);
    // Writes the value out now instead of leaving it for a later save.
    store->flush();
}

void UI_GoToMiniGameTipLayer::lockDisapareCallBack() {
    // The action's callback takes no argument, so this passes on to removeSp, which ignores its
    // own.
    removeSp(nullptr);
}

void UI_GoToMiniGameTipLayer::removeSp(engine::Ref*) {
    // Told before the removal, which may destroy the tip.
    if (delegate)
        delegate->unlockStageSucceeded();
    removeFromParent();
}

void UI_GoToMiniGameTipLayer::onEnter() {
    UI_LockTipLayer::onEnter();
    // The first entry finds the idle value from init and does nothing. After a won game the state
    // is set back to idle, so the next entry does not repeat the success step.
    if (miniGameUnlockState == kMiniGameUnlockStage) {
        purchaseSucceededByVideoOrMiniGames(nullptr);
        miniGameUnlockState = kMiniGameUnlockIdle;
    }
}

bool UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(int customer, int levelIndex) {
    // A key that was never stored reads as false, so the stage counts as locked. The arguments
    // change order here: stageOpenedKey takes the level first, and since both are ints the
    // compiler would not notice a swap.
    return engine::UserDefault::getInstance()->getBoolForKey(stageOpenedKey(levelIndex, customer), false);
}

bool UI_GoToMiniGameTipLayer::bNeedMiniTipLayer(int customer, int levelIndex) {
    return !bMiniGameLevelUnlocked(customer, levelIndex);
}
