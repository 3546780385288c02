#include <gtest/gtest.h>

#include <string>

#include "core/GameSharedService.h"
#include "e2e/ThreeGamesPlayer.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "game/treatments/LegPlayer.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using minigametest::HubView;

// Jump the ladder, jump and find the odd picture played by a scripted player: from the title's
// hub in practice, won and lost, and for a tool tip's unlock.
namespace {

enum class Game { kLadder, kJump, kFindDiff };

// The id is the game's cell in the hub, and win picks both the way it is played and the side of
// the goal its score must fall on.
struct PracticeCase {
    Game game;
    int id;
    bool win;
};

std::string nameOf(Game game) {
    return game == Game::kLadder ? "Ladder" : (game == Game::kJump ? "Jump" : "FindDiff");
}

class ThreeGamesPractice : public roadtest::RoadTest, public testing::WithParamInterface<PracticeCase> {
protected:
    // The player taps through the fixture's own tap(), so its touches take the same path as the
    // test's.
    roadtest::ThreeGamesPlayer player{host, [this](const Vec2& point) { tap(point); }};
    static std::string common(const std::string& file) { return minigametest::common(file); }
    // The hub's targets.
    static int goalOf(Game game) { return game == Game::kLadder ? 80 : (game == Game::kJump ? 10000 : 40); }

    void play(Game game, bool win) {
        switch (game) {
            case Game::kLadder:
                // Played to 0, the ladder can still end with points: the unlock test below expects
                // 4. A loss means staying under the goal, not scoring nothing.
                player.playLadder(win ? goalOf(game) : 0);
                break;
            case Game::kJump:
                player.playJump(win, goalOf(game));
                break;
            case Game::kFindDiff:
                // The argument is not the score: 20 has to bring at least the goal of 40, and 3
                // has to stay below it.
                player.playFindDiff(win ? 20 : 3);
                break;
        }
    }
};

TEST_P(ThreeGamesPractice, FromTheHubThroughAGameAndItsResultBackToTheHub) {
    const PracticeCase& c = GetParam();
    launch();
    host.step(60);
    tap(buttonShowing("common/pt_play4.png"));
    host.step();
    HubView hub(host.runningScene());
    ASSERT_NE(hub.cell(c.id), nullptr);
    tap(roadtest::worldCentre(hub.cell(c.id)));
    ASSERT_NE(find<MiniGameReminder>(), nullptr);
    // Queued ahead of the start tap, so that the build is waiting when the game opens.
    if (c.game == Game::kJump)
        roadtest::ThreeGamesPlayer::queueJumpBuild(c.win);
    tap(roadtest::worldCentre(host.findByPicture(common("start.png")).at(0)));
    // A fatal failure inside a helper leaves just that helper. The wrapper stops the test too,
    // instead of letting it look for an OK button that may not be there.
    ASSERT_NO_FATAL_FAILURE(play(c.game, c.win));
    host.step(5);
    tapButton(common("ok1.png"));
    host.step(2);
    auto* result = find<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    // One comparison covers both outcomes: a win needs 80 or more on the ladder, while a loss at
    // 80 would fail as surely as a win at 79.
    EXPECT_EQ(result->getScore() >= goalOf(c.game), c.win) << result->getScore();
    // Holds because no better score comes before this one in the test.
    EXPECT_EQ(result->getHighScore(), result->getScore());
    host.step(40);
    tapButton(common("done1.png"));
    host.step(2);
    EXPECT_EQ(host.runningScene(), hub.scene);
    // The hub is back on top with one scene beneath it, so neither the reminder, the game nor the
    // result is left on the stack.
    EXPECT_EQ(host.sceneStack().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeGames, ThreeGamesPractice,
    testing::Values(PracticeCase{Game::kLadder, 1, true}, PracticeCase{Game::kLadder, 1, false},
                    PracticeCase{Game::kJump, 3, true}, PracticeCase{Game::kJump, 3, false},
                    PracticeCase{Game::kFindDiff, 6, true}, PracticeCase{Game::kFindDiff, 6, false}),
    [](const testing::TestParamInfo<PracticeCase>& info) {
        // Game and outcome together are unique over the six cases, as gtest requires of names, for
        // instance LadderWon and LadderLost.
        return nameOf(info.param.game) + (info.param.win ? "Won" : "Lost");
    });

// Unlock mode over the treatment stand-in with a tool tip open on it, the game started as the
// tip's play button starts one.
class ThreeGamesUnlock : public minigametest::MiniGameTest {
protected:
    roadtest::ThreeGamesPlayer player{host, [this](const Vec2& point) { tap(point); }};

    // The tip on a tool, then game `id` chosen with `goal` as the tip's play button would.
    void openTipAndStart(int id, int goal, bool scriptJump = false, bool dense = false) {
        tool = engine::Node::create();
        treatment->addChild(tool);
        treatment->showToolTip(tool, kUnlockToolTypeTool, 1);
        host.step(40);
        // The id, mode, target and unlock purpose are all in place before the reminder is pushed,
        // because the game is started from there.
        globle_GameId = id;
        isMiniGamePractice = false;
        targetScore = goal;
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
        pushInInput([id] { return MiniGameReminder::scene(id); });
        host.step(40);
        // Just the jump tests ask for a scripted build; dense is used for the jump that reaches
        // its target and not for the one that falls short.
        if (scriptJump)
            roadtest::ThreeGamesPlayer::queueJumpBuild(dense);
        tap(startButton());
    }
    // Taps OK and returns the salon result, or null if none opened, so callers assert on it. at(0)
    // throws when the button isn't showing, which gtest reports as a failure of the test.
    MiniGameResultLayer* toResult() {
        host.step(5);
        tap(minigametest::centreOf(host.findByPicture(minigametest::common("ok1.png")).at(0)));
        host.step(2);
        return host.findFirst<MiniGameResultLayer>();
    }
    // Waits before the tap for the result to be ready and runs two seconds after it, so that the
    // treatment is back and has dealt with the outcome when the caller checks.
    void press(const std::string& picture) {
        host.step(40);
        tap(minigametest::centreOf(host.findByPicture(minigametest::common(picture)).at(0)));
        host.step(salontest::framesFor(2.0));
    }

    engine::Node* tool = nullptr;
};

TEST_F(ThreeGamesUnlock, AWonLadderOpensTheTool) {
    openTipAndStart(1, 10);
    ASSERT_NO_FATAL_FAILURE(player.playLadder(10));
    MiniGameResultLayer* result = toResult();
    ASSERT_NE(result, nullptr);
    EXPECT_GE(result->getScore(), 10);
    press("done1.png");
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

TEST_F(ThreeGamesUnlock, ALostLadderQuitsAndARestartPlaysItAgainInUnlockMode) {
    openTipAndStart(1, 10);
    ASSERT_NO_FATAL_FAILURE(player.playLadder(0));
    MiniGameResultLayer* result = toResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 4);
    // Done by hand and not with press(), whose two seconds of frames would let the new game run on
    // before the player takes over.
    host.step(40);
    tap(minigametest::centreOf(host.findByPicture(minigametest::common("re1.png")).at(0)));
    host.step(2);
    ASSERT_NE(host.findFirst<MiniGameJumpLadderScene>(), nullptr);
    EXPECT_FALSE(isMiniGamePractice);
    ASSERT_NO_FATAL_FAILURE(player.playLadder(0));
    ASSERT_NE(toResult(), nullptr);
    press("quit1.png");
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 0u);
    EXPECT_NE(board(), nullptr);
}

TEST_F(ThreeGamesUnlock, AJumpToTheTargetOpensTheToolOnce) {
    openTipAndStart(3, 10000, true, true);
    ASSERT_NO_FATAL_FAILURE(player.playJump(true, 10000));
    MiniGameResultLayer* result = toResult();
    ASSERT_NE(result, nullptr);
    EXPECT_GE(result->getScore(), 10000);
    press("done1.png");
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
}

TEST_F(ThreeGamesUnlock, AJumpBelowTheTargetQuits) {
    openTipAndStart(3, 10000, true, false);
    ASSERT_NO_FATAL_FAILURE(player.playJump(false, 10000));
    MiniGameResultLayer* result = toResult();
    ASSERT_NE(result, nullptr);
    // The exact score pins down the scripted build and the player's moves; a change to either
    // shows up here.
    EXPECT_EQ(result->getScore(), 1354);
    press("quit1.png");
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 0u);
    EXPECT_NE(board(), nullptr);
}

TEST_F(ThreeGamesUnlock, FindingTheOddPictureToTheTargetOpensTheToolOnceAndFallingShortQuits) {
    openTipAndStart(6, 20);
    ASSERT_NO_FATAL_FAILURE(player.playFindDiff(10));
    ASSERT_NE(toResult(), nullptr);
    press("done1.png");
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);

    openTipAndStart(6, 20);
    ASSERT_NO_FATAL_FAILURE(player.playFindDiff(2));
    ASSERT_NE(toResult(), nullptr);
    press("quit1.png");
    // The count runs on from the first round, so it must still be 1: the lost game adds no second
    // unlock.
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

// The leg scene's lotion tip, with no video cached, starts jump the ladder for its unlock.
class LadderFromTheLegScene : public roadtest::RoadTest {
protected:
    roadtest::ThreeGamesPlayer player{host, [this](const Vec2& point) { tap(point); }};

    // The title to the leg scene, played up to the lotion, the lotion's tip open.
    GR_LegScene* openLotionTip() {
        launch();
        host.step(60);
        tapButton("ui_start_1.png");
        tapButton("body1_xuanguan1.png");
        tapButton("ui_tsjm_button_3.png");
        host.stepUntil([this] { return find<GR_LegScene>() != nullptr; }, 60);
        GR_LegScene* leg = find<GR_LegScene>();
        legtest::LegPlayer legPlayer(host, leg);
        legPlayer.playToTheLotion();
        tap(legPlayer.lockedLotionPoint());
        host.step(20);
        return leg;
    }
    void startFromTip() {
        tapButton("unlock/gf1.png");
        host.step(40);
        // Here the tip's button has to choose game 1, the target of 10 and unlock mode; the test
        // only reads them.
        EXPECT_EQ(globle_GameId, 1);
        EXPECT_EQ(targetScore, 10);
        EXPECT_FALSE(isMiniGamePractice);
        tap(roadtest::worldCentre(host.findByPicture(minigametest::common("start.png")).at(0)));
    }
    void toResult() {
        host.step(5);
        tapButton(minigametest::common("ok1.png"));
        // Long enough to take in the wait that press() makes in the other fixture, so the result's
        // buttons can be tapped at once.
        host.step(42);
    }
};

TEST_F(LadderFromTheLegScene, AWinOpensTheLotion) {
    GR_LegScene* leg = openLotionTip();
    ASSERT_NE(leg, nullptr);
    ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    startFromTip();
    ASSERT_NO_FATAL_FAILURE(player.playLadder(10));
    toResult();
    // The leg scene takes the reported unlock as it shows again.
    tapButton(minigametest::common("done1.png"));
    // The unlock is taken up some frames after the tap, so this waits up to 120 frames for the
    // lotion to accept touches.
    ASSERT_TRUE(host.stepUntil([&] { return leg->lotionTool->isTouchEnabled(); }, 120));
    EXPECT_EQ(leg->lotionTool->getChildByTag(2050), nullptr);
}

TEST_F(LadderFromTheLegScene, ALossQuitsWithTheTipOpenAndARestartReplaysForTheUnlock) {
    GR_LegScene* leg = openLotionTip();
    ASSERT_NE(leg, nullptr);
    startFromTip();
    ASSERT_NO_FATAL_FAILURE(player.playLadder(0));
    toResult();
    tapButton(minigametest::common("re1.png"));
    host.step(2);
    ASSERT_NE(find<MiniGameJumpLadderScene>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(player.playLadder(0));
    toResult();
    tapButton(minigametest::common("quit1.png"));
    // Checked before any further step, as the leg scene may take the state once it shows again.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    host.step(60);
    // The leg scene may be a child of the running scene or be that scene itself; both are
    // accepted.
    EXPECT_EQ(host.runningScene(), leg->getParent() ? leg->getParent() : leg);
    EXPECT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled());
}

}  // namespace
