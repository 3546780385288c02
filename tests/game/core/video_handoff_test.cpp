/*
 * Drives the video and reward callbacks of GameSharedService and records the frames at which their
 * notifications arrive. Work from another thread goes through the scheduler's post and runs in the
 * next stepped frame; a completed video then needs one more frame before its notification. The
 * tests therefore note the frame in which the task ran and compare against it. The second
 * network's members are called directly on the test's thread and take effect in the next frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "game/core/CoreTestSupport.h"

using testsupport::TestHost;

// A finished rewarded video reaches the game loop from another thread and becomes its unlock
// notification one frame after it ran; the reward offer is stored as it comes.
namespace {

class VideoHandOff : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
    }

    // Hands `task` to the game loop from a thread of its own, as the Java side does.
    void handOverFromAnotherThread(std::function<void()> task) {
        std::thread caller([this, task] { host.director()->getScheduler()->post(task); });
        // Joining makes sure the task is queued before the test steps a frame; otherwise the frame
        // in which it runs would depend on thread timing.
        caller.join();
    }
    void videoCompletedFromAnotherThread() {
        handOverFromAnotherThread([] { GameSharedService::getGameInstance()->onVideoCompleted(); });
    }
    uint64_t stepOneFrame() {
        host.step();
        return host.frame();
    }

    SalonApp app;
    TestHost host;
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Declared last, so the recorders are destroyed first and remove their observers while the
    // host and the app still exist.
    coretest::NotificationRecorder stageUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE"};
    coretest::NotificationRecorder toolUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL"};
};

TEST_F(VideoHandOff, TheStageVideoPostsItsNotificationTheFrameAfterItRanThenTheStateIsTool) {
    // The stage state serves one video only. The second video below is completed without setting
    // it again and unlocks a tool.
    shared->setUnlockStateOnVideoCompleted(kUnlockOnVideoStage);
    videoCompletedFromAnotherThread();
    // This frame runs the posted task; the notification is still absent at its end and comes in
    // the following one.
    const uint64_t ran = stepOneFrame();
    EXPECT_TRUE(stageUnlocked.frames.empty());
    host.step();
    EXPECT_EQ(stageUnlocked.frames, std::vector<uint64_t>{ran + 1});

    videoCompletedFromAnotherThread();
    const uint64_t second = stepOneFrame();
    host.step(10);
    EXPECT_EQ(stageUnlocked.frames.size(), 1u);
    EXPECT_EQ(toolUnlocked.frames, std::vector<uint64_t>{second + 1});
}

TEST_F(VideoHandOff, CallsInOneFrameGiveOneNotificationAndCallsInConsecutiveFramesOneEach) {
    videoCompletedFromAnotherThread();
    videoCompletedFromAnotherThread();
    const uint64_t together = stepOneFrame();
    host.step(5);
    // The second completion arrives while the first notification is still pending and adds none of
    // its own.
    EXPECT_EQ(toolUnlocked.frames, std::vector<uint64_t>{together + 1});

    toolUnlocked.frames.clear();
    videoCompletedFromAnotherThread();
    const uint64_t first = stepOneFrame();
    videoCompletedFromAnotherThread();
    // The second task runs in frame first + 1, the same frame that posts the first notification,
    // so its own follows in first + 2.
    host.step(5);
    EXPECT_EQ(toolUnlocked.frames, (std::vector<uint64_t>{first + 1, first + 2}));
}

TEST_F(VideoHandOff, TheRewardOfferIsStoredWhenItsHandOffRuns) {
    handOverFromAnotherThread([this] {
        shared->setPreparedForRewardDownload(true);
        shared->setRewardInfoCorrect(true);
        shared->setRewardAppID("id");
        shared->setRewardAppLocalUrl("l");
        // A null address is accepted and stored as an empty string.
        shared->setRewardIconUrl(nullptr);
    });
    // The task has been posted but no frame has run, so the offer is still unchanged; the setters
    // run on the game loop, not on the calling thread.
    EXPECT_FALSE(shared->getRewardDownloadOffer().preparedForRewardDownload);
    host.step();

    const RewardDownloadOffer& offer = shared->getRewardDownloadOffer();
    EXPECT_TRUE(offer.preparedForRewardDownload);
    EXPECT_TRUE(offer.rewardInfoCorrect);
    EXPECT_EQ(offer.rewardAppID, "id");
    EXPECT_EQ(offer.rewardAppLocalUrl, "l");
    EXPECT_EQ(offer.rewardIconUrl, "");
}

// The members no screen reaches yet still do what they say, one frame later.
TEST_F(VideoHandOff, TheSecondNetworksRewardsArePaidAtTheNextFrame) {
    coretest::NotificationRecorder itemUnlocked{"NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS"};
    coretest::NotificationRecorder coinsChanged{"NOTIFICATION_COINS_NUM_CHANGE"};
    coretest::NotificationRecorder fitnessUnlocked{"NOTIFICATION_UNLOCK_FITNESS"};
    GameDataService* data = GameDataService::getGameInstance();

    // The kind selects the reward: 1 unlocks an item, 2 pays 100 coins, and 7, which matches
    // neither, leaves the balance alone.
    shared->unityAdsRewardKind = 1;
    shared->onUnityAdsVideoCompleted();
    const uint64_t item = stepOneFrame();
    EXPECT_EQ(itemUnlocked.frames, std::vector<uint64_t>{item});

    shared->unityAdsRewardKind = 2;
    shared->onUnityAdsVideoCompleted();
    const uint64_t coins = stepOneFrame();
    EXPECT_EQ(data->getCurrentCoins(), 100);
    // This path announces the new balance twice within the same frame, so a listener must cope
    // with the repeat.
    EXPECT_EQ(coinsChanged.frames, (std::vector<uint64_t>{coins, coins}));
    EXPECT_TRUE(host.logs().hasLine("Congratulations!: You've got 100 coins!"));

    shared->unityAdsRewardKind = 7;
    shared->onUnityAdsVideoCompleted();
    host.step();
    EXPECT_EQ(data->getCurrentCoins(), 100);
    EXPECT_EQ(host.logs().androidLines("GameSharedService").size(), 1u);

    shared->addCoins();
    shared->unlockFitness();
    const uint64_t later = stepOneFrame();
    EXPECT_EQ(data->getCurrentCoins(), 200);
    // Two announcements came from the kind 2 reward, so calling addCoins directly adds just one,
    // for another 100 coins.
    EXPECT_EQ(coinsChanged.frames.size(), 3u);
    EXPECT_EQ(fitnessUnlocked.frames, std::vector<uint64_t>{later});
}

}  // namespace
