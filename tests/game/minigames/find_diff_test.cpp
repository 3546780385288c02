/*
 * Plays the game of finding the odd picture in a grid, with the set and the odd cell fixed by
 * queued random draws where a test depends on them. The values have to be queued in the order in
 * which the game draws them, and before the frame that builds the grid. A tap on a cell, right or
 * wrong, locks the grid, and the next one takes taps 40 frames later, so tests count from the
 * frame that tapAt returns. Cells are numbered column by column from the bottom left: index =
 * column * rows + row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/PlayedGameTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameFindDiffScene.h"
#include "minigames/games/Picture.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::queueRandomInt;

// Find the odd picture played headless: the grids, the taps, the rebuild and the end.
namespace {

std::string findDiff(int number) {
    return MiniGameUtil::getFindDiffPath("a" + std::to_string(number) + ".png");
}

// The draws of one grid: the set, the coin from 12 finds on, the odd row and column.
struct GridDraws {
    int pairId;
    int coin;  // 0: none
    // This is the value drawn, not the row itself: 1 gives the last row and a large value the
    // first. In a grid of two rows 1 means row 1 and 10 means row 0. The column draw works the
    // same way.
    int row;
    int column;
};

void queueGrid(const GridDraws& draws) {
    queueRandomInt(draws.pairId);
    // A coin queued for a grid that does not draw one would be read as its row and shift
    // everything after it.
    if (draws.coin > 0)
        queueRandomInt(draws.coin);
    queueRandomInt(draws.row);
    queueRandomInt(draws.column);
}

class FindDiff : public minigametest::PlayedGameTest {
protected:
    // The first grid: set 0, odd cell in row 1, column 0.
    void startPlaying() {
        queueGrid({0, 0, 1, 10});
        launchGame(6);
        stepTo(playFrame(1));
        host.step();
        game = host.findFirst<MiniGameFindDiffScene>();
        ASSERT_NE(game, nullptr);
    }
    engine::Sprite* image(int index) const {
        return static_cast<Picture*>(game->getPictures()->getObjectAtIndex(index))->getImage();
    }
    Vec2 centre(int index) const { return image(index)->getPosition(); }
    Vec2 oddCentre() const { return centre(game->getOddIndex()); }
    // A tap in the next frame; returns it.
    uint64_t tapAt(const Vec2& point) {
        tap(point);
        return host.frame();
    }
    // The next grid's frame: 40 frames after the tap in k.
    void waitForNextGrid(uint64_t k) { stepTo(k + 40); }

    MiniGameFindDiffScene* game = nullptr;
};

TEST_F(FindDiff, TheFirstGridShowsUnderTheCountDownWithTheOddCellWhereItWasDrawn) {
    queueGrid({0, 0, 1, 10});
    launchGame(6);
    game = host.findFirst<MiniGameFindDiffScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameState(), -1);
    ASSERT_EQ(game->getPictures()->count(), 4);
    const Vec2 centres[] = {Vec2(240, 352), Vec2(240, 512), Vec2(400, 352), Vec2(400, 512)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(centre(i), centres[i]) << i;
        EXPECT_EQ(image(i)->getTextureName(), findDiff(i == 1 ? 3 : 2)) << i;
    }
    EXPECT_EQ(game->getOddIndex(), 1);
}

TEST_F(FindDiff, FindsScoreOnEveryGridSizeAndTheGridGrowsAfterTheThirdSixthNinthAndTwelfthFind) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    struct Find {
        int rows;
        int columns;
        std::vector<float> xs;
        std::vector<float> ys;
        // The offset is 2 on grids of two rows and 1 on grids of three. On the 4 by 4 grid the
        // coin decides: 51 gives 2 and 50 gives 1. The odd picture has offset 3 on all of them.
        int common;  // the common picture's offset from 3 p
    };
    const std::vector<float> x2{240, 400}, x3{160, 320, 480}, x4{80, 240, 400, 560};
    const std::vector<float> y2{352, 512}, y3{272, 432, 592}, y4{192, 352, 512, 672};
    // The grid shown before each find, 0 to 13.
    const Find finds[] = {{2, 2, x2, y2, 2}, {2, 2, x2, y2, 2}, {2, 2, x2, y2, 2}, {2, 3, x3, y2, 2},
                          {2, 3, x3, y2, 2}, {2, 3, x3, y2, 2}, {3, 3, x3, y3, 1}, {3, 3, x3, y3, 1},
                          {3, 3, x3, y3, 1}, {3, 4, x4, y3, 1}, {3, 4, x4, y3, 1}, {3, 4, x4, y3, 1},
                          {4, 4, x4, y4, 2}, {4, 4, x4, y4, 1}};
    int pairId = 0;
    for (int n = 0; n < 14; ++n) {
        const Find& shown = finds[n];
        ASSERT_EQ(game->getPictures()->count(), shown.rows * shown.columns) << n;
        for (int c = 0; c < shown.columns; ++c) {
            for (int r = 0; r < shown.rows; ++r) {
                const int index = c * shown.rows + r;
                EXPECT_EQ(centre(index), Vec2(shown.xs[c], shown.ys[r])) << n << ": " << index;
                // At n = 7, for example, set 1 lies on a 3 by 3 grid with the odd cell at index 8:
                // that cell shows a6 and the others show a4.
                const int picture = index == game->getOddIndex() ? 3 * pairId + 3 : 3 * pairId + shown.common;
                EXPECT_EQ(image(index)->getTextureName(), findDiff(picture)) << n << ": " << index;
            }
        }
        // Even finds put the next odd cell last, odd finds first; the set alternates, and once
        // the last set is drawn again first.
        const int nextPair = n % 2 == 0 ? 1 : 0;
        const bool last = n % 2 == 0;
        const int found = n + 1;
        // Set 0 is on show at this point, so the 0 queued here is refused and the 1 queued by
        // queueGrid is taken in its place.
        if (n == 4)
            queueRandomInt(pairId);
        const int coin = found < 12 ? 0 : (found == 12 ? 51 : 50);
        const int rowDraw = last ? 1 : (found >= 12 ? 100 : (found >= 6 ? 90 : 10));
        const int columnDraw = last ? 1 : (found >= 9 ? 100 : (found >= 3 ? 90 : 10));
        queueGrid({nextPair, coin, rowDraw, columnDraw});
        const uint64_t k = tapAt(oddCentre());
        EXPECT_EQ(game->getScore(), 2 * found);
        // The file names run against the outcome: a find plays touchWrong.mp3, and a wrong cell
        // plays touchCorrect.mp3.
        EXPECT_EQ(effectsPlayed("touchWrong.mp3"), static_cast<std::size_t>(found));
        EXPECT_EQ(game->getMarkSprite()->getTextureName(), MiniGameUtil::getFindDiffPath("select2.png"));
        EXPECT_EQ(game->getMarkSprite()->getContentSize(), game->getCellSize());
        waitForNextGrid(k);
        pairId = nextPair;
        EXPECT_EQ(game->getLastPairId(), pairId);
        // The grid stays at 4 by 4 from the twelfth find on, so entry 13 also describes the grid
        // that follows the last find.
        const int rows = finds[std::min(n + 1, 13)].rows;
        const int columns = finds[std::min(n + 1, 13)].columns;
        EXPECT_EQ(game->getOddIndex(), last ? rows * columns - 1 : 0) << n;
    }
}

TEST_F(FindDiff, AWrongCellCostsOnlyTimeAndAGapTapDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    // Between the cells of a column (y 352 and 512, 140 tall) lies a 20-point gap.
    tapAt(Vec2(240, 432));
    EXPECT_FALSE(game->isRebuildPending());
    EXPECT_EQ(effectsPlayed("touchCorrect.mp3") + effectsPlayed("touchWrong.mp3"), 0u);
    queueGrid({1, 0, 10, 10});
    // The odd cell's top edge, y 512 + 70, counts.
    const uint64_t k = tapAt(Vec2(240, 582));
    EXPECT_EQ(game->getScore(), 2);
    queueGrid({0, 0, 10, 10});
    // The tap below falls in frame k + 39, while the rebuild is still pending, and counts neither
    // as a find nor as a wrong cell. By the end of that same frame the new grid stands: its odd
    // index is 0, where the old one was 1.
    stepTo(k + 39);
    tapAt(centre(0));
    EXPECT_EQ(game->getScore(), 2);
    EXPECT_EQ(game->getOddIndex(), 0);
    // The new grid is still at opacity 0, yet its cells take taps.
    EXPECT_EQ(image(0)->getOpacity(), 0);
    const uint64_t wrong = tapAt(centre(3));
    EXPECT_EQ(effectsPlayed("touchCorrect.mp3"), 1u);
    EXPECT_EQ(game->getScore(), 2);
    EXPECT_EQ(game->getMarkSprite()->getTextureName(), MiniGameUtil::getFindDiffPath("select1.png"));
    waitForNextGrid(wrong);
    EXPECT_EQ(game->getPictures()->count(), 4);
    EXPECT_EQ(game->getLastPairId(), 0);
    const uint64_t right = tapAt(oddCentre());
    EXPECT_EQ(right, wrong + 40);
    EXPECT_EQ(game->getScore(), 4);
}

TEST_F(FindDiff, ATapInTheLastFramesLeavesTheGridFadedAndTwentySevenFindsEarnFullCoins) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    // No draws are queued beyond the first grid, so these grids come from the random source and
    // the test asks each one for its odd cell.
    for (int find = 0; find < 27; ++find)
        waitForNextGrid(tapAt(oddCentre()));
    EXPECT_EQ(game->getScore(), 54);
    stepTo(playFrame(2670));
    // Takes the next index and wraps round: with the odd cell at 15 of 16 this is cell 0. The tap
    // comes in play frame 2670, so its next grid would be due at 2710, after the end at 2700.
    const int wrongCell = (game->getOddIndex() + 1) % static_cast<int>(game->getPictures()->count());
    const uint64_t last = tapAt(centre(wrongCell));
    EXPECT_TRUE(game->isRebuildPending());
    stepTo(playFrame(2700));
    host.step();
    EXPECT_EQ(gameOvers(), 1u);
    // Runs up to 60 frames after the tap, 20 past the moment at which a next grid would have been
    // ready, to show that the end leaves the old one faded out.
    host.step(last + 60 - host.frame());
    EXPECT_FALSE(game->isRebuildPending());
    for (int i = 0; i < game->getPictures()->count(); ++i)
        EXPECT_EQ(image(i)->getOpacity(), 0) << i;
    MiniGameResultPopUp* shown = okToResult();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getScore(), 54);
    EXPECT_EQ(shown->getCoins(), 50);
}

}  // namespace
