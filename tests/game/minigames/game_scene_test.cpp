/*
 * Drives a small test game, configured by a row, through the stages shared by the mini games and
 * checks them frame by frame. A start gate holds play back, then the game's frame count feeds the
 * seconds on the top bar, and the end puts a game over on an overlay node whose OK hands over to
 * the result. Most expectations are tied to exact frames counted from a recorded start, so the
 * order of steps and taps matters: a tap advances the game by a frame as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTapLayer.h"

using engine::Vec2;
using minigametest::common;
using minigametest::digitsOf;
using minigametest::effectsPlayed;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// A game's life on the contract: the start gates, the clock on the top bar and the game over.
namespace {

class GameScene : public minigametest::GameSceneTest {
protected:
    // Gives the first sprite under the count-down layer, or null once the layer has gone or holds
    // none.
    engine::Sprite* countDownPicture() const {
        auto* layer = host.findFirst<MiniGameCountDownLayer>();
        if (!layer)
            return nullptr;
        std::vector<engine::Sprite*> sprites = NodeFinder::allOfType<engine::Sprite>(layer);
        return sprites.empty() ? nullptr : sprites.front();
    }
    // An empty name stands for no picture, so a comparison after the count-down has gone fails
    // instead of dereferencing null.
    std::string countDownShows() const {
        engine::Sprite* picture = countDownPicture();
        return picture ? picture->getTextureName() : "";
    }
    Vec2 pauseButton() const { return minigametest::centreOf(bar()->getPauseButton()); }
};

TEST_F(GameScene, TheCountDownShowsItsPicturesAndSoundsOnTheSecondAndStartsPlayAtTheFifth) {
    // Frame numbers below are offsets from this one, the frame at which the start returned.
    const uint64_t s = startGame(5, TestMiniGame::fishingRow());
    EXPECT_EQ(effectsPlayed("Common_countdown.mp3"), 1u);
    EXPECT_EQ(game()->getGameState(), -1);
    struct Step {
        uint64_t frame;
        const char* picture;
        // Both sound counts are totals since the start, not sounds per step, which is why they
        // never fall from one row to the next.
        std::size_t numberSounds;
        std::size_t goSounds;
    };
    // Each picture lasts 60 frames. The rows at 60 and 61 stand on either side of the first
    // change, and the one at 240 shows that GO is still up and play has not begun just before the
    // end.
    const Step steps[] = {{s + 60, "daojishi_3.png", 1, 0},
                          {s + 61, "daojishi_2.png", 2, 0},
                          {s + 121, "daojishi_1.png", 3, 0},
                          {s + 181, "GO.png", 3, 1},
                          {s + 240, "GO.png", 3, 1}};
    const engine::Size firstSize = countDownPicture()->getContentSize();
    for (const Step& step : steps) {
        stepTo(step.frame);
        // Taps on the game and on the pause button reach nothing.
        tap(step.frame == s + 121 ? pauseButton() : Vec2(320, 480));
        EXPECT_EQ(countDownShows(), common(step.picture)) << step.frame - s;
        EXPECT_EQ(countDownPicture()->getContentSize(), firstSize);
        EXPECT_EQ(effectsPlayed("Common_countdown.mp3"), step.numberSounds) << step.frame - s;
        EXPECT_EQ(effectsPlayed("Common_countdown_go.mp3"), step.goSounds) << step.frame - s;
        EXPECT_EQ(game()->goStartCount(), 0);
        EXPECT_EQ(barSeconds(), "45");
    }
    // None of the five taps scored, and the one on the pause button opened no pause.
    EXPECT_EQ(game()->getScore(), 0);
    EXPECT_EQ(host.findFirst<MiniGamePause>(), nullptr);
    host.step();
    EXPECT_EQ(game()->goStartCount(), 1);
    // After the count-down, the first play update comes in the same frame as the start. The tap
    // gate differs: there it comes one frame later.
    EXPECT_EQ(game()->playUpdateCount(), 1);
    EXPECT_EQ(host.findFirst<MiniGameCountDownLayer>(), nullptr);
}

TEST_F(GameScene, StartGatesWithoutADelegateRemoveThemselvesAndStartNothing) {
    startGame(4, TestMiniGame::breakOutRow());
    engine::Scene* running = host.runningScene();
    // The gates are added from a queued event, so they enter the scene inside the next step, while
    // that scene is still the running one.
    host.director()->queueInputEvent([running] {
        running->addChild(MiniGameCountDownLayer::scene(nullptr), 10);
        running->addChild(MiniGameTapLayer::scene(nullptr), 10);
    });
    host.step();
    tap({320, 480});
    EXPECT_EQ(host.findFirst<MiniGameTapLayer>(), nullptr);
    // 240 frames cover the four pictures of 60 frames each, after which the count-down takes
    // itself away.
    host.step(240);
    EXPECT_EQ(host.findFirst<MiniGameCountDownLayer>(), nullptr);
    EXPECT_EQ(game()->goStartCount(), 0);
}

// The clock is 45 * 60 = 2700 frames, and the bar shows the frames left / 60, cut to whole
// seconds. One frame in, 2699 left already shows 44. At 2640, 60 left shows 1; at 2641, 59 left
// shows 0.
TEST_F(GameScene, TheClockShowsTruncatedSecondsTicksElevenTimesAndEndsOnItsLastFrame) {
    startGame(5, withGate(TestMiniGame::fishingRow(), MiniGameStartGate::kNone));
    host.step();
    EXPECT_EQ(game()->getElapsedFrames(), 1);
    EXPECT_EQ(barSeconds(), "44");
    std::size_t firstTickAt = 0;
    // Stops one frame short of the end, so the absence of a game over can be checked before the
    // last frame brings it.
    while (game()->getElapsedFrames() < 2699) {
        host.step();
        // The zero test keeps the first frame found; without it, later frames with the count still
        // at 1 would overwrite it.
        if (firstTickAt == 0 && effectsPlayed("counter.mp3") == 1)
            firstTickAt = static_cast<std::size_t>(game()->getElapsedFrames());
        if (game()->getElapsedFrames() == 2640) {
            EXPECT_EQ(barSeconds(), "1");
        }
        if (game()->getElapsedFrames() == 2641) {
            EXPECT_EQ(barSeconds(), "0");
        }
    }
    // At frame 2041, 659 are left, which is the first time the bar shows 10. The seconds 10 down
    // to 0 then give the eleven ticks.
    EXPECT_EQ(firstTickAt, 2041u);
    EXPECT_EQ(host.findFirst<MiniGameGameOver>(), nullptr);
    host.step();
    EXPECT_EQ(game()->getElapsedFrames(), 2700);
    EXPECT_NE(game()->getGameState(), 0);
    ASSERT_NE(host.findFirst<MiniGameGameOver>(), nullptr);
    EXPECT_EQ(host.findFirst<MiniGameGameOver>()->getParent()->getLocalZOrder(), 10);
    // Runs on past the end to show that the frame count stands still and no twelfth tick follows.
    host.step(30);
    EXPECT_EQ(effectsPlayed("counter.mp3"), 11u);
    EXPECT_EQ(game()->getElapsedFrames(), 2700);
}

TEST_F(GameScene, TheBarTicksOnlyBelowItsLowestTickAndDrawsNoNegativeValues) {
    startGame(4, TestMiniGame::breakOutRow());
    MiniGameCommomBgLayer* clocked = MiniGameCommomBgLayer::creatUILayer(true, 45);
    host.runningScene()->addChild(clocked, 20);
    auto showAndStep = [&](int seconds, int score) {
        clocked->getScoreAndTimer(seconds, score);
        host.step();
    };
    showAndStep(8, 5);
    // Counted after the first call has set the lowest value to 8, so whatever that call played is
    // left out of the comparison.
    const std::size_t ticks = effectsPlayed("counter.mp3");
    // 11, 10 and 9 lie above the lowest value and 8 only equals it, so none of them ticks. The 7
    // after them does.
    for (int seconds : {11, 10, 9, 8})
        showAndStep(seconds, 5);
    EXPECT_EQ(effectsPlayed("counter.mp3"), ticks);
    showAndStep(7, 6);
    EXPECT_EQ(effectsPlayed("counter.mp3"), ticks + 1);
    // Negative values leave the labels as they were, at 7 and 6.
    showAndStep(-1, -1);
    EXPECT_EQ(digitsOf(clocked->getTimerLabel()), "7");
    EXPECT_EQ(digitsOf(clocked->getScoreLabel()), "6");
    // Without a clock: no clock picture and no seconds.
    EXPECT_EQ(bar()->getTimerLabel(), nullptr);
    EXPECT_TRUE(NodeFinder::byPicture(bar(), common("clock.png")).empty());
}

TEST_F(GameScene, SecondsSetAtOnceShowFromTheFirstFrame) {
    MiniGameRow whackRow{
        9, common("gamebg.png"), 0, 4, true, 60, 45, MiniGameStartGate::kCountDown, "GAME_FOUR_HIGHSCORE"};
    startGame(9, whackRow);
    host.step();
    // The count-down is still up after this one frame, yet the bar already has its seconds.
    EXPECT_EQ(barSeconds(), "45");
    EXPECT_EQ(game()->getLocalZOrder(), 4);
    EXPECT_EQ(bar()->getLocalZOrder(), 3);
}

TEST_F(GameScene, TheBarLiesAtItsDistancesFromTheTopEdgeAndShowsTheTargetOnlyInUnlockMode) {
    startGame(5, TestMiniGame::fishingRow());
    const float top = 960.0f;
    auto box = [this](const char* picture) {
        // at(0) throws when the picture is absent, so a missing part fails the test instead of
        // reading past an empty list. The bar is looked up on each call.
        return minigametest::worldBox(NodeFinder::byPicture(bar(), common(picture)).at(0));
    };
    EXPECT_FLOAT_EQ(box("ui_ad.png").getMaxY(), top);
    EXPECT_FLOAT_EQ(box("gamebar1.png").getMaxY(), top - 100);
    EXPECT_FLOAT_EQ(box("clock.png").getMidY(), top - 147);
    EXPECT_FLOAT_EQ(box("sc.png").getMidY(), top - 147);
    // The labels are measured at their own origin, the pictures by their world boxes, so 167 and
    // 147 are not the same kind of distance.
    EXPECT_FLOAT_EQ(bar()->getTimerLabel()->convertToWorldSpace(Vec2::ZERO).y, top - 167);
    EXPECT_FLOAT_EQ(bar()->getScoreLabel()->convertToWorldSpace(Vec2::ZERO).y, top - 167);
    EXPECT_TRUE(NodeFinder::byPicture(bar(), common("targetbar.png")).empty());

    // The same game again in unlock mode, with 46 as the target to show.
    startGame(5, TestMiniGame::fishingRow(), false, 46);
    std::vector<engine::Sprite*> targetBar = NodeFinder::byPicture(bar(), common("targetbar.png"));
    ASSERT_EQ(targetBar.size(), 1u);
    EXPECT_EQ(targetBar[0]->getOpacity(), 200);
    EXPECT_EQ(digitsOf(bar()->getTargetLabel()), "46");
}

TEST_F(GameScene, TheTapGateStartsOnceForTwoTapsInOneFrameAndTheNextTapScores) {
    startGame(2, TestMiniGame::birdFlyRow());
    auto* gate = host.findFirst<MiniGameTapLayer>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getBackdrop()->getOpacity(), 128);
    engine::Sprite* hand = NodeFinder::byPicture(gate, common("shouzhi1.png")).at(0);
    // Five frames in, the hand is between two changes. Six more bring the other picture and
    // another six bring the first one back, so each picture lasts six frames.
    host.step(5);
    const std::string before = hand->getTextureName();
    host.step(6);
    EXPECT_NE(hand->getTextureName(), before);
    host.step(6);
    EXPECT_EQ(hand->getTextureName(), before);

    // Kept before the taps, because the gate leaves the tree when it starts the game and its
    // emptied node has to be checked afterwards.
    engine::Node* gateNode = gate->getParent();
    // Two touch ids in the same frame make two separate taps. Only one start may come of them, and
    // neither may reach the game as a scoring tap.
    host.input().tap({100, 300}, 0);
    host.input().tap({500, 600}, 1);
    host.step();
    EXPECT_EQ(game()->goStartCount(), 1);
    EXPECT_EQ(game()->getGameState(), 0);
    EXPECT_EQ(game()->getScore(), 0);
    EXPECT_EQ(host.findFirst<MiniGameTapLayer>(), nullptr);
    EXPECT_EQ(gateNode->getParent(), host.runningScene());
    EXPECT_TRUE(gateNode->getChildren().empty());
    // Its update ran before the gate's, so play begins in the next frame.
    EXPECT_EQ(game()->playUpdateCount(), 0);
    tap({320, 480});
    EXPECT_EQ(game()->getScore(), 10);
    EXPECT_EQ(game()->playUpdateCount(), 1);
}

TEST_F(GameScene, TheGameOverGrowsWhileItsOkWorksAndOkHandsOverOnce) {
    TestMiniGame::setPlayFrames(3);
    startGame(4, TestMiniGame::breakOutRow());
    ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<MiniGameGameOver>() != nullptr; }, 10));
    const uint64_t g = host.frame();
    MiniGameGameOver* over = host.findFirst<MiniGameGameOver>();
    // Taken while the game over still exists; after OK only this node is left to look at.
    engine::Node* overlayNode = over->getParent();
    host.step();
    EXPECT_FLOAT_EQ(over->getPanel()->getScale(), 0.01f);
    const std::size_t buttonSounds = minigametest::buttonSounds();
    // At the tiny button's centre as it stands when the tap comes.
    stepTo(g + 3);
    tap(buttonCentre("ok1.png"));
    EXPECT_EQ(minigametest::buttonSounds(), buttonSounds + 1);
    EXPECT_EQ(host.findFirst<MiniGameGameOver>(), nullptr);
    // Exactly one result shows that the handover ran once.
    EXPECT_EQ(host.findAll<MiniGameResult>().size(), 1u);
    EXPECT_EQ(overlayNode->getParent(), host.runningScene());
    EXPECT_TRUE(overlayNode->getChildren().empty());
}

TEST_F(GameScene, TheGameOverPanelIsFullAtTwentyFramesAndItsBackdropDimmedAtNineteen) {
    TestMiniGame::setPlayFrames(3);
    startGame(4, TestMiniGame::breakOutRow());
    ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<MiniGameGameOver>() != nullptr; }, 10));
    const uint64_t g = host.frame();
    MiniGameGameOver* over = host.findFirst<MiniGameGameOver>();
    auto* backdrop = NodeFinder::allOfType<MINIGAMEUI::MiniGamePopLayer>(over).at(0);
    host.step();
    EXPECT_FLOAT_EQ(over->getPanel()->getScale(), 0.01f);
    // With the frame before, this makes 19: the backdrop has reached its 150 while the panel is
    // still growing. The next frame completes the panel.
    host.step(18);
    EXPECT_EQ(host.frame(), g + 19);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    EXPECT_LT(over->getPanel()->getScale(), 1.0f);
    host.step();
    EXPECT_FLOAT_EQ(over->getPanel()->getScale(), 1.0f);
}

}  // namespace
