/*
 * Writes stage passes, the level and coin balances through the two game services, then checks the
 * getters and the store's keys and values. The first test runs in two passes: one writes and
 * relaunches, the other finds a relaunch step set and only reads. The coin tests call
 * reloadFromDisk before reading, so that a value held only in memory would not pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "game/core/CoreTestSupport.h"

using testsupport::TestHost;

// Stage passes and player data live in the store file and survive a relaunch of the app.
namespace {

class PlayerData : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(coretest::launchSalon(host)); }

    SalonApp app;
    TestHost host;
    // Both services are fetched while the fixture is built, before SetUp launches the game, so the
    // tests rely on the launch keeping the same instances.
    GameSharedService* shared = GameSharedService::getGameInstance();
    GameDataService* data = GameDataService::getGameInstance();
};

TEST_F(PlayerData, StagePassesAndTheFirstVisitMarkerSurviveARelaunch) {
    // An empty step means the first pass. It must return after the relaunch, or it would go on to
    // the checks meant for the second pass.
    if (TestHost::relaunchStep().empty()) {
        shared->setIsPassLevelFirst(true, 1);
        shared->setLevelIndexCarIn(3, 1);
        shared->setIsPassLevelSecond(true, 2);
        // Writing false overrides the pass but keeps its key, which is why "LEVEL_2_PASSED_2" is
        // still in the key list below.
        shared->setIsPassLevelSecond(false, 2);
        ASSERT_EQ(host.relaunch("relaunched"), 0);
        return;
    }
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_1_PASSED_1", false));
    EXPECT_EQ(host.store()->getIntegerForKey("LevelIndexCarIn_1", 0), 3);
    EXPECT_TRUE(shared->getIsPassLevelFirst(1));
    EXPECT_EQ(shared->getlevelIndexCarIn(1), 3);
    // A pass can be taken back.
    EXPECT_FALSE(shared->getIsPassLevelSecond(2));
    // The player's keys, and the launches' count of home-screen shortcut asks.
    EXPECT_EQ(host.store()->keys(), (std::vector<std::string>{"LEVEL_1_PASSED_1", "LEVEL_2_PASSED_2",
                                                              "LevelIndexCarIn_1", "UDK_RESUME_APP_NUM"}));
    // Only four stages exist, and customer 2 never saw the first-visit talk.
    EXPECT_FALSE(shared->getIsPassLevelFifth(1));
    EXPECT_FALSE(shared->getIsPassLevelSixth(1));
    EXPECT_FALSE(shared->getIsPassLevelSeventh(1));
    EXPECT_EQ(shared->getlevelIndexCarIn(2), 0);
}

TEST_F(PlayerData, AFreshStoreStartsAtLevelOneWithNoCoins) {
    EXPECT_EQ(data->getCurrentLevel(), 1);
    EXPECT_EQ(data->getCurrentCoins(), 0);
    EXPECT_EQ(data->getCurrentMiniGameGetCoins(), 0);
}

TEST_F(PlayerData, OnlyAChangedBalanceIsWrittenAndAnnounced) {
    coretest::NotificationRecorder coinsChanged{"NOTIFICATION_COINS_NUM_CHANGE"};
    // The balance already reads 0, so this is no change: no notification is posted and no coin key
    // appears in the store.
    data->setCurrentCoins(0);
    EXPECT_TRUE(coinsChanged.frames.empty());
    EXPECT_EQ(host.store()->keys(), std::vector<std::string>{"UDK_RESUME_APP_NUM"})
        << "only the launch's ask";

    data->setCurrentCoins(120);
    EXPECT_EQ(coinsChanged.frames.size(), 1u);
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey("My_Coins", 0), 120);
}

TEST_F(PlayerData, PendingMiniGameCoinsAreAddedEachTimeAndStayPending) {
    data->setCurrentCoins(120);
    data->setCurrentMiniGameGetCoins(30);
    // Each call adds the pending 30 without clearing it: 120 + 30 + 30 = 180.
    data->levelUpInMiniGameUpLoadData();
    data->levelUpInMiniGameUpLoadData();
    host.store()->reloadFromDisk();
    EXPECT_EQ(data->getCurrentCoins(), 180);
    EXPECT_EQ(data->getCurrentMiniGameGetCoins(), 30);
}

TEST_F(PlayerData, TheLevelAndPendingCoinsAreStoredAndTheBalanceNeverWrapsAround) {
    data->setCurrentLevel(4);
    data->setCurrentMiniGameGetCoins(2147483000);
    data->setCurrentCoins(1000);
    // 1000 + 2147483000 = 2147484000 is 353 above the largest 32-bit signed value, so the balance
    // stops at 2147483647.
    data->levelUpInMiniGameUpLoadData();
    host.store()->reloadFromDisk();
    EXPECT_EQ(data->getCurrentLevel(), 4);
    EXPECT_EQ(data->getCurrentCoins(), 2147483647);
    // Only the upper end is limited here; a negative balance is kept as given.
    data->setCurrentCoins(-50);
    EXPECT_EQ(data->getCurrentCoins(), -50);
}

}  // namespace
