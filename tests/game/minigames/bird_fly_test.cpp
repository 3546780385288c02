/*
 * Plays the bird flying game in its real scene with scripted random draws and checks position,
 * clock and score frame by frame. The fixture queues the scenery's draws, starts the game and
 * finds the scene, its moving layer and the bird, which the tests then steer directly. Pick-ups
 * come from running the spawner with the bird moved to a chosen distance, after which a piece is
 * laid in its way. Draws are taken in the order they were queued, so they must be in place before
 * the step that uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Bird.h"
#include "minigames/games/BirdFlyElement.h"
#include "minigames/games/BirdFlyGameLayer.h"
#include "minigames/games/MiniGameBirdFlyScene.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::queueRandomInt;

namespace {

std::string path(const std::string& file) {
    return MiniGameUtil::getBirdFlyPath(file);
}

// The three pointers are null until startGliding has run and belong to the running scene, so every
// helper that moves the bird or spawns pieces needs that call first.
class BirdFly : public minigametest::RealGameTest {
protected:
    // The scenery of the build: three clouds and three grass pieces, each a window step apart.
    static void queueScenery() {
        // One count, three draws for each cloud, a second count and two draws for each grass
        // piece: 1 + 3 * 3 + 1 + 3 * 2 = 17, the number the first test finds in the log.
        queueRandomInt(3);
        for (int cloud = 0; cloud < 3; ++cloud) {
            queueRandomInt(1);
            queueRandomInt(192);
            queueRandomInt(384);
        }
        queueRandomInt(3);
        for (int grass = 0; grass < 3; ++grass) {
            queueRandomInt(3);
            queueRandomInt(192);
        }
    }
    uint64_t startGliding() {
        // Clearing first leaves only the build's draws in the log. The queue has to be filled
        // before the scene is created, because the build already draws from it.
        forgetDraws();
        queueScenery();
        const uint64_t entered = startRealGame(2);
        scene = host.findFirst<MiniGameBirdFlyScene>();
        EXPECT_NE(scene, nullptr);
        world = scene->getGameLayer();
        bird = world->getBird();
        return entered;
    }
    // The start tap (touch began) in the next frame; returns that frame.
    uint64_t tapToStart() {
        // The frame that takes the tap is still a gliding one, so flying frame n is the returned
        // frame plus n.
        tap({320, 480});
        return host.frame();
    }
    // Level flight: gravity takes the 1 away again.
    void keepLevel() {
        // The next update moves the bird by 1 - 1 = 0, so it stays at 480. This lasts for one
        // frame and has to be repeated before each step.
        bird->setPositionY(480);
        bird->setYSpeed(1);
    }
    void flyLevel(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            keepLevel();
            host.step();
        }
    }
    std::vector<BirdFlyElement*> pickUps() const {
        // Gathered afresh on each call, so a piece that was taken meanwhile is missing from the
        // next result.
        std::vector<BirdFlyElement*> found;
        for (BirdFlyElement* element : all<BirdFlyElement>()) {
            if (element->isPickUp())
                found.push_back(element);
        }
        return found;
    }
    // Moves the bird to `x` and runs the spawner at once, as the layer's update would.
    void spawnAt(float x) {
        // Going through the input queue puts the move and the spawn ahead of the frame's updates.
        // The spawner takes its draws during the step below, so the caller must have queued them
        // already.
        host.director()->queueInputEvent([this, x] {
            bird->setPositionX(x);
            world->CreatWhiteBalloon_BlackBalloon();
        });
        host.step();
    }
    // Puts the pick-up onto the bird; its next update takes it.
    void meet(BirdFlyElement* piece) {
        keepLevel();
        // The bird flies 7 a frame, so it arrives at the piece in the step below. keepLevel comes
        // first because the piece is placed relative to the height it sets.
        piece->setPosition(bird->getPosition() + Vec2(7, 0));
        host.step();
    }

    MiniGameBirdFlyScene* scene = nullptr;
    BirdFlyGameLayer* world = nullptr;
    Bird* bird = nullptr;
};

TEST_F(BirdFly, TheBirdGlidesUntilTheTapAndFliesFromTheNextFrame) {
    startGliding();
    EXPECT_EQ(draws().size(), 17u);
    EXPECT_FLOAT_EQ(world->getPositionX(), -96);
    for (int frame = 0; frame < 5; ++frame) {
        const float before = bird->getPositionX();
        host.step();
        EXPECT_FLOAT_EQ(bird->getPositionX(), before + 4);
        EXPECT_FLOAT_EQ(bird->getPositionY(), 480);
        // The layer follows the position the bird had before the step, so the view trails by one
        // frame: a bird that was at 256 puts it at 160 - 256 = -96.
        EXPECT_FLOAT_EQ(world->getPositionX(), 160 - before);
        EXPECT_EQ(barSeconds(), "20");
    }
    EXPECT_TRUE(pickUps().empty());
    EXPECT_EQ(scene->getGameState(), -1);

    const float before = bird->getPositionX();
    const uint64_t f = tapToStart();
    EXPECT_FLOAT_EQ(bird->getPositionX(), before + 4);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 480);
    EXPECT_EQ(scene->getGameState(), 0);
    EXPECT_EQ(host.findFirst<MiniGameTapLayer>(), nullptr);
    EXPECT_EQ(barSeconds(), "20");
    host.step();
    ASSERT_EQ(host.frame(), f + 1);
    // The last gliding step of 4 plus the first flying step of 7. The rise of 5 is a starting
    // speed of 6 less 1 for gravity.
    EXPECT_FLOAT_EQ(bird->getPositionX(), before + 11);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 485);
    EXPECT_EQ(scene->getScore(), 17);
    host.step();
    EXPECT_EQ(barSeconds(), "19");
    EXPECT_EQ(barScore(), "17");
}

// With a speed of 6 that loses 1 a frame, the height after n frames is 480 + 6n - n(n + 1) / 2.
// Frame 34 gives 480 + 204 - 595 = 89, and frame 35 gives 480 + 210 - 630 = 60, where the bird is
// down.
TEST_F(BirdFly, WithoutAHoldTheBirdLandsOnItsThirtyFifthFlyingFrame) {
    startGliding();
    host.step(3);
    const uint64_t f = tapToStart();
    // Stops before frame f + 35 has run, so the bird is checked in the air and the next step is
    // the landing.
    stepTo(f + 35);
    EXPECT_FALSE(gameOverShows());
    host.step();
    EXPECT_EQ(bird->getFlyState(), Bird::kDown);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 60);
    EXPECT_EQ(scene->getScore(), 40);
    EXPECT_EQ(scene->getGameState(), 2);
    EXPECT_TRUE(gameOverShows());
    const int elapsed = scene->getElapsedFrames();
    host.step(10);
    EXPECT_EQ(scene->getElapsedFrames(), elapsed);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 60);
}

TEST_F(BirdFly, AHoldClimbsFiveAFrameUntilTheCeilingDropsItAndTheClockEndsControl) {
    startGliding();
    host.step(3);
    const uint64_t f = tapToStart();
    host.input().touchBegan({320, 480});
    for (int flying = 1; flying <= 50; ++flying) {
        host.step();
        EXPECT_FLOAT_EQ(bird->getPositionY(), 480 + 5 * flying) << flying;
        // Frame 50 reaches 480 + 5 * 50 = 730, and there the game drops the hold although the
        // finger is still down.
        EXPECT_EQ(world->getIsTouching(), flying < 50) << flying;
    }
    ASSERT_EQ(host.frame(), f + 50);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 730);
    host.input().touchEnded({320, 480});
    host.step();

    // Kept in the air to the end of the clock; then a touch lifts it no more.
    while (scene->getElapsedFrames() < scene->getTimeLimit()) {
        // Left alone, the bird would land before the clock ran out and the game would end without
        // testing the loss of control.
        keepLevel();
        host.step();
    }
    EXPECT_FALSE(world->getTouchEnabled());
    host.input().touchBegan({320, 480});
    host.step();
    EXPECT_FALSE(world->getIsTouching());
    EXPECT_TRUE(host.stepUntil([&] { return gameOverShows(); }, 200));
}

TEST_F(BirdFly, AHeartGroupDrawsInOrderAndAHeartAddsThreeSeconds) {
    startGliding();
    tapToStart();
    forgetDraws();
    const float startX = scene->getStartOffsetX();
    // Two hearts: gap 30 each, heights 400 and 500, then the next spawn point.
    for (int value : {2, 30, 400, 40, 500, 200})
        queueRandomInt(value);
    const float birdX = startX + 801;
    spawnAt(birdX);
    // Taken as the count, a gap and a height for each heart, and last the distance to the next
    // spawn.
    const std::vector<uint32_t> expected = {2, 30, 400, 40, 500, 200};
    EXPECT_EQ(draws(), expected);
    std::vector<BirdFlyElement*> hearts = pickUps();
    ASSERT_EQ(hearts.size(), 2u);
    const float baseX = birdX + 0.8f * 640;
    const float width = hearts[0]->pictureSize().width;
    EXPECT_FLOAT_EQ(hearts[0]->getPositionX(), baseX);
    // The first heart sits at baseX whatever its gap, and the second is 2 * (40 + width) further
    // on. The next spawn point lies 2 * 200 = 400 past the last heart.
    EXPECT_FLOAT_EQ(hearts[1]->getPositionX(), baseX + 2 * (40 + width));
    EXPECT_FLOAT_EQ(hearts[1]->getPositionY(), 500);
    EXPECT_FLOAT_EQ(world->getNextSpawnX(), baseX + 2 * (40 + width) + 400);

    const int limit = scene->getTimeLimit();
    meet(hearts[0]);
    // Three seconds are 180 frames at 60 a second, added to the limit.
    EXPECT_EQ(scene->getTimeLimit(), limit + 180);
    EXPECT_EQ(picturesShown(path("add3.png")), 1u);
    EXPECT_EQ(effectsPlayed("WhackBoo_time.mp3"), 1u);
    EXPECT_EQ(pickUps().size(), 1u);
}

TEST_F(BirdFly, ABalloonGroupPlacesEachPieceFromBaseXAndAPenaltyCanEndControl) {
    startGliding();
    tapToStart();
    forgetDraws();
    // Past the bonus band: r 99 gives bonus balloons; three of them.
    const std::vector<uint32_t> draws1 = {99, 3, 1, 30, 50, 2, 40, 100, 3, 50, 150, 150};
    // The kind, the count, three values for each balloon and the next spawn distance make 1 + 1 +
    // 3 * 3 + 1 = 12. In each triple the first value is doubled into the rise speed, so 1, 2, 3
    // give 2, 4, 6, and the second is the gap.
    for (uint32_t value : draws1)
        queueRandomInt(static_cast<int>(value));
    const float birdX = world->getBonusBandX() + 1;
    spawnAt(birdX);
    // The bird's jump also sends the scenery ahead, with draws of its own after these.
    const std::vector<uint32_t> made = draws();
    ASSERT_GE(made.size(), draws1.size());
    EXPECT_EQ(std::vector<uint32_t>(made.begin(), made.begin() + draws1.size()), draws1);
    std::vector<BirdFlyElement*> balloons = pickUps();
    ASSERT_EQ(balloons.size(), 3u);
    const float baseX = birdX + 0.8f * 640;
    const float width = balloons[0]->pictureSize().width;
    const float gaps[] = {30, 40, 50};
    const float rises[] = {2, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(balloons[i]->getElementType(), BonusBalloon);
        // Offsets are not summed from piece to piece. Each uses its own gap times its index: 0, 2
        // * (40 + width), 4 * (50 + width).
        EXPECT_FLOAT_EQ(balloons[i]->getPositionX(), baseX + i * 2 * (gaps[i] + (i == 0 ? 0 : width))) << i;
        EXPECT_FLOAT_EQ(balloons[i]->getRiseSpeed(), rises[i]);
    }

    // A penalty balloon bringing the limit down to the clock: control goes in the next frame.
    for (int value : {99, 2, 1, 30, 50, 1, 30, 50, 150})
        queueRandomInt(value);
    spawnAt(scene->getStartOffsetX() + 6001);
    std::vector<BirdFlyElement*> penalties;
    // Sorted out by type because bonus balloons of the first group can still be in the list.
    for (BirdFlyElement* piece : pickUps()) {
        if (piece->getElementType() == PenaltyBalloon)
            penalties.push_back(piece);
    }
    ASSERT_EQ(penalties.size(), 2u);
    // Sets the limit to elapsed + 181. The step in meet counts one frame and the penalty takes
    // 180, so both end at the old elapsed + 1.
    scene->changeTimeLimit(scene->getElapsedFrames() + 181 - scene->getTimeLimit());
    meet(penalties[0]);
    EXPECT_EQ(scene->getTimeLimit(), scene->getElapsedFrames());
    EXPECT_FLOAT_EQ(bird->getYSpeed(), 18);
    EXPECT_EQ(picturesShown(path("reduce3.png")), 1u);
    EXPECT_EQ(effectsPlayed("WhackBoo_baohu.mp3"), 1u);
    // The clock has met its limit, but control is only taken away by the next frame's check.
    EXPECT_TRUE(world->getTouchEnabled());
    host.step();
    EXPECT_FALSE(world->getTouchEnabled());
    EXPECT_TRUE(host.stepUntil([&] { return gameOverShows(); }, 300));
}

TEST_F(BirdFly, AStormCloudStunsTheBirdWhichFallsWhileTheClockRunsOn) {
    startGliding();
    tapToStart();
    // At this distance a 99 gives storm clouds. They draw a gap and a height but no rise, so the
    // group takes 1 + 1 + 2 * 2 + 1 = 7 values.
    for (int value : {99, 2, 30, 700, 30, 700, 150})
        queueRandomInt(value);
    spawnAt(scene->getStartOffsetX() + 10001);
    std::vector<BirdFlyElement*> clouds = pickUps();
    ASSERT_EQ(clouds.size(), 2u);
    ASSERT_EQ(clouds[0]->getElementType(), StormCloud);
    meet(clouds[0]);
    EXPECT_EQ(effectsPlayed("WhackBoo_boom.mp3"), 1u);
    EXPECT_EQ(bird->getBirdSprite()->getTextureName(), path("n4.png"));
    EXPECT_EQ(picturesShown(path("dian1.png")), 1u);
    EXPECT_FLOAT_EQ(bird->getXSpeed(), 0);
    EXPECT_EQ(bird->getFlyState(), Bird::kFlying);
    // Unlike a heart, a cloud stays in the scene after it was met.
    EXPECT_EQ(pickUps().size(), 2u);
    const int score = scene->getScore();
    const int elapsed = scene->getElapsedFrames();
    host.input().touchBegan({320, 480});
    host.step();
    EXPECT_FALSE(world->getIsTouching());
    ASSERT_TRUE(host.stepUntil([&] { return gameOverShows(); }, 300));
    // The stunned bird covers no more distance, so the score stands still while the clock counts
    // on until the fall ends the game.
    EXPECT_EQ(scene->getScore(), score);
    EXPECT_GT(scene->getElapsedFrames(), elapsed);
}

}  // namespace
