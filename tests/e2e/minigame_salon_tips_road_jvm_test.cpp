/*
 * Carries real games through the pre-game screen, the play and the salon result, and checks what
 * the face or foot scene is left with. A test reaches the pre-game screen from a tip, hands
 * playToResult one of the small play functions, and then presses a button on the result. The
 * globals globle_GameId, targetScore, isMiniGamePractice and miniGameUnlockState link the tip and
 * the game, so they are checked at the hand-overs. A win must open the stage or tool, and quitting
 * after a loss must leave the tip up.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/MiniGamePlayers.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "game/treatments/FootSalonTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using foottest::Foot;

// Break-out and bird fly started from the lock tips of the face and the foot and played by a
// scripted player with real touches, through the real pre-game screen and the salon result.
namespace {

// Taps a pre-game or result button once it works (the pop-ups grow in first).
void tapWhenWorking(testsupport::TestHost& host, const std::string& picture) {
    host.step(40);
    engine::MenuItemImage* button = nullptr;
    // The same picture can sit on sprites that are no button, or be another state's image of a
    // menu item. A sprite counts if its parent is a menu item that uses it as its normal image;
    // with several matches the last one is tapped.
    for (engine::Sprite* sprite : host.findByPicture(MiniGameUtil::getUICommonPath(picture))) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent());
        if (item && item->getNormalImage() == sprite)
            button = item;
    }
    ASSERT_NE(button, nullptr) << picture;
    host.input().tap(salontest::centreOf(button));
    host.step();
}

// From the pre-game screen's start to the game's result pop-up; answers the result's score.
int playToResult(testsupport::TestHost& host, bool (*play)(testsupport::TestHost&)) {
    tapWhenWorking(host, "start.png");
    host.step(40);
    EXPECT_TRUE(play(host));
    tapWhenWorking(host, "ok1.png");
    auto* result = host.findFirst<MiniGameResultLayer>();
    EXPECT_NE(result, nullptr);
    // The -1 makes a win check fail. A loss check such as "below 40" would accept it, but the
    // EXPECT_NE above has already marked the test as failed by then.
    return result ? result->getScore() : -1;
}

// playToResult takes a plain function pointer, which cannot carry a target score, so each outcome
// and target used here has its own small function.
bool winBreakOut40(testsupport::TestHost& host) {
    return e2eplay::playBreakOut(host, true, 40);
}
bool winBreakOut50(testsupport::TestHost& host) {
    return e2eplay::playBreakOut(host, true, 50);
}
bool loseBreakOut(testsupport::TestHost& host) {
    return e2eplay::playBreakOut(host, false, 0);
}
bool loseBirdFly(testsupport::TestHost& host) {
    return e2eplay::playBirdFly(host, false, 0);
}

class FaceStageBreakOut : public facetest::FaceCleanTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the stage is already marked as closed when
    // the fixture is set up.
    FaceStageBreakOut() { stageOpened = false; }
    void startStageGame() {
        videoReady(false);
        host.step(salontest::framesFor(1.3));  // the board pops up
        host.input().tap(mainButton("unlock/ul1.png"));
        host.step();
        ASSERT_TRUE(reminderRuns());
        EXPECT_EQ(globle_GameId, 4);
        EXPECT_EQ(targetScore, 40);
        EXPECT_FALSE(isMiniGamePractice);
    }
};

TEST_F(FaceStageBreakOut, AWinStoresTheStageAndHandsBackToTheTip) {
    startStageGame();
    // An ASSERT inside startStageGame leaves that helper and not the test, so the test has to stop
    // itself here before it plays on a screen that did not open.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(playToResult(host, winBreakOut40), 40);
    tapWhenWorking(host, "done1.png");
    EXPECT_TRUE(storedOnDisk(facetest::kStageOpenedKey));
    host.step(salontest::framesFor(0.6) + 1);
    EXPECT_EQ(host.runningScene(), face->getParent());
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
    EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
    EXPECT_NE(host.findFirst<GR_WelcomePeopleTalk>(), nullptr);
}

TEST_F(FaceStageBreakOut, ALossOffersQuitAndTheQuitLeavesTheTipOpen) {
    startStageGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(playToResult(host, loseBreakOut), 40);
    tapWhenWorking(host, "quit1.png");
    host.step(salontest::framesFor(0.6) + 1);
    EXPECT_EQ(host.runningScene(), face->getParent());
    EXPECT_NE(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
    EXPECT_FALSE(storedOnDisk(facetest::kStageOpenedKey));
}

class FootToolBreakOut : public foottest::FootSalonTest {};

TEST_F(FootToolBreakOut, AWinOpensTheHangnailToolForTheVisit) {
    videoReady(false);
    playToHangnails();
    host.input().tap(salontest::centreOf(tool(Foot::kHangnail)));
    host.step();
    ASSERT_NE(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    host.step(salontest::framesFor(0.3));
    host.input().tap(mainButton("unlock/gf1.png"));
    host.step();
    ASSERT_TRUE(reminderRuns());
    EXPECT_EQ(globle_GameId, 4);
    EXPECT_EQ(targetScore, 50);
    EXPECT_GE(playToResult(host, winBreakOut50), 50);
    tapWhenWorking(host, "done1.png");
    // The badge is not expected to go at once; the tool must lose it within 120 frames before it
    // is checked as live.
    ASSERT_TRUE(host.stepUntil([&] { return foot->lockBadge == nullptr; }, 120));
    EXPECT_TRUE(player->live(Foot::kHangnail));
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
}

class FootStageBirdFly : public foottest::FootSalonTest {
protected:
    FootStageBirdFly() { stageOpened = false; }
};

TEST_F(FootStageBirdFly, ALossRestartsInUnlockModeAndAQuitLeavesTheTipUp) {
    videoReady(false);
    host.step(salontest::framesFor(1.3));  // the board pops up
    host.input().tap(mainButton("unlock/ul1.png"));
    host.step();
    ASSERT_TRUE(reminderRuns());
    EXPECT_EQ(globle_GameId, 2);
    EXPECT_EQ(targetScore, 1500);
    EXPECT_LT(playToResult(host, loseBirdFly), 1500);

    tapWhenWorking(host, "re1.png");
    host.step();
    EXPECT_EQ(host.findFirst<MiniGameResultLayer>(), nullptr);
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_EQ(targetScore, 1500);
    // The restart goes straight into a new game with no pre-game screen, so playToResult, which
    // first looks for the start button, cannot be used for this second loss.
    ASSERT_TRUE(loseBirdFly(host));
    tapWhenWorking(host, "ok1.png");
    ASSERT_NE(host.findFirst<MiniGameResultLayer>(), nullptr);
    tapWhenWorking(host, "quit1.png");
    host.step(salontest::framesFor(0.6) + 1);
    EXPECT_EQ(host.runningScene(), foot->getParent());
    EXPECT_NE(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
    EXPECT_FALSE(storedOnDisk(foottest::kStageOpenedKey));
}

}  // namespace
