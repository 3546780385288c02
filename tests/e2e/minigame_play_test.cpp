/*
 * Runs two GoogleTest fixtures that press buttons found by their picture and compare scores,
 * scenes, saved values and callbacks. PracticePlay enters a game through the hub and counts frames
 * from the OK tap. SalonPlay starts from a lock tip of the treatment and shares targetScore and
 * miniGameUnlockState with the framework. TestMiniGame is set up through static calls, made before
 * the game that is to use them is created. The long waits have a frame limit, so a game that hangs
 * fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using minigametest::common;
using minigametest::HubView;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// A scripted player plays the test game on the real framework: from the title through a
// count-down game, its result and a second run back to the title; and from the salon's real lock
// tips through the salon result to the stage key on disk and the tool opened.
namespace {

// The numbers come back in the order NodeFinder meets the labels, and Run::shown relies on that
// order: score first, best second.
std::vector<std::string> shownNumbers(engine::Node* popUp) {
    std::vector<std::string> shown;
    for (auto* label : NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp))
        shown.push_back(minigametest::digitsOf(label));
    return shown;
}

class PracticePlay : public roadtest::RoadTest {
protected:
    // The settings are static and outlive a test, so they are reset here to keep them from
    // reaching the next one.
    void TearDown() override { TestMiniGame::resetSettings(); }
    void tapCommon(const std::string& picture) { tapButton(common(picture)); }
    // Plays one run of game 5 with `taps` scoring taps, to its result pop-up; returns its frame.
    uint64_t playRun(HubView& hub, int taps) {
        tap(roadtest::worldCentre(hub.cell(5)));
        TestMiniGame* game = minigametest::startShownGame(host);
        EXPECT_NE(game, nullptr);
        if (!game)
            return 0;
        for (int i = 0; i < 5; ++i) {
            host.step(30);
            tap(Vec2(320, 400));
        }
        EXPECT_EQ(game->getScore(), 0) << "taps during the count-down score nothing";
        host.stepUntil([game] { return game->getGameState() == 0; }, 300);
        for (int i = 0; i < taps; ++i)
            tap(Vec2(320, 400));
        EXPECT_TRUE(host.stepUntil([this] { return find<MiniGameGameOver>() != nullptr; }, 2800));
        host.step(20);
        tapCommon("ok1.png");
        return host.frame();
    }
};

TEST_F(PracticePlay, FromTheTitleThroughACountDownGameTwiceAndBack) {
    TestMiniGame::installUnder(5, TestMiniGame::fishingRow());
    launch();
    engine::Scene* title = host.runningScene();
    host.step(60);
    tap(buttonShowing("common/pt_play4.png"));
    host.step();
    HubView hub(host.runningScene());
    ASSERT_NE(hub.grid(), nullptr);

    struct Run {
        int taps;
        bool passed;
        std::vector<std::string> shown;  // score, best
    };
    // A tap scores 10. Eight taps give 80, which passes and becomes the best; one tap gives 10,
    // which fails and leaves the best at 80. The order matters, because the second row expects the
    // best left by the first.
    const Run runs[] = {{8, true, {"80", "80"}}, {1, false, {"10", "80"}}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.taps);
        const uint64_t o = playRun(hub, run.taps);
        auto* result = find<MiniGameResult>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->isPassed(), run.passed);
        EXPECT_EQ(shownNumbers(result), run.shown);
        // Reading from disk again shows that the best was really written, and in the second run
        // that a 10 does not replace the 80.
        host.store()->reloadFromDisk();
        EXPECT_EQ(host.store()->getIntegerForKey("GAME_FISHING_HIGHSCORE"), 80);
        // Steps to 32 frames after the OK tap, whatever was used up since: if OK fell on frame
        // 1000 and the host is at 1001, it steps 31.
        host.step(static_cast<int>(o + 32 - host.frame()));
        tapCommon("done1.png");
        host.step();
        EXPECT_EQ(host.runningScene(), hub.scene);
    }
    tap(roadtest::worldCentre(hub.close()));
    host.step(36);
    EXPECT_EQ(host.runningScene(), title);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_TRUE(roadtest::failedPictures().empty());
}

class SalonPlay : public minigametest::GameSceneTest {
protected:
    // Waits for the game over, presses OK and steps to where the result's buttons work.
    void toWorkingResult() {
        ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<MiniGameGameOver>() != nullptr; }, 1300));
        host.step(20);
        const uint64_t o = pressOk();
        stepTo(o + 33);
    }
};

TEST_F(SalonPlay, AStageGameWonAtItsTargetStoresTheKeyAndOpensTheTip) {
    TestMiniGame::installUnder(4, TestMiniGame::breakOutRow());
    TestMiniGame::setPlayFrames(120);
    treatment->showStageTip(3);
    startClock();
    tapAtTime(1.3, mainButton("unlock/ul1.png"));
    host.step(40);
    TestMiniGame* played = minigametest::startShownGame(host);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->seenGameId(), 4);
    // Four taps at 10 points make exactly 40, so a score equal to the target must count as a win.
    targetScore = 40;
    for (int i = 0; i < 4; ++i)
        tap(Vec2(320, 400));
    toWorkingResult();
    EXPECT_TRUE(shows(common("success.png")));
    tap(buttonCentre("done1.png"));
    host.step();
    EXPECT_EQ(host.sceneStack().size(), 1u);
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_1_MINI_1"));
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
}

TEST_F(SalonPlay, AToolGameWithAPauseALossAQuitAndARestartedWinOpensTheTool) {
    TestMiniGame::installUnder(2, TestMiniGame::birdFlyRow());
    // One scoring tap gives 499 against a target of 500, so the first game loses by a single
    // point.
    TestMiniGame::setPointsPerTap(499);
    engine::Node* tool = engine::Node::create();
    treatment->addChild(tool);
    treatment->showToolTip(tool, kUnlockToolTypeTool, 2);
    startClock();
    tapAtTime(0.3, mainButton("unlock/gf1.png"));
    host.step(40);
    TestMiniGame* played = minigametest::startShownGame(host);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->seenTarget(), 500);
    tap(Vec2(320, 400));  // the gate
    tap(Vec2(320, 400));
    host.step(600);
    // The count is taken before the pause and compared 30 frames after its close button is tapped,
    // so neither the pause nor the moment after it may use up play time.
    const int elapsed = played->getElapsedFrames();
    tap(minigametest::centreOf(bar()->getPauseButton()));
    ASSERT_NE(host.findFirst<MiniGamePause>(), nullptr);
    tap(buttonCentre("x1.png"));
    host.step(30);
    EXPECT_EQ(host.findFirst<MiniGamePause>(), nullptr);
    EXPECT_EQ(played->getElapsedFrames(), elapsed);
    toWorkingResult();
    EXPECT_TRUE(shows(common("failed.png")));
    tap(buttonCentre("quit1.png"));
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    EXPECT_NE(board(), nullptr) << "the tip stays offered";

    startClock();
    tapAtTime(0.1, mainButton("unlock/gf1.png"));
    host.step(40);
    played = minigametest::startShownGame(host);
    ASSERT_NE(played, nullptr);
    tap(Vec2(320, 400));
    tap(Vec2(320, 400));
    toWorkingResult();
    // Changed before the restart creates its game, so that the new game uses it: one tap now gives
    // 500 and meets the target.
    TestMiniGame::setPointsPerTap(500);
    tap(buttonCentre("re1.png"));
    host.step();
    // The restart makes a new game object, so it is fetched again; from here on played serves for
    // the address comparison alone.
    TestMiniGame* again = game();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, played);
    EXPECT_FALSE(again->seenPractice());
    tap(Vec2(320, 400));
    tap(Vec2(320, 400));
    toWorkingResult();
    EXPECT_TRUE(shows(common("success.png")));
    tap(buttonCentre("done1.png"));
    EXPECT_EQ(host.sceneStack().size(), 1u);
    host.step(salontest::framesFor(2.0));
    ASSERT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    for (const auto& call : treatment->calls()) {
        if (call.operation == "unlockToolSucceeded") {
            EXPECT_EQ(call.target, tool);
        }
    }
}

}  // namespace
