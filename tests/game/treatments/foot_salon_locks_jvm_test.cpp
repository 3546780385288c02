/*
 * Checks the ways past the two locks: the hangnail tool's badge, and the tip that guards the
 * stage. Each test opens or waits for a tip, taps its button, then feeds back a won game, a quit
 * or a finished video and looks at what the scene did. The tool goes live only when the badge is
 * gone and the ointment is finished, so the tests reach these two conditions in different orders.
 */
#include <gtest/gtest.h>

#include "core/GameSharedService.h"
#include "game/treatments/FootSalonTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using foottest::Foot;

// The hangnail tool's lock and the stage gate's roads.
namespace {

class FootSalonToolLock : public foottest::FootSalonTest {
protected:
    void playToWax() {
        player->lather();
        player->wash();
        player->wipe();
        player->cut();
        player->cream();
    }
    // Needs the second page already in place. A failed ASSERT leaves only this helper, not the
    // calling test.
    void openToolTip() {
        host.input().tap(salontest::centreOf(tool(Foot::kHangnail)));
        host.step();
        ASSERT_NE(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
        // Lets the tip finish growing before its buttons are tapped.
        host.step(salontest::framesFor(0.3));
    }
};

class FootSalonStageGate : public foottest::FootSalonTest {
protected:
    FootSalonStageGate() { stageOpened = false; }
};

}  // namespace

TEST_F(FootSalonToolLock, PlaySetsTheToolGameAndAWonGameAfterTheOintmentMakesTheToolLive) {
    playToWax();
    player->wax();
    player->ointment();
    openToolTip();
    host.input().tap(mainButton("unlock/gf1.png"));
    host.step();
    EXPECT_EQ(globle_GameId, 4);
    EXPECT_EQ(targetScore, 50);
    EXPECT_EQ(GameSharedService::getGameInstance()->getUnlockStateOnPlayMiniGames(), kUnlockOnPlayTool);
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_TRUE(reminderRuns());
    returnFromMiniGame(kMiniGameUnlockTool);
    // The badge outlasts the tip's 0.3 second shrink and goes on the very next frame.
    host.step(salontest::framesFor(0.3));
    EXPECT_NE(foot->lockBadge, nullptr) << "until the tip has shrunk away";
    host.step();
    EXPECT_EQ(foot->lockBadge, nullptr);
    EXPECT_TRUE(player->live(Foot::kHangnail));
    EXPECT_GT(tool(Foot::kHangnail)->getNumberOfRunningActions(), 0u);
}

TEST_F(FootSalonToolLock, AVideoDuringTheWaxStepTakesOnlyTheBadgeAndTheOintmentsEndMakesTheToolLive) {
    playToWax();
    videoReady(true);
    openToolTip();
    host.input().tap(mainButton("unlock/gf1.png"));
    host.step();
    videoCompletedOnJavaThread();
    ASSERT_TRUE(host.stepUntil([&] { return foot->lockBadge == nullptr; }, 60));
    // The badge is gone but the ointment is not done, so the tool stays dark and dead.
    EXPECT_FALSE(player->live(Foot::kHangnail));
    EXPECT_EQ(tool(Foot::kHangnail)->getColor(), engine::Color3B(50, 50, 50));
    player->wax();
    player->ointment();
    EXPECT_TRUE(player->live(Foot::kHangnail));
}

TEST_F(FootSalonToolLock, AQuitGameLeavesTheBadge) {
    playToWax();
    openToolTip();
    host.input().tap(mainButton("unlock/gf1.png"));
    host.step();
    returnFromMiniGame(kMiniGameUnlockQuit);
    // Twice the shrink time, so a late removal would show.
    host.step(salontest::framesFor(0.6));
    EXPECT_NE(foot->lockBadge, nullptr);
}

TEST_F(FootSalonStageGate, PlaySetsTheStageGameAndAQuitLeavesTheTipUp) {
    host.step(salontest::framesFor(1.3));  // the board pops up
    host.input().tap(mainButton("unlock/ul1.png"));
    host.step();
    EXPECT_EQ(globle_GameId, 2);
    EXPECT_EQ(targetScore, 1500);
    EXPECT_FALSE(isMiniGamePractice);
    returnFromMiniGame(kMiniGameUnlockQuit);
    host.step(30);
    EXPECT_NE(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
}
