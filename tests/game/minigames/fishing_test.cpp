/*
 * Plays the fishing game headless and checks the swing of the hook, casting, reeling, catches,
 * scores, the clock and the reel sound. A tap turns swinging into casting, casting turns into
 * reeling, and after the reel the hook swings again; the points for a catch arrive later still.
 * The tests do not aim: hookNode moves a fish or a shell to the hook until it bites. Random draws
 * are queued in the order in which the game takes them, and the intervals among them are drawn in
 * seconds but kept in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <memory>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/HttpClient.h"
#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/BubbleTag.h"
#include "minigames/games/FishTag.h"
#include "minigames/games/MiniGameFishingScene.h"
#include "minigames/games/ShellTag.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TreatmentHost.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::queueRandomInt;
using testsupport::queueUniform;

namespace {

struct FishDraw {
    int type;
    bool right;
    int y;
};

class Fishing : public minigametest::RealGameTest {
protected:
    // The constructor's intervals (seconds) and the five fish of the start.
    void scriptStart(int bonusSeconds, int shellSeconds, int bubbleSeconds, const FishDraw& fish) {
        // The order matches the draws of the start: three intervals, then five values for each of
        // five fish, 3 + 25 = 28 in all. The five fish share one script, so a test can take
        // whichever it finds first and know its type.
        forgetDraws();
        for (int seconds : {bonusSeconds, shellSeconds, bubbleSeconds})
            queueRandomInt(seconds);
        for (int i = 0; i < 5; ++i)
            queueFish(fish);
    }
    static void queueFish(const FishDraw& fish) {
        queueRandomInt(fish.type);
        queueRandomInt(fish.right ? 9 : 0);
        queueRandomInt(0);  // speed 1
        queueRandomInt(fish.y);
        queueRandomInt(0);  // gap
    }
    // Plays until play frame 1 has run; returns that frame.
    uint64_t startPlaying(int bonusSeconds = 15, int shellSeconds = 8, int bubbleSeconds = 6,
                          const FishDraw& fish = {1, true, 100}) {
        scriptStart(bonusSeconds, shellSeconds, bubbleSeconds, fish);
        startRealGame(5);
        game = host.findFirst<MiniGameFishingScene>();
        // This has to be EXPECT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_NE(game, nullptr);
        EXPECT_TRUE(host.stepUntil([&] { return game->getGameState() == 0; }, 300));
        return host.frame();
    }
    void cast() { tap({320, 300}); }
    // Casts and, once the line is `length` long, holds `node` where the hook goes until it
    // bites; returns the frame of the bite.
    uint64_t hookNode(engine::Node* node, float length = 0) {
        cast();
        // The hook moves during the cast, so the node is put back under it before each step until
        // the catch is reported. The limit of 200 frames keeps a missed bite from looping for ever
        // and leaves the failure to the check below.
        for (int frame = 0; frame < 200 && !game->getHasCatch(); ++frame) {
            // With the default of 0 the node is held there from the first pass. A larger length
            // puts off the bite and so makes the reel longer.
            if (game->getLineLength() >= length)
                node->setPosition(game->getHook()->getPosition() + Vec2(0, -20));
            host.step();
        }
        EXPECT_TRUE(game->getHasCatch());
        return host.frame();
    }
    FishTag* firstFish() const { return host.findFirst<FishTag>(); }

    MiniGameFishingScene* game = nullptr;
};

TEST_F(Fishing, TheLaidOutSceneHasItsPointsAndFishSwimInTheirBand) {
    startPlaying();
    EXPECT_FLOAT_EQ(game->getSeaTop(), 660);
    EXPECT_EQ(game->getBoatDeck(), Vec2(416, 660));
    EXPECT_NEAR(game->getLinePivot().x, 322, 1e-4);
    EXPECT_NEAR(game->getLinePivot().y, 760.8, 1e-3);
    // The hook rests 300 below the pivot, 760.8 - 300 = 460.8. The waypoint lies 64 to the left of
    // the pivot and 96 above it.
    EXPECT_NEAR(game->getHookRestY(), 460.8, 1e-3);
    EXPECT_NEAR(game->getFlightWaypoint().x, 258, 1e-3);
    EXPECT_NEAR(game->getFlightWaypoint().y, 856.8, 1e-3);
    EXPECT_EQ(all<FishTag>().size(), 5u);
    // 3 intervals and 5 fish of 5 draws.
    EXPECT_EQ(draws().size(), 28u);
    EXPECT_EQ(game->getShellInterval(), 480);
    EXPECT_EQ(game->getBubbleInterval(), 360);
}

TEST_F(Fishing, TheHookSwingsADegreeAFrameAndACastReelsBackKeepingItsLength) {
    // The count-down's taps never cast.
    scriptStart(15, 8, 6, {1, true, 100});
    startRealGame(5);
    game = host.findFirst<MiniGameFishingScene>();
    host.step(100);
    cast();
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kSwingUp);
    ASSERT_TRUE(host.stepUntil([&] { return game->getGameState() == 0; }, 300));
    // The first entry belongs to play frame 1, hence the index frame - 1 below. The angle climbs
    // one degree a frame up to 60 and then falls: frame 61 gives 120 - 61 = 59 and frame 62 gives
    // 58.
    std::vector<float> angles = {game->getSwingAngle()};
    for (int frame = 2; frame <= 62; ++frame) {
        host.step();
        angles.push_back(game->getSwingAngle());
    }
    for (int frame = 1; frame <= 62; ++frame)
        EXPECT_FLOAT_EQ(angles[frame - 1], frame <= 60 ? frame : 120 - frame) << frame;
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kSwingDown);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), 58);

    // Down to 30 degrees, then cast.
    ASSERT_TRUE(host.stepUntil([&] { return game->getSwingAngle() == 30; }, 100));
    // The swing is on its way down here. The cast has to keep both the direction and the angle,
    // because after the reel the hook goes on with kSwingDown and 29 degrees.
    cast();
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting);
    EXPECT_FLOAT_EQ(game->getLineLength(), 26);
    host.step();
    EXPECT_FLOAT_EQ(game->getLineLength(), 27);
    EXPECT_FLOAT_EQ(game->getSwingAngle(), 30);
    // A tap while casting is ignored.
    cast();
    ASSERT_TRUE(host.stepUntil([&] { return game->getHookState() == MiniGameFishingScene::kReeling; }, 100));
    EXPECT_LT(game->getHook()->getPositionX(), 0);
    ASSERT_TRUE(host.stepUntil([&] { return game->getHookState() != MiniGameFishingScene::kReeling; }, 100));
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kSwingDown);
    EXPECT_GT(game->getLineLength(), 25);
    const float kept = game->getLineLength();
    host.step();
    EXPECT_FLOAT_EQ(game->getSwingAngle(), 29);
    EXPECT_FLOAT_EQ(game->getLineLength(), kept);
}

TEST_F(Fishing, ATapOnThePauseButtonNeverCasts) {
    startPlaying();
    tap(minigametest::centreOf(bar()->getPauseButton()));
    ASSERT_NE(host.findFirst<MiniGamePause>(), nullptr);
    // Both swinging states are ordered below kCasting, so this holds whichever way the hook is
    // swinging.
    EXPECT_LT(game->getHookState(), MiniGameFishingScene::kCasting);
    tap(buttonCentre("x1.png"));
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<MiniGamePause>() == nullptr; }, 60));
    host.step();
    EXPECT_LT(game->getHookState(), MiniGameFishingScene::kCasting);
}

TEST_F(Fishing, ABigFishReelsAtHalfSpeedWithItsSoundAndScoresFiveInTheBoat) {
    startPlaying(15, 8, 6, {7, true, 100});
    FishTag* fish = firstFish();
    const uint64_t bite = hookNode(fish);
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 0.5f);
    EXPECT_EQ(fish->getState(), FishTag::kHooked);
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 1u);
    EXPECT_EQ(host.frame(), bite);
    ASSERT_TRUE(host.stepUntil([&] { return game->getHookState() != MiniGameFishingScene::kReeling; }, 2000));
    const uint64_t reelEnded = host.frame();
    const int score = game->getScore();
    ASSERT_TRUE(host.stepUntil([&] { return game->getScore() != score; }, 200));
    // The points do not come with the bite or with the end of the reel, but about 121 frames after
    // the reel has ended.
    EXPECT_NEAR(static_cast<double>(host.frame() - reelEnded), 121, 1);
    EXPECT_EQ(game->getScore(), score + 5);
    EXPECT_EQ(picturesShown(MiniGameUtil::getFishingPath("j5.png")), 1u);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1u);
    EXPECT_EQ(all<FishTag>().size(), 5u);
}

TEST_F(Fishing, ASmallFishScoresTwoAndAShellOnlyOnceOpenScoresTen) {
    // A shell interval of 3 seconds is 180 frames, which puts the first shell in play frame 181.
    startPlaying(15, 3, 6, {2, true, 100});
    FishTag* fish = firstFish();
    hookNode(fish);
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 1.0f);
    ASSERT_TRUE(host.stepUntil([&] { return game->getScore() == 2; }, 1000));
    EXPECT_EQ(picturesShown(MiniGameUtil::getFishingPath("j2.png")), 1u);

    // The shell of play frame 181: interval, life, x, then the uniform for y.
    queueRandomInt(8);
    // The life is drawn in seconds as well: 6 * 60 = 360 frames.
    queueRandomInt(6);
    queueRandomInt(5);
    queueUniform(0.5);
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<ShellTag>() != nullptr; }, 400));
    ShellTag* shell = host.findFirst<ShellTag>();
    EXPECT_EQ(shell->getPosition(), Vec2(320, 73));
    EXPECT_EQ(shell->getLifeFrames(), 360);
    // Closed, it lies under the passing hook.
    cast();
    // Stops one count before kOpensAt, so the shell is held under the hook while it is still
    // closed and no catch may come of it.
    for (int frame = 0; frame < 40 && shell->getFrameCount() < ShellTag::kOpensAt - 1; ++frame) {
        shell->setPosition(game->getHook()->getPosition() + Vec2(0, -20));
        host.step();
    }
    EXPECT_FALSE(game->getHasCatch());
    ASSERT_TRUE(host.stepUntil([&] { return game->getHookState() < MiniGameFishingScene::kCasting; }, 400));
    ASSERT_TRUE(host.stepUntil([&] { return shell->getFrameCount() >= ShellTag::kOpensAt; }, 100));
    hookNode(shell);
    EXPECT_EQ(shell->getState(), ShellTag::kHooked);
    ASSERT_TRUE(host.stepUntil([&] { return game->getScore() == 12; }, 1000));
    EXPECT_EQ(picturesShown(MiniGameUtil::getFishingPath("j10.png")), 1u);
    EXPECT_EQ(game->getShellCount(), 0);
}

TEST_F(Fishing, ABonusFishHookedAtAThousandFramesSetsTheClockBackToSevenHundred) {
    startPlaying(5, 8, 6, {1, true, 100});
    // The bonus interval of 5 seconds is 300 frames. One frame more and the next fish to be added
    // is a bonus fish.
    host.step(301);
    queueFish({3, true, 100});
    queueRandomInt(11);
    // The last value is the interval until the next bonus fish, 10 * 60 = 600 frames.
    queueRandomInt(10);
    host.director()->queueInputEvent([this] { game->addOneFishToScene(); });
    host.step();
    std::vector<FishTag*> fish = all<FishTag>();
    FishTag* bonus = fish.back();
    ASSERT_TRUE(bonus->getIsBonus());
    EXPECT_EQ(bonus->getFishType(), 3);
    EXPECT_FLOAT_EQ(bonus->getSpeed(), 4.2f);
    EXPECT_EQ(game->getBonusFishInterval(), 600);
    cast();
    // The state is checked as well, so a cast that starts to reel without a catch ends the loop
    // and fails the assertion instead of running for ever.
    while (!game->getHasCatch() && game->getHookState() == MiniGameFishingScene::kCasting) {
        bonus->setPosition(game->getHook()->getPosition() + Vec2(0, -20));
        // Set again before each step, so whichever frame brings the bite starts from 999 and
        // counts to 1000. The clock then stands at 700, which is 300 frames or 5 seconds earlier.
        game->setElapsedFrames(999);
        host.step();
    }
    ASSERT_TRUE(game->getHasCatch());
    EXPECT_EQ(game->getElapsedFrames(), 700);
    EXPECT_EQ(picturesShown(MiniGameUtil::getFishingPath("j5s.png")), 1u);
}

// A 1280-point-high sea, deep enough for a reel of more than 120 frames at half speed.
class DeepFishing : public Fishing {
protected:
    // This override replaces the inherited set-up, so it goes through the launch itself. The
    // transport and the frame size come first, so that they are already in force when the scenes
    // are created.
    void SetUp() override {
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<testsupport::ScriptedHttpTransport>());
        host.setFrameSize({640, 1280});
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        host.director()->replaceScene(testsupport::TreatmentHost::scene());
        host.step();
    }
    // A big fish hooked near the bottom of a vertical cast.
    uint64_t hookDeep() {
        // The cast follows right after play frame 1, when the line is only a degree or two off the
        // vertical. The length of 88 puts off the bite, because a short line would be reeled in
        // before 120 frames have passed.
        startPlaying(15, 8, 6, {7, true, 200});
        return hookNode(firstFish(), 88);
    }
};

TEST_F(DeepFishing, TheReelSoundPlaysAtTheBiteAndEvery120FramesWhileReeling) {
    const uint64_t bite = hookDeep();
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 0.5f);
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 1u);
    // Runs up to bite + 119, still with the one sound of the bite. The step below is frame bite +
    // 120.
    stepTo(bite + 120);
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 1u);
    host.step();
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 2u);
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kReeling);
}

TEST_F(DeepFishing, AfterAPauseTheReelSoundComesBackOnTheSecondFrameInItsOldRhythm) {
    const uint64_t bite = hookDeep();
    host.step(30);
    host.director()->queueInputEvent([this] { game->getUILayer()->Pause(nullptr); });
    host.step();
    ASSERT_NE(host.findFirst<MiniGamePause>(), nullptr);
    EXPECT_FALSE(coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).empty());
    tap(buttonCentre("x1.png"));
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<MiniGamePause>() == nullptr; }, 60));
    // The frames spent on the pause page. The 30 steps and the step that opened the page are the
    // 31 frames after the bite that do not belong to it.
    const uint64_t paused = host.frame() - bite - 31;
    const std::size_t before = effectsPlayed("lagan.mp3");
    host.step();
    EXPECT_EQ(effectsPlayed("lagan.mp3"), before);
    host.step();
    EXPECT_EQ(effectsPlayed("lagan.mp3"), before + 1);
    const uint64_t resumed = host.frame();
    // The repeat keeps counting from the bite in running frames (the pause's own frames within
    // one), not from the resumed sound.
    const uint64_t repeat = bite + 120 + paused;
    const std::size_t beforeRepeat = effectsPlayed("lagan.mp3");
    ASSERT_TRUE(host.stepUntil([&] { return effectsPlayed("lagan.mp3") > beforeRepeat; }, 200));
    // With a pause of 31 frames, for example, the repeat is due at bite + 151. A rhythm restarted
    // by the resumed sound at bite + 64 would give bite + 184 instead, which the check after this
    // one rules out.
    EXPECT_NEAR(static_cast<double>(host.frame()), static_cast<double>(repeat), 1);
    EXPECT_LT(host.frame(), resumed + 120);
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kReeling);
}

}  // namespace
