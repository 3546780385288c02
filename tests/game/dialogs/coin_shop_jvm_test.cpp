/*
 * Drives the coin shop with taps and with reports sent from Java threads, then checks the balance
 * in the store's file, the recorded Java calls and the unlock notifications. Tapping the video
 * button sets the reward kind on the game instance and calls showUnityAds; the finished report
 * then arrives from a Java thread and takes effect in the game loop some frames later. Tests must
 * therefore step the host between a report and the balance it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "dialogs/UI_PurchaseCoinsLayer.h"
#include "engine/events/EventListenerKeyboard.h"
#include "game/dialogs/DialogJvmTestSupport.h"

// The coin shop: its video is paid 100 coins when the Java side reports it finished, and
// nothing else treats that video as an unlock.
namespace {

constexpr const char* kVideo = "ui_get_1.png";
constexpr const char* kClose = "ui_gban_1.png";
constexpr const char* kPaid = "Congratulations!: You've got 100 coins!";

class CoinShop : public dialogtest::DialogJvmTest {
protected:
    // Steps to frame 12 after the opening, 0.2 s at 60 frames a second, before a test taps
    // anything. Without a delegate the shop gets null in place of the caller.
    UI_PurchaseCoinsLayer* openShop(bool withDelegate) {
        auto* shop = open<UI_PurchaseCoinsLayer>(
            [&] { return UI_PurchaseCoinsLayer::create(withDelegate ? caller : nullptr); });
        stepToFrame(12);
        return shop;
    }
    // A reference into the game instance, so a test can also set the kind without opening the
    // shop.
    int& rewardKind() { return GameSharedService::getGameInstance()->unityAdsRewardKind; }

    coretest::NotificationRecorder sceneUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE"};
    coretest::NotificationRecorder toolUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL"};
};

TEST_F(CoinShop, AFinishedVideoPaysAHundredCoinsOneFrameAfterItArrives) {
    storeCoins(40);
    ASSERT_NE(openShop(true), nullptr);
    tapButton(kVideo);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(rewardKind(), 2);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"showUnityAds ()V"});
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 1u);

    callFromJavaThread("onUnityAdsVideoCompleted");
    host.step();  // handed over to the game loop
    // Read from disk after a reload: the first step leaves 40, the second pays and stores 40 + 100
    // = 140.
    EXPECT_EQ(coinsOnDisk(), 40);
    host.step();
    EXPECT_EQ(coinsOnDisk(), 140);
    EXPECT_TRUE(host.logs().hasLine(kPaid));
    host.step(5);
    EXPECT_TRUE(sceneUnlocked.frames.empty());
    EXPECT_TRUE(toolUnlocked.frames.empty());
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 1u);
    EXPECT_TRUE(caller->calls().empty());
}

TEST_F(CoinShop, TwoReportsInOneFramePayOnce) {
    storeCoins(0);
    openShop(false);
    tapButton(kVideo);
    // Both reports are in before the next step; four frames later 0 has become 100, not 200.
    callFromJavaThread("onUnityAdsVideoCompleted");
    callFromJavaThread("onUnityAdsVideoCompleted");
    host.step(4);
    EXPECT_EQ(coinsOnDisk(), 100);
    EXPECT_EQ(host.logs().linesContaining(kPaid).size(), 1u);
}

// The ordinary video report and the other kinds still unlock, as before.
TEST_F(CoinShop, OtherVideoReportsStillUnlockAndPayNothing) {
    storeCoins(10);
    // Even with the shop's kind 2 set, this entry point unlocks the tool and leaves the 10 coins
    // alone.
    rewardKind() = 2;
    callFromJavaThread("didCompleteVideo");
    host.step(3);
    EXPECT_EQ(toolUnlocked.frames.size(), 1u);

    rewardKind() = 0;
    callFromJavaThread("onUnityAdsVideoCompleted");
    host.step(3);
    EXPECT_EQ(toolUnlocked.frames.size(), 2u);
    EXPECT_EQ(coinsOnDisk(), 10);
    EXPECT_FALSE(host.logs().hasLine(kPaid));
}

TEST_F(CoinShop, ClosingTellsTheDelegateBothInOrderAndLeaves) {
    openShop(true);
    tapButton(kClose);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(caller->operations(), (std::vector<std::string>{"coinsChanged", "purchaseCoinsClosed"}));
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 0u);
}

TEST_F(CoinShop, WithoutADelegateItClosesTellingNoOne) {
    openShop(false);
    tapButton(kClose);
    EXPECT_TRUE(caller->calls().empty());
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 0u);
    EXPECT_EQ(touchesBeneath(), 0u);
}

TEST_F(CoinShop, TheBackKeyDoesNotAskToLeaveTheGame) {
    // A bare scene: the caller below is a plain layer with no key handling either.
    openShop(false);
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step(2);
    EXPECT_EQ(javaCallsTo("showExitConfirmDlg"), 0u);
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 1u);
}

}  // namespace
