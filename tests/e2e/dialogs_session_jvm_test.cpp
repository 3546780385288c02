/*
 * Taps through the dialogs over a pushed scene and checks the coins on disk, the operations
 * reported to the caller and the calls made to the Java side. The amounts form a chain: 299 coins
 * are one short of the price of 300, the video adds 100 to make 399, and the purchase leaves 99. A
 * relaunch then runs the same test again, with the fixture's set-up skipped, only to read the 99
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/UI_NotEnoughDialog.h"
#include "dialogs/UI_PauseMenuLayer.h"
#include "dialogs/UI_PurchaseCoinsLayer.h"
#include "dialogs/UI_PurchasePotionDialog.h"
#include "dialogs/UI_SimpleLevelUpDialog.h"
#include "game/dialogs/DialogJvmTestSupport.h"
#include "salon/GR_StartScene.h"

// A player over the title: short of coins for a potion, through the not-enough dialog to the
// shop's video and its payout, then the potion bought; a level-up banner; a shared pause.
namespace {

class DialogSession : public dialogtest::DialogJvmTest {
protected:
    void beforeLaunch() override {
        // Both set-up hooks do nothing in the relaunched pass, so it reads the store as the first
        // pass left it.
        if (testsupport::TestHost::relaunchStep().empty())
            DialogJvmTest::beforeLaunch();
    }
    void SetUp() override {
        if (testsupport::TestHost::relaunchStep().empty())
            DialogJvmTest::SetUp();
    }
    // Pushed rather than replaced, so the title stays underneath as the front of the stack of two.
    void showCaller(engine::Scene* scene) override { host.director()->pushScene(scene); }

    UI_PurchasePotionDialog* openPotion() {
        // The delegate is set inside the factory, so the dialog already has its caller when open()
        // takes it over.
        auto* potion = open<UI_PurchasePotionDialog>([this] {
            auto* offer = UI_PurchasePotionDialog::create(300, true);
            offer->setPurchasePotionDelegate(caller);
            return offer;
        });
        stepToFrame(12);
        return potion;
    }
    // The next dialog's pop-in.
    void waitForPopIn() { host.step(12); }
    // Adds up all five dialog types of this session, so a zero means that none of them was left
    // behind by a step.
    std::size_t dialogsShowing() const {
        return showing<UI_PurchasePotionDialog>() + showing<UI_NotEnoughDialog>() +
               showing<UI_PurchaseCoinsLayer>() + showing<UI_SimpleLevelUpDialog>() +
               showing<UI_PauseMenuLayer>();
    }
};

TEST_F(DialogSession, ThePlayerEarnsTheMissingCoinsByVideoAndBuysThePotion) {
    if (testsupport::TestHost::relaunchStep() == "check") {
        EXPECT_EQ(host.store()->getIntegerForKey(dialogtest::kCoinsKey, 0), 99);
        return;
    }
    ASSERT_EQ(host.director()->getSceneStack().size(), 2u);
    EXPECT_FALSE(
        testsupport::NodeFinder::allOfType<GR_StartScene>(host.director()->getSceneStack().front()).empty());
    // Recording starts before the video, to show that a video watched for coins opens neither a
    // scene nor a tool.
    coretest::NotificationRecorder sceneUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE"};
    coretest::NotificationRecorder toolUnlocked{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL"};
    storeCoins(299);

    openPotion();
    tapButton("qvo_ui_get_1.png");
    waitForPopIn();
    tapButton("ui_tcba_5.png");
    waitForPopIn();
    tapButton("ui_get_1.png");
    callFromJavaThread("onUnityAdsVideoCompleted");
    // The report comes from another thread, so the game loop gets a few frames to take it in
    // before the file is read.
    host.step(3);
    EXPECT_EQ(coinsOnDisk(), 399);
    tapButton("ui_gban_1.png");
    openPotion();
    tapButton("qvo_ui_get_1.png");
    host.step(2);

    EXPECT_EQ(coinsOnDisk(), 99);
    EXPECT_EQ(caller->operations(), std::vector<std::string>{"potionPurchased"});
    EXPECT_EQ(caller->calls()[0].argument, "true");
    EXPECT_EQ(dialogsShowing(), 0u);
    EXPECT_EQ(javaCallsTo("showUnityAds"), 1u);
    EXPECT_TRUE(sceneUnlocked.frames.empty());
    EXPECT_TRUE(toolUnlocked.frames.empty());
    // Buy, go to the shop, watch the video, close the shop, buy again.
    EXPECT_EQ(clicks(), 5u);

    open<UI_SimpleLevelUpDialog>([] { return UI_SimpleLevelUpDialog::create(); });
    // Nothing taps the banner: it has to leave by itself, within 200 frames at most.
    EXPECT_TRUE(host.stepUntil([this] { return showing<UI_SimpleLevelUpDialog>() == 0; }, 200));

    open<UI_PauseMenuLayer>([this] { return UI_PauseMenuLayer::create(caller); });
    stepToFrame(12);
    tapButton("ui_tk_share_1.png");
    tapButton("ui_gban_1.png");
    host.step(2);
    EXPECT_EQ(javaCallsTo("showNativeShareUI"), 1u);
    EXPECT_EQ(dialogsShowing(), 0u);

    EXPECT_EQ(host.relaunch("check"), 0);
}

}  // namespace
