/*
 * Opens the tool lock tip over a treatment, presses its buttons at set times and checks what
 * reaches the mini-game globals, the shared service and the treatment as delegate. Play stores the
 * game and its purpose before the game is pushed; the result decides on return whether the tip
 * fades out or stays. The delegate is told only once the fade has ended. Touches reaching the
 * scene beneath show whether the tip still blocks it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/scene/Node.h"
#include "game/salon/LockTipTestSupport.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;

// The tool lock tip on the mini-game way: its table, its pop-up, its fade-out on a won game and
// its close button.
namespace {

constexpr const char* kPlay = "unlock/gf1.png";
// A marker that a tool's game must leave alone: it is stored before the press and has to read the
// same afterwards.
constexpr int kUntouchedLevelIndex = 7;

class ToolTip : public salontest::LockTipTest {
protected:
    // The tool hangs under the treatment before the tip is opened for it, and is kept so that the
    // delegate's target can be compared with it. The clock starts last, so times in the tests
    // count from the opening.
    UI_GoToUnlockToolTipLayer* open(UnlockToolType type, int stageNumber) {
        tool = engine::Node::create();
        treatment->addChild(tool);
        UI_GoToUnlockToolTipLayer* tip = treatment->showToolTip(tool, type, stageNumber);
        startClock();
        return tip;
    }
    // By 0.3 s the pop-up, which ends between 0.2 and 0.21 s, is over and the button has its full
    // size.
    void play(double atSeconds = 0.3) { tapAtTime(atSeconds, mainButton(kPlay)); }

    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::Node* tool = nullptr;
};

TEST_F(ToolTip, TheBoardPopsUpAtOnceOverTheRunningScene) {
    UI_GoToUnlockToolTipLayer* tip = open(kUnlockToolTypeTool, 1);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), host.runningScene());
    EXPECT_EQ(tip->getLocalZOrder(), 130);
    EXPECT_TRUE(boardShows("unlock/h2.png"));
    stepToTime(0.2);
    EXPECT_LT(board()->getScale(), 1.0f);
    stepToTime(0.21);
    EXPECT_EQ(board()->getScale(), 1.0f);
    EXPECT_NEAR(backdropOf(tip)->getOpacity(), 150, 1);
    // A tap near the corner, away from the board, must still be swallowed by the tip. The last
    // test taps the same point after closing, and there it gets through.
    tapAtTime(0.5, Vec2(40, 40));
    EXPECT_EQ(touchesBeneath(), 0u);
}

// What a press on play must store for one tool or clothing item. Stages 1 and 3 share game 1 but
// want targets of 10 and 30; the two rows of stage 4 differ only in type, picture and purpose.
struct ToolGame {
    UnlockToolType type;
    int stageNumber;
    int gameId;
    int target;
    UnlockStateOnPlayMiniGames purpose;
};

void PrintTo(const ToolGame& row, std::ostream* out) {
    *out << (row.type == kUnlockToolTypeCloth ? "clothing item" : "tool") << " of stage " << row.stageNumber;
}

class ToolTipGame : public ToolTip, public testing::WithParamInterface<ToolGame> {};

TEST_P(ToolTipGame, PlayPushesTheTreatmentsGameAndAWonGameFadesTheTipOutToTheDelegate) {
    const ToolGame& row = GetParam();
    shared->setMiniGameLevelIndex(kUntouchedLevelIndex);
    UI_GoToUnlockToolTipLayer* tip = open(row.type, row.stageNumber);
    EXPECT_TRUE(boardShows(row.type == kUnlockToolTypeCloth ? "unlock/h5.png" : "unlock/h2.png"));
    play();
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 1u);
    EXPECT_EQ(globle_GameId, row.gameId);
    EXPECT_EQ(targetScore, row.target);
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), row.purpose);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), kUntouchedLevelIndex);
    EXPECT_TRUE(reminderRuns());

    // Taken before the win is handled, so a key that the tip added to the store or removed from it
    // would show up in the comparison below.
    const std::vector<std::string> keysBefore = host.store()->keys();
    returnFromMiniGame(kMiniGameUnlockTool);
    const uint64_t back = host.frame();
    // The board goes at once while the tip itself stays for its fade, and the result is set back
    // to idle so that it is not handled twice.
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
    // The first step of the fade counts no time, hence the scale of 1. Halfway through the 0.3 s
    // the scale is 0.5 and the opacity 255 / 2, about 128, and the delegate has heard nothing yet.
    host.step();
    EXPECT_EQ(tip->getScale(), 1.0f);
    host.step(salontest::framesFor(0.15));
    EXPECT_NEAR(tip->getScale(), 0.5f, 1e-3);
    EXPECT_NEAR(tip->getOpacity(), 128, 1);
    EXPECT_TRUE(treatment->calls().empty());

    host.step(salontest::framesFor(0.15));
    ASSERT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    // One zero-time frame plus 0.3 s after the return: the call comes on the very frame the fade
    // ends, and the tip is gone by then too.
    EXPECT_EQ(treatment->calls().at(0).frame, back + 1 + salontest::framesFor(0.3));
    EXPECT_EQ(treatment->calls().at(0).target, tool);
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_EQ(host.store()->keys(), keysBefore);
    // Another second shows that the call is not repeated.
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Treatments, ToolTipGame,
                         testing::Values(ToolGame{kUnlockToolTypeTool, 1, 1, 10, kUnlockOnPlayTool},
                                         ToolGame{kUnlockToolTypeTool, 2, 2, 500, kUnlockOnPlayTool},
                                         ToolGame{kUnlockToolTypeTool, 3, 1, 30, kUnlockOnPlayTool},
                                         ToolGame{kUnlockToolTypeTool, 4, 4, 50, kUnlockOnPlayTool},
                                         ToolGame{kUnlockToolTypeCloth, 4, 4, 50, kUnlockOnPlayCloth}));

class ToolTipBadStage : public ToolTip, public testing::WithParamInterface<int> {};

// Stage numbers 0 and 7 have no game. The press must give up before it plays the click, changes a
// global or pushes a scene; a valid press would have set isMiniGamePractice to false.
TEST_P(ToolTipBadStage, PlayForAStageNumberWithoutAGameOnlyLogs) {
    const UnlockStateOnPlayMiniGames purposeBefore = shared->getUnlockStateOnPlayMiniGames();
    open(kUnlockToolTypeCloth, GetParam());
    play();
    host.step(10);
    EXPECT_EQ(host.logs().androidLines("UI_GoToUnlockToolTipLayer").size(), 1u);
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 0u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(globle_GameId, -1);
    EXPECT_TRUE(isMiniGamePractice);
    EXPECT_EQ(targetScore, 0);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), purposeBefore);
    EXPECT_NE(board(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(StageNumbers, ToolTipBadStage, testing::Values(0, 7));

TEST_F(ToolTip, ALostGameLeavesItOfferedAndCloseRemovesItWithoutTellingAnybody) {
    open(kUnlockToolTypeTool, 2);
    play();
    returnFromMiniGame(kMiniGameUnlockQuit);
    host.step(salontest::framesFor(1.0));
    EXPECT_NE(board(), nullptr);

    tapAtTime(3.0, closeButton());
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 2u);
    // A video that completes after the tip was closed must find no listener left, or the treatment
    // would receive an unlock from a tip that no longer exists.
    GameSharedService::getGameInstance()->onVideoCompleted();
    host.step(salontest::framesFor(1.0));
    EXPECT_TRUE(treatment->calls().empty());
    EXPECT_EQ(touchesBeneath(), 0u);
    tapAtTime(5.0, Vec2(40, 40));
    EXPECT_EQ(touchesBeneath(), 1u);
}

}  // namespace
