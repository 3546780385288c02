/*
 * Sends touches and key presses to the foot salon and reads the result from the scene's nodes, the
 * recorded Java calls and the recorded sounds. Counts are taken from a cleared record or as a
 * difference from an earlier reading, so that whatever was recorded before the step under test
 * does not matter. FootSalonGate differs from FootSalonTouches in one flag, which leaves the stage
 * tip up when the test body starts.
 */
#include <gtest/gtest.h>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/ParticleSystem.h"
#include "game/treatments/FootSalonTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

using engine::Vec2;
using foottest::Foot;
using foottest::isNear;

// Touches no tool claims, the back key and a return from the pushed hub.
namespace {

class FootSalonTouches : public foottest::FootSalonTest {};

class FootSalonGate : public foottest::FootSalonTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false during
    // the whole set-up.
    FootSalonGate() { stageOpened = false; }
};

}  // namespace

TEST_F(FootSalonTouches, ASoapDroppedOutsideTheZoneFliesHomeAndABackgroundTapShowsItsHiddenArrow) {
    player->hands().pickUp(tool(Foot::kSoap));
    EXPECT_EQ(foot->soapIcon->getTextureName(), "foot_xzt_fz_2.png");
    player->hands().carryTo(Vec2(500, 300));
    player->hands().letGo();
    host.step(12);
    EXPECT_TRUE(isNear(tool(Foot::kSoap)->getPosition(), Vec2(96, 120)));
    EXPECT_EQ(foot->soapIcon->getTextureName(), "foot_xzt_fz.png");
    EXPECT_EQ(foot->foamBubbles->count(), 0);
    ASSERT_NE(foot->currentHint, nullptr);
    // Hidden by hand, so that only the background tap can account for a visible hint afterwards.
    foot->currentHint->setVisible(false);
    host.input().tap(Vec2(400, 500));
    host.step();
    EXPECT_TRUE(foot->currentHint->isVisible());
}

TEST_F(FootSalonTouches, TheBackKeyAsksForTheExitDialogOnce) {
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);
}

TEST_F(FootSalonGate, TheStageTipTakesEveryTouchAndTheBackKeyAsksTwice) {
    ASSERT_NE(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
    host.input().tap(salontest::centreOf(tool(Foot::kSoap)));
    host.step();
    EXPECT_EQ(foot->currentHint, nullptr);
    EXPECT_EQ(tool(Foot::kSoap)->getOpacity(), 0);
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    // One press gives two calls while the tip is up, against one in the test above.
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 2u);
}

TEST_F(FootSalonTouches, TheGiftPushesTheHubAndTheReturnGoesOnWithOneShowerSound) {
    player->lather();
    jvm->clearRecordedCalls();
    const std::size_t stopsBefore = coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size();
    host.input().tap(salontest::centreOf(foot->miniGameButton));
    host.step();
    EXPECT_EQ(coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size(), stopsBefore + 1);
    ASSERT_NE(host.findFirst<MiniGameMainPage>(), nullptr);
    host.step(100);
    host.input().tap(
        salontest::centreOf(host.findByPicture(MiniGameUtil::getUICommonPath("guanbi1.png")).at(0)));
    // The salon stops running while the hub lies on top of it, so isRunning turning true marks the
    // return.
    ASSERT_TRUE(host.stepUntil([&] { return foot->isRunning(); }, 60));
    EXPECT_EQ(javaCalls("showInmobi"), 1u);
    // Read after the return, so showers played while lathering are not counted.
    const std::size_t showersBefore = salontest::effectsPlayed("shower.mp3");
    player->hands().pickUp(tool(Foot::kShower));
    EXPECT_EQ(salontest::effectsPlayed("shower.mp3"), showersBefore + 1);
    player->hands().letGo();
}
