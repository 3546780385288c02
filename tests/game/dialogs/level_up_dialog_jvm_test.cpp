/*
 * Checks when the level-up dimmer asks the Java side for its interstitial and what the caller
 * hears when it is removed. Frames are counted from the opening, and the recorded Java calls show
 * by which frame the request went out. The dimmer stays up and keeps touches from the probe until
 * removeAlert takes it away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/UI_LevelUpDialog.h"
#include "game/dialogs/DialogJvmTestSupport.h"

// The level-up dimmer: its backdrop, its interstitial 0.3 s in, and its close.
namespace {

constexpr const char* kInterstitial = "showADInterstritial";

class LevelUpDialog : public dialogtest::DialogJvmTest {
protected:
    UI_LevelUpDialog* openDialog() {
        return open<UI_LevelUpDialog>([this] {
            UI_LevelUpDialog* dialog = UI_LevelUpDialog::create();
            dialog->setLevelUpDialogDelegate(caller);
            return dialog;
        });
    }
};

TEST_F(LevelUpDialog, TheScreenDimsAndTheInterstitialIsAskedForAtItsEighteenthFrame) {
    UI_LevelUpDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::LayerColor* backdrop = backdropOf(dialog);
    ASSERT_NE(backdrop, nullptr);
    stepToFrame(12);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    // 0.3 s is 18 frames at 60 a second, so frame 17 must still be silent.
    stepToFrame(17);
    EXPECT_EQ(javaCallsTo(kInterstitial), 0u);
    stepToFrame(18);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"showADInterstritial ()V"});
    host.step(60);
    EXPECT_EQ(javaCallsTo(kInterstitial), 1u);
    EXPECT_EQ(showing<UI_LevelUpDialog>(), 1u);
    EXPECT_EQ(touchesBeneath(), 0u);
    tap(engine::Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 0u);
}

TEST_F(LevelUpDialog, RemovedEarlyItTellsFirstAndNeverAsksForTheAd) {
    UI_LevelUpDialog* dialog = openDialog();
    // Removed at frame 10, eight before the request is due; stepping on to 40 would expose a timer
    // that outlived the dialog.
    host.atFrame(opened + 10, engine::FramePhase::Input, [dialog] { dialog->removeAlert(dialog); });
    stepToFrame(40);
    ASSERT_EQ(caller->calls().size(), 1u);
    EXPECT_EQ(caller->calls()[0].operation, "levelUpDialogClosed");
    // Told before the dialog leaves the scene, unlike the banner, which reports "gone".
    EXPECT_EQ(caller->calls()[0].argument, "still shown");
    EXPECT_EQ(showing<UI_LevelUpDialog>(), 0u);
    EXPECT_EQ(javaCallsTo(kInterstitial), 0u);
}

}  // namespace
