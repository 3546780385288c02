/*
 * Plays the brick breaking game in its real scene, with the ball's launch, the colours, the layout
 * and the drops decided by queued random draws. The fixture starts a chosen layout, computes where
 * each brick must stand and can place a ball or clear the wall, so that one step produces exactly
 * the collision under test. Draws must be queued in the order the game takes them. Positions and
 * speeds are worked out for single frames, so an extra step between aiming and checking changes
 * the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Ball.h"
#include "minigames/games/Brick.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/Plate.h"
#include "minigames/games/PropElement.h"

using engine::Vec2;
using testsupport::queueRandomInt;

namespace {

class BreakOut : public minigametest::RealGameTest {
protected:
    // The build's draws: the first ball (r, degrees), the colour deal, the layout.
    uint64_t startScripted(int layout, int degrees = 45,
                           const std::vector<int>& colourDraws = {0, 1, 2, 3, 4}) {
        // Two values go to the ball, at least five to the colours and one to the layout, 2 + 5 + 1
        // = 8 by default. The colour list must contain each of 0 to 4: a repeat is drawn again, so
        // with one missing the deal would go on to use up the layout's value.
        forgetDraws();
        queueRandomInt(degrees < 90 ? 0 : 99);
        queueRandomInt(degrees);
        for (int draw : colourDraws)
            queueRandomInt(draw);
        queueRandomInt(layout);
        const uint64_t entered = startRealGame(4);
        game = host.findFirst<MiniGameBreakOutScene>();
        return entered;
    }
    Ball* ball(int index = 0) const { return game->ballAt(index); }
    std::vector<Brick*> bricks() const { return all<Brick>(); }
    Brick* brickAt(const Vec2& position) const {
        for (Brick* brick : bricks()) {
            // An exact comparison of floats, which works because brickPosition arrives at the same
            // values as the game. A position worked out another way could miss the brick.
            if (brick->getPosition() == position)
                return brick;
        }
        return nullptr;
    }
    Vec2 brickPosition(int row, int column) const {
        // Bricks are 48 by 24 here, and the wall starts half a brick below the top line. Row 0,
        // column 0 is at 32 + 24 = 56 and 760 - 12 - 12 = 736; each row lies 24 lower and each
        // column 48 further right.
        const engine::Size& size = game->getBrickSize();
        return {game->getLeftX() + (column + 0.5f) * size.width,
                game->getTopY() - size.height / 2 - (row + 0.5f) * size.height};
    }
    // Puts the ball at `at` moving by (dx, dy) a frame.
    void aim(Ball* target, const Vec2& at, float degrees) {
        // The angle is in degrees: 0 flies right, 90 up, 180 left and -90 down. The launch
        // replaces the old speed, so a ball can be aimed again at any time.
        target->setPosition(at);
        target->launch(degrees);
    }
    // Removes every brick but those listed, by row and column.
    void keepOnly(const std::vector<std::pair<int, int>>& cells) {
        // The loop runs over its own list of the bricks, so breaking one does not disturb it.
        // breakBrick also lowers the brick count, so at least one listed cell must hold a brick or
        // the game ends as won. Scores are best compared with a value read after this call.
        for (Brick* brick : bricks()) {
            bool keep = false;
            for (const auto& cell : cells)
                keep = keep || brick->getPosition() == brickPosition(cell.first, cell.second);
            if (!keep)
                game->breakBrick(brick);
        }
    }

    MiniGameBreakOutScene* game = nullptr;
};

class BreakOutLayouts : public BreakOut, public ::testing::WithParamInterface<int> {};

TEST_P(BreakOutLayouts, LayTheirBricksWithTheDealtPicturesAndLaunchTheBallAtOnce) {
    const int layout = GetParam();
    startScripted(layout, 45, {2, 2, 0, 0, 4, 1, 3});
    ASSERT_NE(game, nullptr);
    // 4 ball and layout draws plus 7 colour draws, two of them repeats.
    EXPECT_EQ(draws().size(), 10u);
    // The log holds 2 ball draws, 7 colour draws and 1 layout draw. Each new colour draw gives the
    // next class the picture draw + 1: 2 gives 3, the second 2 is skipped, 0 gives 1, the second 0
    // is skipped, and 4, 1, 3 give 5, 2, 4.
    const int colourIds[] = {3, 1, 5, 2, 4};
    for (int colourClass = 1; colourClass <= 5; ++colourClass)
        EXPECT_EQ(game->getColorId(colourClass), colourIds[colourClass - 1]);

    int counted = 0;
    for (int row = 0; row < MiniGameBreakOutScene::layoutRows(layout); ++row) {
        for (int column = 0; column < MiniGameBreakOutScene::kColumns; ++column) {
            if (!MiniGameBreakOutScene::isExistBrick(layout, row, column))
                continue;
            ++counted;
            Brick* brick = brickAt(brickPosition(row, column));
            ASSERT_NE(brick, nullptr) << row << "," << column;
            const int picture = game->getColorMatrixId(layout, row, column);
            EXPECT_GE(picture, 1);
            EXPECT_EQ(brick->getTextureName(),
                      MiniGameUtil::getBreakOutPath("zhuankuai" + std::to_string(picture) + ".png"));
        }
    }
    const int expected[] = {114, 114, 109};
    EXPECT_EQ(counted, expected[layout]);
    // The game's own counter and the nodes in the scene must both agree with the layout table,
    // since the counter decides when the wall is cleared.
    EXPECT_EQ(game->getBrickCount(), expected[layout]);
    EXPECT_EQ(bricks().size(), static_cast<std::size_t>(expected[layout]));
    if (layout == 2) {
        // Colour without a brick in the last row.
        EXPECT_FALSE(MiniGameBreakOutScene::isExistBrick(2, 15, 4));
        // The colour table can name a colour for a cell that has no brick, so isExistBrick alone
        // tells whether one is laid there.
        EXPECT_EQ(game->getColorMatrixId(2, 15, 4), colourIds[2]);
        EXPECT_EQ(game->getColorMatrixId(2, 15, 5), 0);
    }

    EXPECT_FLOAT_EQ(game->getLeftX(), 32);
    EXPECT_FLOAT_EQ(game->getRightX(), 608);
    EXPECT_FLOAT_EQ(game->getTopY(), 760);
    EXPECT_FLOAT_EQ(game->getPropLineY(), 616);
    EXPECT_EQ(brickPosition(0, 0), Vec2(56, 736));
    EXPECT_EQ(game->getPaddle()->getPosition(), Vec2(320, 22));
    EXPECT_EQ(ball()->getPosition(), Vec2(320, 48.4f));

    host.step();
    // The ball moves 8 a frame, and at 45 degrees each part is 8 * 0.7071 = 5.657. One step
    // therefore takes it from 320 to 325.657 and from 48.4 to 54.057.
    EXPECT_NEAR(ball()->getXSpeed(), 5.657, 1e-3);
    EXPECT_NEAR(ball()->getYSpeed(), 5.657, 1e-3);
    EXPECT_NEAR(ball()->getPositionX(), 325.657, 1e-3);
    EXPECT_NEAR(ball()->getPositionY(), 54.057, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EachLayout, BreakOutLayouts, ::testing::Values(0, 1, 2));

TEST_F(BreakOut, ThePaddleFollowsTheFingersDxWithinTheCourt) {
    startScripted(0);
    host.step();
    Plate* paddle = game->getPaddle();
    host.input().touchBegan({100, 100});
    host.step();
    host.input().touchMoved({150, 300});
    host.step();
    // The finger moved by 150 - 100 = 50, so the paddle goes from 320 to 370. Its height ignores
    // the finger's.
    EXPECT_FLOAT_EQ(paddle->getPositionX(), 370);
    EXPECT_FLOAT_EQ(paddle->getPositionY(), 22);
    host.input().touchMoved({600, 300});
    host.step();
    // A move of 450 would lead to 820, but the centre stops half a paddle inside the right line,
    // at 608 - 60 = 548. On the left the limit is 32 + 60 = 92.
    EXPECT_FLOAT_EQ(paddle->getPositionX(), 548);
    host.input().touchMoved({-400, 300});
    host.step();
    EXPECT_FLOAT_EQ(paddle->getPositionX(), 92);
}

TEST_F(BreakOut, ThePaddleBouncesABallAboveItsTopAndLosesOneAtItsSide) {
    startScripted(0);
    host.step();
    const float paddleTop = game->getPaddle()->getPositionY() + game->getPaddleSize().height / 2;
    // Falling onto the paddle with its centre above the top edge.
    aim(ball(), {320, paddleTop + 10}, -60);
    const float xSpeed = ball()->getXSpeed();
    host.step();
    EXPECT_GT(ball()->getYSpeed(), 0);
    // The top edge turns only the vertical speed, so the sideways part of the -60 degree launch is
    // kept.
    EXPECT_FLOAT_EQ(ball()->getXSpeed(), xSpeed);
    EXPECT_FALSE(ball()->getIsLost());

    // Into the paddle's end from the side.
    aim(ball(), {250, 22}, 0);
    host.step();
    // The ball's centre is level with the paddle's, below its top edge, so the touch counts as a
    // loss and not as a bounce.
    EXPECT_TRUE(ball()->getIsLost());
    EXPECT_FALSE(ball()->isVisible());
    // The paddle saw it before the layer: the game over comes in this frame.
    EXPECT_TRUE(gameOverShows());
    EXPECT_EQ(game->getGameState(), 2);
}

TEST_F(BreakOut, BricksFlipTheSpeedTheyAreHitOnAndTwoInOneFrameBothBreak) {
    startScripted(0);
    host.step();
    const engine::Size brick = game->getBrickSize();
    // From below, into row 12, column 0.
    const Vec2 low = brickPosition(12, 0);
    // Half a brick, half a ball and a gap of 2 keep them apart at first. The step of 8 closes the
    // gap and overlaps the brick by 6.
    aim(ball(), {low.x, low.y - brick.height / 2 - 12 - 2}, 90);
    host.step();
    EXPECT_EQ(brickAt(low), nullptr);
    EXPECT_LT(ball()->getYSpeed(), 0);
    EXPECT_EQ(game->getScore(), 1);

    // From the right, into row 1, column 2 (column 3 is empty); a point above the centre so
    // that the ball's box clears row 2.
    const Vec2 side = brickPosition(1, 2);
    // The ball's centre is at 713 and its lower edge at 701, just over row 2, whose upper edge is
    // at 700. Without the extra 1 the ball would not clear that row.
    aim(ball(), {side.x + brick.width / 2 + 12 + 2, side.y + 1}, 180);
    host.step();
    EXPECT_EQ(brickAt(side), nullptr);
    EXPECT_GT(ball()->getXSpeed(), 0);
    EXPECT_EQ(game->getScore(), 2);

    // From the right, level with the seam between rows 10 and 11 of column 2: both break and
    // each flips the horizontal speed, so it keeps its sign.
    const Vec2 upper = brickPosition(10, 2);
    const Vec2 lower = brickPosition(11, 2);
    aim(ball(), {upper.x + brick.width / 2 + 12 + 1, (upper.y + lower.y) / 2}, 180);
    host.step();
    EXPECT_EQ(brickAt(upper), nullptr);
    EXPECT_EQ(brickAt(lower), nullptr);
    // Two hits in one frame turn the speed from -8 to 8 and back to -8, while both bricks still
    // score, taking 2 to 4.
    EXPECT_LT(ball()->getXSpeed(), 0);
    EXPECT_EQ(game->getScore(), 4);
}

// One draw and the drop it must lead to. Up to 60 nothing falls, 61 to 75 prefer the rocket and 76
// upwards the extra ball; a 70 while the rocket is busy falls back to the ball.
struct DropCase {
    int r;
    int extraBallsLeft;  // drained before the drop (0..3)
    bool rocketBusy;
    const char* expected;  // "none", "rocket", "ball"
};

class BreakOutDrops : public BreakOut, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BreakOutDrops, ADropFollowsItsDrawAndFallsBackWhenThePreferredKindIsBusy) {
    const DropCase drop = GetParam();
    startScripted(0);
    host.step();
    if (drop.rocketBusy)
        game->getRocketProp()->setIsActive(true);
    queueRandomInt(drop.r);
    // Counted from here so that the drop's single draw stands apart from those of the build.
    const uint64_t before = host.random().drawCount();
    game->CreateProp(brickPosition(7, 0));
    EXPECT_EQ(host.random().drawCount(), before + 1);
    const bool ball = game->getExtraBallProp()->isVisible();
    const bool rocket = game->getRocketProp()->isVisible();
    EXPECT_EQ(std::string(ball ? "ball" : rocket ? "rocket" : "none"), drop.expected) << drop.r;
    // Above the line nothing is drawn at all.
    game->CreateProp(brickPosition(5, 0));
    // Row 5 is centred at 736 - 5 * 24 = 616, exactly on the drop line, and row 7 at 568 below it.
    // The unchanged count shows that a brick on the line does not even draw.
    EXPECT_EQ(host.random().drawCount(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, BreakOutDrops,
                         ::testing::Values(DropCase{60, 3, false, "none"}, DropCase{61, 3, false, "rocket"},
                                           DropCase{75, 3, false, "rocket"}, DropCase{76, 3, false, "ball"},
                                           DropCase{99, 3, false, "ball"}, DropCase{70, 3, true, "ball"}));

TEST_F(BreakOut, ACaughtRocketFiresOnlyAboveThirtyPercentAndClearsItsColumn) {
    startScripted(0);
    host.step();
    // Two bricks stand in the rocket's column 5 and one in column 9, which must survive the shot.
    keepOnly({{3, 5}, {4, 5}, {2, 9}});
    // Keep the ball in play, bouncing between the side lines under the wall.
    aim(ball(), {500, 300}, 0);
    PropElement* pickUp = game->getRocketProp();
    queueRandomInt(70);
    game->CreateProp(brickPosition(7, 5));
    ASSERT_TRUE(pickUp->getIsActive());
    Plate* paddle = game->getPaddle();
    // The pick-up falls straight down from column 5, so the paddle waits under it at 32 + 5.5 * 48
    // = 296. The rocket is fired from there too, which is why it clears this column.
    paddle->setPositionX(brickPosition(3, 5).x);
    ASSERT_TRUE(host.stepUntil([&] { return game->isRocketOnField(); }, 300));
    PropElement* rocket = game->getRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->getRocketState(), PropElement::kParked);

    // On a screen 960 high, 30 percent is 288. A tap exactly there leaves the rocket parked, and
    // one unit higher fires it.
    host.input().tap({320, 288});
    host.step();
    EXPECT_EQ(rocket->getRocketState(), PropElement::kParked);
    host.input().tap({320, 289});
    host.step();
    EXPECT_EQ(rocket->getRocketState(), PropElement::kFlying);
    const int score = game->getScore();
    ASSERT_TRUE(host.stepUntil([&] { return !game->isRocketOnField(); }, 300));
    EXPECT_EQ(game->getScore(), score + 2);
    EXPECT_EQ(brickAt(brickPosition(3, 5)), nullptr);
    EXPECT_EQ(brickAt(brickPosition(4, 5)), nullptr);
    EXPECT_NE(brickAt(brickPosition(2, 9)), nullptr);
    // The flown rocket has left the scene, while the two falling pick-ups remain as nodes to be
    // used again.
    EXPECT_EQ(host.findAll<PropElement>().size(), 2u);
}

TEST_F(BreakOut, AtMostFourBallsAndALaterBallsLossEndsTheGameOneFrameLater) {
    startScripted(0);
    host.step();
    PropElement* pickUp = game->getExtraBallProp();
    Plate* paddle = game->getPaddle();
    for (int catchNumber = 0; catchNumber < 3; ++catchNumber) {
        // 90 lies in the extra ball's range, and a height of 200 is under the drop line, so the
        // pick-up falls onto the paddle right below.
        queueRandomInt(90);
        game->CreateProp({paddle->getPositionX(), 200});
        ASSERT_TRUE(pickUp->getIsActive());
        // The new ball's own launch draws.
        queueRandomInt(0);
        // Side and angle for the new ball. Both must be queued before the catch, because the ball
        // is launched as soon as the pick-up is taken.
        queueRandomInt(60);
        ASSERT_TRUE(host.stepUntil([&] { return !pickUp->getIsActive(); }, 200));
        // Keep every ball in play, bouncing between the side lines under the wall.
        for (int index = 0; index < game->getBallsCreated(); ++index)
            aim(ball(index), {100.0f + 100 * index, 300.0f + 20 * index}, 0);
    }
    // The first ball and three catches make four, which uses up the extra balls. The same draw of
    // 90 then no longer starts the pick-up.
    EXPECT_EQ(game->getBallsCreated(), 4);
    EXPECT_EQ(game->getExtraBallsLeft(), 0);
    queueRandomInt(90);
    game->CreateProp({paddle->getPositionX(), 200});
    EXPECT_FALSE(pickUp->getIsActive());

    // All but the last ball lost; then the last one drops below the bar.
    for (int index = 0; index < 3; ++index)
        game->loseBall(ball(index));
    // Aimed straight down from a height of 5, beside the paddle, so that only the lower edge can
    // end it.
    aim(ball(3), {450, 5}, -90);
    host.step();
    EXPECT_TRUE(ball(3)->getIsLost());
    // The last ball is marked lost after the game's own check for that frame, so the game over
    // follows in the next one. A first ball lost at the paddle ends the game at once.
    EXPECT_FALSE(gameOverShows());
    host.step();
    EXPECT_TRUE(gameOverShows());
}

TEST_F(BreakOut, TheLastBrickEndsTheGameInItsFrame) {
    startScripted(0);
    host.step();
    // The cleared bricks have already lowered the count to 1, so a single hit from below brings it
    // to 0.
    keepOnly({{12, 0}});
    const Vec2 last = brickPosition(12, 0);
    aim(ball(), {last.x, last.y - game->getBrickSize().height / 2 - 12 - 2}, 90);
    host.step();
    EXPECT_EQ(game->getBrickCount(), 0);
    EXPECT_TRUE(gameOverShows());
    // The ball is still in play, so the empty wall alone must have ended the game.
    EXPECT_FALSE(ball()->getIsLost());
}

}  // namespace
