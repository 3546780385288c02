#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

// Which notification a finished rewarded video posts.
enum UnlockStateOnVideoCompleted {
    kUnlockOnVideoStage = 0,
    kUnlockOnVideoTool = 1,
};

// What a won salon-launched mini game unlocks.
enum UnlockStateOnPlayMiniGames {
    kUnlockOnPlayStage = 0,
    kUnlockOnPlayTool = 1,
    kUnlockOnPlayCloth = 2,
};

// The eleven sound effects preloaded after launch, closed by a null.
extern const char* const soundEffectFileNames[12];

// The reward-download offer the Java side reports.
struct RewardDownloadOffer {
    bool preparedForRewardDownload = false;
    bool rewardInfoCorrect = false;
    std::string rewardIconUrl;
    std::string rewardAppName;
    std::string rewardAppID;
    std::string rewardAppUrl;
    std::string rewardAppLocalUrl;
};

// Run-time state shared between scenes, the per-customer stage passes in the key-value store,
// the staged sound preloading and the hand-off of a finished rewarded video.
//
//   auto* shared = GameSharedService::getGameInstance();
//   shared->setIsPassLevelFirst(true, shared->getPeopleIndex());   // written and flushed
//   shared->onVideoCompleted();                                     // posts at the next frame
//
// A singleton, created on first use and never destroyed; it is its own scheduler target.
// Game-loop thread only: the Java side's callbacks are handed over before they reach it.
class GameSharedService : public engine::Ref {
public:
    static GameSharedService* getGameInstance();

    void setNotificationRootNode(engine::Node* node) { notificationRootNode = node; }
    engine::Node* getNotificationRootNode() const { return notificationRootNode; }
    void setIsPlayMusic(bool play) { isPlayMusic = play; }
    bool getIsPlayMusic() const { return isPlayMusic; }
    void setSceneId(int id) { sceneId = id; }
    int getSceneId() const { return sceneId; }
    void setPeopleIndex(int index) { peopleIndex = index; }
    int getPeopleIndex() const { return peopleIndex; }
    void setMiniGameLevelIndex(int index) { miniGameLevelIndex = index; }
    int getMiniGameLevelIndex() const { return miniGameLevelIndex; }
    void setUnlockStateOnVideoCompleted(UnlockStateOnVideoCompleted state) {
        unlockStateOnVideoCompleted = state;
    }
    void setUnlockStateOnPlayMiniGames(UnlockStateOnPlayMiniGames state) {
        unlockStateOnPlayMiniGames = state;
    }
    UnlockStateOnPlayMiniGames getUnlockStateOnPlayMiniGames() const { return unlockStateOnPlayMiniGames; }

    // The reward-download offer; null texts become "".
    void setPreparedForRewardDownload(bool prepared) {
        rewardDownloadOffer.preparedForRewardDownload = prepared;
    }
    void setRewardInfoCorrect(bool correct) { rewardDownloadOffer.rewardInfoCorrect = correct; }
    void setRewardIconUrl(const char* url);
    void setRewardAppName(const char* name);
    void setRewardAppUrl(const char* url);
    void setRewardAppLocalUrl(const char* url);
    void setRewardAppID(const char* id);
    const RewardDownloadOffer& getRewardDownloadOffer() const { return rewardDownloadOffer; }

    // Stage passes of customer p: "LEVEL_n_PASSED_p". Stages 5 to 7 do not exist and read false.
    void setIsPassLevelFirst(bool flag, int p) { setStagePassed(1, flag, p); }
    void setIsPassLevelSecond(bool flag, int p) { setStagePassed(2, flag, p); }
    void setIsPassLevelThird(bool flag, int p) { setStagePassed(3, flag, p); }
    void setIsPassLevelFourth(bool flag, int p) { setStagePassed(4, flag, p); }
    bool getIsPassLevelFirst(int p) const { return isStagePassed(1, p); }
    bool getIsPassLevelSecond(int p) const { return isStagePassed(2, p); }
    bool getIsPassLevelThird(int p) const { return isStagePassed(3, p); }
    bool getIsPassLevelFourth(int p) const { return isStagePassed(4, p); }
    bool getIsPassLevelFifth(int p) const { return isStagePassed(5, p); }
    bool getIsPassLevelSixth(int p) const { return isStagePassed(6, p); }
    bool getIsPassLevelSeventh(int p) const { return isStagePassed(7, p); }
    // The first-visit marker of customer p: "LevelIndexCarIn_p", 0 when absent.
    void setLevelIndexCarIn(int value, int p);
    int getlevelIndexCarIn(int p) const;

    // Preloads the music now and one sound effect every 0.1 s from then on.
    void preloadSoundEffect();
    void _preloadSoundEffect(float);

    // Posts the video's unlock notification at the next frame.
    void onVideoCompleted();
    void _onVideoCompleted(float);

    // A finished second-network video pays out by unityAdsRewardKind at the next frame.
    void onUnityAdsVideoCompleted();
    void _onUnityAdsVideoCompleted(float);
    // 100 coins at the next frame.
    void addCoins();
    void _addCoins(float);
    // Posts "NOTIFICATION_UNLOCK_FITNESS" at the next frame.
    void unlockFitness();
    void _unlockFitness(float);

    void resetAll();
    void resetPart();

    // What a finished second-network video pays out: 1 an item, 2 coins.
    static constexpr int kUnityAdsRewardItem = 1;
    static constexpr int kUnityAdsRewardCoins = 2;
    int unityAdsRewardKind = 0;
    // The nodes the pause menu's share captures; retained, and nothing adds to it yet.
    engine::Array* shareCaptureNodes = nullptr;

private:
    GameSharedService();
    void setStagePassed(int stage, bool flag, int p);
    bool isStagePassed(int stage, int p) const;
    void scheduleForNextFrame(engine::TimerSelector selector);
    void grantVideoCoins();

    engine::Node* notificationRootNode = nullptr;
    int soundPreloadIndex = 0;
    RewardDownloadOffer rewardDownloadOffer;
    bool isPlayMusic = true;
    int sceneId = 0;
    int peopleIndex = 1;
    int miniGameLevelIndex = 0;
    UnlockStateOnVideoCompleted unlockStateOnVideoCompleted = kUnlockOnVideoTool;
    UnlockStateOnPlayMiniGames unlockStateOnPlayMiniGames = kUnlockOnPlayTool;
};
