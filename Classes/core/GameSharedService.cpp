/*
 * Finished videos and rewards come in through public methods that put a one-shot timer on the
 * engine's scheduler with this object as the target; the matching underscore method then posts a
 * notification or pays coins through GameDataService. Stage passes and first-visit markers skip
 * the timers and go straight to the key-value store under keys built from the stage and customer
 * numbers. Sound preloading is a repeating timer that walks the file table and removes itself at
 * the closing null. The reward kind and the unlock state are read when the timer runs, so they
 * must be set before that frame.
 */
#include "core/GameSharedService.h"

#include <string>

#include "core/GameDataService.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"

// The null entry is what stops the preload timer. A new sound goes in front of it, and the array
// size has to grow here and in the header's declaration.
const char* const soundEffectFileNames[12] = {
    "chuifeng.mp3", "main_button.mp3", "penwu.mp3",    "sub_button.mp3", "shower.mp3",     "jianzi.mp3",
    "cheer.mp3",    "babycry.mp3",     "icemaker.mp3", "xintiao.mp3",    "pour_water.mp3", nullptr,
};

namespace {

constexpr const char* kBackgroundMusic = "game.mp3";
constexpr float kSoundPreloadInterval = 0.1f;
constexpr int kVideoCoins = 100;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// The stage comes first and the customer second: stage 2 of customer 3 is "LEVEL_2_PASSED_3".
// Saved progress is found only under this exact form, so changing it makes existing passes read as
// false.
std::string stagePassKey(int stage, int p) {
    return "LEVEL_" + std::to_string(stage) + "_PASSED_" + std::to_string(p);
}

std::string levelIndexCarInKey(int p) {
    return "LevelIndexCarIn_" + std::to_string(p);
}

// Building a std::string from a null pointer is undefined, so null is turned into an empty text
// before it reaches the offer's fields.
std::string textOrEmpty(const char* text) {
    return text ? text : "";
}

// There is no platform message box here: the player's reward is written to the log instead.
void showCoinsMessage() {
    engine::log("Congratulations!: You've got %d coins!", kVideoCoins);
}

}  // namespace

GameSharedService* GameSharedService::getGameInstance() {
    static GameSharedService* instance = new GameSharedService();
    return instance;
}

GameSharedService::GameSharedService() : shareCaptureNodes(engine::Array::create()) {
    // This reference keeps the array alive after the creating call; it is held for good because
    // the singleton is never destroyed.
    shareCaptureNodes->retain();
}

void GameSharedService::setRewardIconUrl(const char* url) {
    rewardDownloadOffer.rewardIconUrl = textOrEmpty(url);
}

void GameSharedService::setRewardAppName(const char* name) {
    rewardDownloadOffer.rewardAppName = textOrEmpty(name);
}

void GameSharedService::setRewardAppUrl(const char* url) {
    rewardDownloadOffer.rewardAppUrl = textOrEmpty(url);
}

void GameSharedService::setRewardAppLocalUrl(const char* url) {
    rewardDownloadOffer.rewardAppLocalUrl = textOrEmpty(url);
}

void GameSharedService::setRewardAppID(const char* id) {
    rewardDownloadOffer.rewardAppID = textOrEmpty(id);
}

void GameSharedService::setStagePassed(int stage, bool flag, int p) {
    store()->setBoolForKey(stagePassKey(stage, p), flag);
    store()->flush();
}

bool GameSharedService::isStagePassed(int stage, int p) const {
    return store()->getBoolForKey(stagePassKey(stage, p), false);
}

void GameSharedService::setLevelIndexCarIn(int value, int p) {
    store()->setIntegerForKey(levelIndexCarInKey(p), value);
    store()->flush();
}

int GameSharedService::getlevelIndexCarIn(int p) const {
    return store()->getIntegerForKey(levelIndexCarInKey(p), 0);
}

void GameSharedService::preloadSoundEffect() {
    engine::AudioEngine::getInstance()->preloadBackgroundMusic(kBackgroundMusic);
    // The index is not reset here, so a call after the list has finished only starts a timer that
    // meets the null on its first tick and stops again.
    scheduler()->schedule(timer_selector(GameSharedService::_preloadSoundEffect), this, kSoundPreloadInterval,
                          engine::Scheduler::REPEAT_FOREVER, 0.0f, false);
}

void GameSharedService::_preloadSoundEffect(float) {
    // One file is loaded per tick to spread the work over frames. The index grows only after a
    // load, so it runs from 0 to 10, then rests at 11 on the null, where the twelfth tick
    // unschedules the timer.
    const char* file = soundEffectFileNames[soundPreloadIndex];
    if (!file) {
        scheduler()->unschedule(timer_selector(GameSharedService::_preloadSoundEffect), this);
        return;
    }
    engine::AudioEngine::getInstance()->preloadEffect(file);
    ++soundPreloadIndex;
}

void GameSharedService::scheduleForNextFrame(engine::TimerSelector selector) {
    // An interval, repeat count and delay of zero make this a single call. The target is this
    // object, so the selector has to be a method of this class.
    scheduler()->schedule(selector, this, 0.0f, 0, 0.0f, false);
}

void GameSharedService::onVideoCompleted() {
    // Deferring keeps the observers' work, such as scene changes, out of the caller's own call
    // stack.
    scheduleForNextFrame(timer_selector(GameSharedService::_onVideoCompleted));
}

void GameSharedService::_onVideoCompleted(float) {
    if (unlockStateOnVideoCompleted == kUnlockOnVideoStage) {
        post("NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE");
        // The stage choice holds for one video only. After it is used the state falls back to the
        // tool unlock, so a scene must set kUnlockOnVideoStage again before each video that should
        // unlock a stage.
        unlockStateOnVideoCompleted = kUnlockOnVideoTool;
        return;
    }
    post("NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL");
}

void GameSharedService::onUnityAdsVideoCompleted() {
    scheduleForNextFrame(timer_selector(GameSharedService::_onUnityAdsVideoCompleted));
}

void GameSharedService::_onUnityAdsVideoCompleted(float) {
    // The kind is not cleared after a payout and applies to the next video too. Its initial 0
    // matches neither kind and ends in the default branch, which logs an error and pays nothing.
    switch (unityAdsRewardKind) {
        case kUnityAdsRewardItem:
            post("NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS");
            break;
        case kUnityAdsRewardCoins:
            grantVideoCoins();
            // The balance setter has already posted this name if the balance changed, so observers
            // must cope with hearing it twice for one payout. With the balance already at the int
            // maximum, this is the only post.
            post("NOTIFICATION_COINS_NUM_CHANGE");
            break;
        default:
            engine::androidLog(engine::LogPriority::Error, "GameSharedService",
                               "unexpected unityAdsRewardKind %d: nothing paid out", unityAdsRewardKind);
            break;
    }
}

void GameSharedService::addCoins() {
    scheduleForNextFrame(timer_selector(GameSharedService::_addCoins));
}

void GameSharedService::_addCoins(float) {
    grantVideoCoins();
}

void GameSharedService::grantVideoCoins() {
    showCoinsMessage();
    GameDataService* data = GameDataService::getGameInstance();
    // A balance of 250 becomes 350. The sum stops at the int maximum, and the setter takes care of
    // the flush and the notification.
    data->setCurrentCoins(GameDataService::sumOfCoins(data->getCurrentCoins(), kVideoCoins));
}

void GameSharedService::unlockFitness() {
    scheduleForNextFrame(timer_selector(GameSharedService::_unlockFitness));
}

void GameSharedService::_unlockFitness(float) {
    post("NOTIFICATION_UNLOCK_FITNESS");
}

void GameSharedService::resetAll() {
    // Only the customer index changes, to 0, while a new process starts it at 1. Stored stage
    // passes, the scene id and the unlock states keep their values.
    peopleIndex = 0;
}

// Nothing of a finished customer is kept that a later scene reads.
void GameSharedService::resetPart() {}
