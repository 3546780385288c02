/*
 * Drives the pause page by taps on a stepped test host and reads the scene stack, the game's own
 * counters and the log afterwards. The first fixture opens the hub, starts a test game and taps
 * the pause button on the game's bar, so a test begins with the page on top of the game it has
 * stopped. From there the page's close, restart and quit buttons are tapped, sometimes while an
 * earlier tap is still waiting to take effect. The second fixture skips the hub and pushes a game
 * straight from the registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"

using engine::Vec2;
using minigametest::HubView;
using testsupport::TestMiniGame;

// The pause page over a running game: what the pause button does, and the stacks close,
// restart and quit leave behind.
namespace {

class Pause : public minigametest::GameSceneTest {
protected:
    // [T, hub, game] with the game playing.
    HubView hubAndGame() {
        HubView hub = openHub();
        startGame(5, withGate(TestMiniGame::fishingRow(), MiniGameStartGate::kNone));
        host.step();
        return hub;
    }
    void pause() { tap(minigametest::centreOf(bar()->getPauseButton())); }
    MiniGamePause* page() const { return host.findFirst<MiniGamePause>(); }
};

TEST_F(Pause, TheButtonStopsTheEffectsPlaysItsSoundPushesThePageAndFreezesTheGame) {
    hubAndGame();
    TestMiniGame* playing = game();
    playing->setScore(30);
    playing->runAction(engine::MoveBy::create(10.0f, Vec2(100, 0)));
    host.step();
    // Read before the tap, so the equality below also shows that the pausing tap adds no frame to
    // the game's count.
    const int elapsed = playing->getElapsedFrames();
    pause();
    const std::vector<engine::AudioCall>& calls = coretest::sounds().calls();
    // Guards the reads from the end: size() - 2 is unsigned and would wrap round with fewer than
    // two calls.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, engine::AudioCallKind::StopAllEffects);
    EXPECT_EQ(calls.back().file, "button.wav");
    // The game is not taken off: it stays at index 2 beneath the page, where its bar is looked up
    // next.
    ASSERT_EQ(host.sceneStack().size(), 4u);
    EXPECT_NE(page(), nullptr);
    MiniGameCommomBgLayer* gameBar =
        testsupport::NodeFinder::allOfType<MiniGameCommomBgLayer>(host.sceneStack().at(2)).at(0);
    EXPECT_TRUE(gameBar->getIsPaused());
    EXPECT_EQ(playing->getElapsedFrames(), elapsed);
    const Vec2 position = playing->getPosition();
    // At 60 frames a second, 300 steps are 5 seconds, in which the running 10 second move would
    // have carried the game 50 of its 100 points.
    host.step(300);
    EXPECT_EQ(playing->getElapsedFrames(), elapsed);
    EXPECT_EQ(playing->getScore(), 30);
    EXPECT_EQ(playing->getPosition(), position);
}

TEST_F(Pause, CloseTwicePopsOnceThirtyFramesAfterTheFirstTapAndTheGameGoesOn) {
    hubAndGame();
    TestMiniGame* playing = game();
    pause();
    const int elapsed = playing->getElapsedFrames();
    tapButtonInFrame(host.frame() + 5, "x1.png");
    const uint64_t closed = host.frame();
    host.step(3);
    tap(buttonCentre("x1.png"));
    // With the first tap seen at frame 100, four scenes still stand at 130 and three at 131.
    stepTo(closed + 30);
    EXPECT_EQ(host.sceneStack().size(), 4u);
    host.step();
    EXPECT_EQ(host.sceneStack().size(), 3u);
    EXPECT_EQ(host.runningScene(), host.sceneStack().at(2));
    // The step that pops the page does not update the game; its count moves on with the following
    // step.
    EXPECT_EQ(playing->getElapsedFrames(), elapsed);
    host.step();
    EXPECT_EQ(playing->getElapsedFrames(), elapsed + 1);
    // Runs past the second tap's own 30 frames, so a second pop, which would leave only two
    // scenes, would show here.
    host.step(60);
    EXPECT_EQ(host.sceneStack().size(), 3u);
}

TEST_F(Pause, RestartAfterCloseReplacesTheGameAndTheCloseNeverComes) {
    HubView hub = hubAndGame();
    TestMiniGame* first = game();
    pause();
    tap(buttonCentre("x1.png"));
    host.step(11);
    tap(buttonCentre("re1.png"));
    // Runs past the frame where the close was due. If that pop still came, it would take off the
    // new game and leave two scenes.
    host.step(40);
    ASSERT_EQ(host.sceneStack().size(), 3u);
    EXPECT_EQ(host.sceneStack().at(1), hub.scene);
    EXPECT_NE(game(), nullptr);
    EXPECT_NE(game(), first);
    EXPECT_EQ(TestMiniGame::liveCount(), 1);
}

TEST_F(Pause, QuitInPracticeLeavesAFreshHubAndDestroysTheOldHubAndGame) {
    HubView hub = hubAndGame();
    engine::Node* oldHub = hub.scene;
    pause();
    tap(buttonCentre("quit1.png"));
    host.step();
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_NE(host.runningScene(), oldHub);
    HubView fresh(host.runningScene());
    ASSERT_NE(fresh.page(), nullptr);
    host.step();
    EXPECT_EQ(fresh.grid()->getContentOffset(), Vec2(0, -864));
    EXPECT_EQ(TestMiniGame::liveCount(), 0);
    // The bottom scene holds no hub page, so the new hub stands above it and has not taken its
    // place.
    EXPECT_EQ(testsupport::NodeFinder::allOfType<MiniGameMainPage>(host.sceneStack().at(0)).size(), 0u);
}

// The game starts with practice off and a target of 500, and no hub lies beneath it. Restart has
// to hand both values to the game it builds, and quit has to land on the bottom scene.
TEST_F(Pause, InSalonModeQuitReturnsToTheTreatmentUntouchedAndRestartKeepsTheMode) {
    startGame(2, withGate(TestMiniGame::birdFlyRow(), MiniGameStartGate::kNone), false, 500);
    host.step();
    pause();
    tap(buttonCentre("re1.png"));
    host.step();
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_FALSE(game()->seenPractice());
    EXPECT_EQ(game()->seenTarget(), 500);
    miniGameUnlockState = kMiniGameUnlockQuit;
    host.step();
    pause();
    tap(buttonCentre("quit1.png"));
    host.step();
    ASSERT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(host.runningScene()->getChildren().empty(), false);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
}

TEST_F(Pause, ARestartWithNoGameLogsOneLineAndKeepsThePage) {
    hubAndGame();
    pause();
    MiniGameRegistry::setFactory(5, nullptr);
    // Cleared so that the count of 1 covers the restart alone.
    host.logs().clear();
    engine::Scene* pageScene = host.runningScene();
    tap(buttonCentre("re1.png"));
    host.step();
    EXPECT_EQ(host.logs().linesContaining("no game registered under id 5").size(), 1u);
    EXPECT_EQ(host.runningScene(), pageScene);
    EXPECT_EQ(host.sceneStack().size(), 4u);
}

// The stretched pause button is hit at its on-screen centre on a large frame.
class PauseOnLargeFrame : public roadtest::RoadTest {};

TEST_F(PauseOnLargeFrame, ATapAtTheStretchedButtonsCentrePauses) {
    launch(engine::Size(1536, 2048));
    TestMiniGame::installUnder(4, TestMiniGame::breakOutRow());
    // Both globals are set before the queued callback runs, because the game is built inside it.
    globle_GameId = 4;
    isMiniGamePractice = true;
    host.director()->queueInputEvent(
        [this] { host.director()->pushScene(MiniGameRegistry::createScene(4)); });
    host.step(2);
    auto* gameBar = host.findFirst<MiniGameCommomBgLayer>();
    ASSERT_NE(gameBar, nullptr);
    tap(gameBar->getPauseButton());
    EXPECT_NE(host.findFirst<MiniGamePause>(), nullptr);
}

}  // namespace
