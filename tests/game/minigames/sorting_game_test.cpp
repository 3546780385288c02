/*
 * Plays the real sorting game with queued random draws and simulated swipes, and checks it frame
 * by frame. Draws are used up in the order they are queued, so a test must queue them before the
 * start or swipe that consumes them. A judged swipe makes the stack busy for fifteen frames; a
 * right one then scores and shifts the stack, a wrong one only blinks. Play frames are counted
 * from the end of the count-down, and the clock stops the game at play frame 2700.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/minigames/SortingWhackTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameUtil.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::queueRandomInt;

// Sorting: the boxes and the stack, the swipes, the boxes that open, the draws and the end.
namespace {

class SortingGame : public minigametest::SortingGameTest {
protected:
    // Box ids 5, 9, 12, 3 (repeats drawn again) and a stack of 5, 5, 5, 9: the fourth 5 in a row
    // is drawn again.
    void startScripted() {
        // Read in order: 5 for box 0; 5 refused, then 9 for box 1; 5 and 9 refused, then 12 for
        // box 2; 12 refused, then 3 for box 3.
        for (int draw : {5, 5, 9, 5, 9, 12, 12, 3})
            queueRandomInt(draw);
        // With two boxes open, a draw above 50 picks box 0 and any other picks box 1. 60, 60, 60
        // give three 5s, 70 would give a fourth and is refused, and 10 gives 9.
        for (int draw : {60, 60, 60, 70, 10})
            queueRandomInt(draw);
        startRealGame(8);
    }
    static std::string picture(int id) {
        return MiniGameUtil::getSortingPath("d" + std::to_string(id) + ".png");
    }
    float pictureHeight() const { return frontPicture()->getContentSize().height; }
    // Position 0 is the front at the bottom; each later picture sits one picture height above the
    // one before.
    Vec2 place(int p) const { return Vec2(320, 192 + p * pictureHeight()); }
    // A right swipe draws one of three sounds at random, so tests that do not script that draw add
    // up all three.
    std::size_t rightSounds() const {
        return effectsPlayed("slRight1.mp3") + effectsPlayed("slRight2.mp3") + effectsPlayed("slRight3.mp3");
    }
};

TEST_F(SortingGame, TheBoxesGetFourDifferentIdsAndTheStackHoldsOnlyTheLowerBoxesPictures) {
    startScripted();
    EXPECT_EQ(host.random().scriptedValuesLeft(), 0u);
    // Eight draws for the boxes and five for the stack, refused ones included. An exact 13 shows
    // that no draw was made beyond the script.
    EXPECT_EQ(host.random().drawCount(), 13u);
    MiniGameSortingScene* game = sorting();
    const int ids[] = {5, 9, 12, 3};
    // The boxes run counter-clockwise from the lower left, so box 2 is on the right and box 3 on
    // the left.
    const Vec2 places[] = {{128, 96}, {512, 96}, {512, 288}, {128, 288}};
    for (int box = 0; box < 4; ++box) {
        EXPECT_EQ(game->getBoxNameId(box), ids[box]);
        engine::Node* boxSprite = game->getSortLayer()->getChildByTag(100 + box);
        ASSERT_NE(boxSprite, nullptr) << box;
        EXPECT_EQ(boxSprite->getPosition(), places[box]);
        EXPECT_FLOAT_EQ(boxSprite->getScale(), 0.8f);
        EXPECT_EQ(boxSprite->isVisible(), box < 2);
        EXPECT_EQ(static_cast<engine::Sprite*>(boxSprite->getChildren().front())->getTextureName(),
                  picture(ids[box]));
    }
    EXPECT_EQ(host.findByPicture(MiniGameUtil::getSortingPath("kuang.png")).at(0)->getPosition(),
              Vec2(320, 192));
    const int stack[] = {5, 5, 5, 9};
    ASSERT_EQ(game->getSortArray()->count(), 4);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(game->actorAt(p)->getNameId(), stack[p]);
        EXPECT_EQ(game->actorAt(p)->getPictureSprite()->getTextureName(), picture(stack[p]));
        EXPECT_EQ(game->actorAt(p)->getPictureSprite()->getPosition(), place(p));
        // The actor itself stays at the origin and only its picture sprite is placed, so positions
        // have to be read from the sprite.
        EXPECT_EQ(game->actorAt(p)->getPosition(), Vec2::ZERO);
    }
}

TEST_F(SortingGame, ALeftSwipeOnBoxZerosPictureScoresFifteenFramesLaterAndTheStackSlidesDown) {
    startScripted();
    runThroughPlayFrame(10);
    SortActor* second = sorting()->actorAt(1);
    // The order of these two draws is fixed: the sound is chosen first, then the picture that
    // refills the stack. Swapped, the 10 would go to the sound.
    queueRandomInt(2);   // the sound
    queueRandomInt(10);  // the new picture: box 1's
    const uint64_t k = swipe(-100);
    EXPECT_EQ(effectsPlayed("slRight2.mp3"), 1u);
    EXPECT_EQ(host.random().scriptedValuesLeft(), 0u);
    // The new picture joins at once while the swiped one is still flying, so the stack holds five
    // until the flight ends.
    EXPECT_EQ(sorting()->getSortArray()->count(), 5);
    stepTo(k + 15);
    EXPECT_EQ(sorting()->getScore(), 0);
    host.step();
    EXPECT_EQ(sorting()->getScore(), 1);
    EXPECT_EQ(sorting()->getSortArray()->count(), 4);
    host.step();
    // Comparing the pointer shows that the old second actor moved to the front and was not made
    // anew.
    EXPECT_EQ(sorting()->actorAt(0), second);
    EXPECT_EQ(frontPicture()->getPosition(), place(0));
    EXPECT_EQ(sorting()->actorAt(3)->getNameId(), 9);
    EXPECT_EQ(sorting()->actorAt(3)->getPictureSprite()->getPosition(), place(3));
}

TEST_F(SortingGame, AWrongSwipeBlinksPlaysItsSoundScoresNothingAndFreesTheStackAfterFifteenFrames) {
    startScripted();
    runThroughPlayFrame(10);
    // The front picture is a 5, which belongs in box 0 on the left, so a swipe to the right is
    // wrong.
    const uint64_t k = swipe(100);
    EXPECT_EQ(effectsPlayed("slWrong.mp3"), 1u);
    EXPECT_EQ(rightSounds(), 0u);
    bool hidden = false;
    while (host.frame() < k + 14) {
        host.step();
        hidden = hidden || !frontPicture()->isVisible();
    }
    EXPECT_TRUE(hidden);
    // Frame k + 14 is still busy and the next one is free, which pins the length of the wrong step
    // to fifteen frames.
    EXPECT_TRUE(sorting()->getIsBusy());
    host.step();
    EXPECT_FALSE(sorting()->getIsBusy());
    EXPECT_TRUE(frontPicture()->isVisible());
    EXPECT_EQ(sorting()->getScore(), 0);
    EXPECT_EQ(frontPicture()->getPosition(), place(0));
}

TEST_F(SortingGame, SwipesAreJudgedOnlyBelowTheLineBeyond64PointsAndOncePerTouchAndStep) {
    startScripted();
    runThroughPlayFrame(10);
    // A start at 0.4 H is never judged.
    swipeHeld(-200, Vec2(320, 384));
    lift(-200);
    EXPECT_EQ(rightSounds() + effectsPlayed("slWrong.mp3"), 0u);
    // 64 points sideways are not enough; 65 in the same move are.
    swipeHeld(-64);
    EXPECT_FALSE(sorting()->getIsBusy());
    // The distance is measured from where the touch began: 320 - 255 = 65, one point over the
    // limit, without lifting the finger.
    host.input().touchMoved(Vec2(320 - 65, 192));
    host.step();
    const uint64_t k = host.frame();
    EXPECT_TRUE(sorting()->getIsBusy());
    EXPECT_EQ(rightSounds(), 1u);
    // The same touch, once the step is over, judges nothing more.
    stepTo(k + 20);
    host.input().touchMoved(Vec2(320 + 100, 192));
    host.step();
    EXPECT_FALSE(sorting()->getIsBusy());
    lift(100);
    // A new touch during a step is ignored.
    const uint64_t next = swipe(-100);
    swipe(-100);
    stepTo(next + 16);
    // One sound came from the 65-point move and one from the swipe at frame next; the swipe made
    // during that step added none.
    EXPECT_EQ(rightSounds() + effectsPlayed("slWrong.mp3"), 2u);
}

TEST_F(SortingGame, TheUpperBoxesOpenAtSixAndTwelveAndTheDrawThresholdsFollowTheCount) {
    startRealGame(8);
    runThroughPlayFrame(1);
    MiniGameSortingScene* game = sorting();
    struct Threshold {
        int r;
        int box;
    };
    // Calls confirmNameId directly with one queued draw per entry. The entries sit on both sides
    // of each limit, so a limit that is off by one fails.
    auto expectThresholds = [&](const std::vector<Threshold>& thresholds) {
        for (const Threshold& t : thresholds) {
            queueRandomInt(t.r);
            EXPECT_EQ(game->confirmNameId(), game->getBoxNameId(t.box)) << t.r;
        }
    };
    expectThresholds({{50, 1}, {51, 0}});
    for (int sorted = 1; sorted <= 12; ++sorted) {
        sortFront();
        ASSERT_EQ(game->getScore(), sorted);
        EXPECT_EQ(game->getSortLayer()->getChildByTag(102)->isVisible(), sorted >= 6) << sorted;
        EXPECT_EQ(game->getSortLayer()->getChildByTag(103)->isVisible(), sorted >= 12) << sorted;
        EXPECT_EQ(game->getNameCount(), sorted >= 12 ? 4 : sorted >= 6 ? 3 : 2) << sorted;
        // The three-box limits must be checked inside the loop, because by its end the fourth box
        // is open and the limits have changed.
        if (sorted == 6)
            expectThresholds({{40, 2}, {41, 1}, {70, 1}, {71, 0}});
    }
    // With four boxes, up to 30 picks box 3, up to 60 box 2, up to 80 box 1, and the rest box 0.
    expectThresholds({{30, 3}, {31, 2}, {60, 2}, {61, 1}, {80, 1}, {81, 0}});
}

TEST_F(SortingGame, TheClockShowsFortyFiveUntilPlayThenEndsAtFrame2700WithAFlyingPointNotCounted) {
    startRealGame(8);
    host.step();
    EXPECT_EQ(barSeconds(), "45");
    runThroughPlayFrame(1);
    EXPECT_EQ(barSeconds(), "44");
    // 45 seconds at 60 frames are 2700 frames, and the bar rounds down. At frame 2641, 59 frames
    // are left, which is under a second and shows as 0.
    runThroughPlayFrame(2641);
    EXPECT_EQ(barSeconds(), "0");
    // The swipe is judged about nine frames before the end, fewer than the fifteen its flight
    // needs, so the picture is still in the air when time runs out.
    stepTo(playFrame(2689));
    const float dx = rightDirectionForFront();
    host.input().touchBegan(Vec2(320, 192));
    host.step();
    host.input().touchMoved(Vec2(320 + dx, 192));
    host.step();
    ASSERT_TRUE(sorting()->getIsBusy());
    engine::Sprite* flying = frontPicture();
    runThroughPlayFrame(2699);
    EXPECT_EQ(host.findFirst<MiniGameGameOver>(), nullptr);
    host.step();
    EXPECT_NE(host.findFirst<MiniGameGameOver>(), nullptr);
    EXPECT_EQ(sorting()->getGameState(), 1);
    // Thirty more frames let the flight finish. The picture reaches its box at scale 0.1, but it
    // is not scored and stays at the front of the stack.
    host.step(30);
    EXPECT_EQ(sorting()->getScore(), 0);
    EXPECT_EQ(frontPicture(), flying);
    EXPECT_EQ(flying->getPosition(), sorting()->getBoxPosition(dx > 0 ? 1 : 0));
    EXPECT_FLOAT_EQ(flying->getScale(), 0.1f);
}

TEST_F(SortingGame, AFingerHeldOverTheEndIsNotJudged) {
    startRealGame(8);
    stepTo(playFrame(2690));
    host.input().touchBegan(Vec2(320, 192));
    host.step();
    const Vec2 front = frontPicture()->getPosition();
    stepTo(playFrame(2705));
    // The touch began before the end and moves after it. The direction is the right one, so a
    // sound or score here would mean the game still judges swipes.
    host.input().touchMoved(Vec2(320 + rightDirectionForFront(), 192));
    host.step();
    host.step(20);
    EXPECT_EQ(rightSounds() + effectsPlayed("slWrong.mp3"), 0u);
    EXPECT_FALSE(sorting()->getIsBusy());
    EXPECT_EQ(frontPicture()->getPosition(), front);
    EXPECT_EQ(sorting()->getScore(), 0);
}

}  // namespace
