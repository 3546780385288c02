/*
 * Plays four real games to a chosen score and checks what their end leaves behind: the score,
 * coins and best in the pop-up, and the best on disk. FourGameResults seeds the store first, then
 * playToEnd drives each game in its own way until the game over shows, and confirming that opens
 * the pop-up to be read. The other tests check the coin rules without a full game: one calls the
 * default rule directly, the other sets the card game's score and asks for its result again and
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGameContract.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/games/Ball.h"
#include "minigames/games/Brick.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/MiniGameCardItem.h"
#include "minigames/games/MiniGameCardMemoryLayer.h"
#include "minigames/games/MiniGameFishingScene.h"

namespace {

struct ResultRow {
    int id;
    const char* key;
    bool practice;
    int storedBefore;
    int score;  // what the player below reaches
    int coins;
    // The larger of storedBefore and score: 25 stored against 20 played stays 25, while 12 against
    // 30 becomes 30.
    int highScore;
};

std::ostream& operator<<(std::ostream& out, const ResultRow& row) {
    return out << "game " << row.id << (row.practice ? " practice" : " unlock") << " stored "
               << row.storedBefore;
}

class FourGameResults : public minigametest::RealGameTest, public ::testing::WithParamInterface<ResultRow> {
protected:
    // Plays game `id` to its end with the row's score; the game over is up.
    void playToEnd(const ResultRow& row) {
        startRealGame(row.id, row.practice, 50);
        switch (row.id) {
            case 2:
                // Tapped at once and never held: it lands with 40.
                host.step(3);
                tap({320, 480});
                break;
            case 4: {
                host.step();
                auto* game = host.findFirst<MiniGameBreakOutScene>();
                // Collected before the first one breaks, so the indexes hold while bricks are
                // being broken. One brick is worth one point here: 30 broken give the row's 30.
                std::vector<Brick*> bricks = all<Brick>();
                for (int i = 0; i < row.score; ++i)
                    game->breakBrick(bricks[i]);
                game->loseBall(game->ballAt(0));
                break;
            }
            case 5: {
                auto* game = host.findFirst<MiniGameFishingScene>();
                // Points are added only once the state is 0, in play. The game is then left to run
                // out by itself within the wait after the switch.
                ASSERT_TRUE(host.stepUntil([&] { return game->getGameState() == 0; }, 300));
                game->addPoints(row.score);
                break;
            }
            case 7:
                solveCards(row.score);
                break;
        }
        ASSERT_TRUE(host.stepUntil([&] { return gameOverShows(); }, 3000));
    }
    void solveCards(int score) {
        auto* game = host.findFirst<MiniGameCardMemoryLayer>();
        ASSERT_TRUE(host.stepUntil([&] { return game->getGameState() == 0; }, 300));
        // The score is static and set outright, so the matching below serves only to bring the
        // game to its end.
        MiniGameCardMemoryLayer::score = score;
        std::map<int, std::vector<MiniGameCardItem*>> pairs;
        for (int index = 0; index < MiniGameCardMemoryLayer::kCards; ++index)
            pairs[game->cardAt(index)->getCardPicType()].push_back(game->cardAt(index));
        // The cards are paired by picture type, whatever their places on the table. Each type
        // needs at least two cards, since the first two are tapped by index.
        for (const auto& [picture, cards] : pairs) {
            tap(cards[0]->getPosition());
            tap(cards[1]->getPosition());
            host.step(66);
        }
    }
};

TEST_P(FourGameResults, TheResultStoresOnlyAHigherScoreAndOpensThePopUpOfTheMode) {
    const ResultRow row = GetParam();
    // A row with 0 leaves the key unwritten, so it also covers a first game with no best stored.
    if (row.storedBefore > 0) {
        host.store()->setIntegerForKey(row.key, row.storedBefore);
        host.store()->flush();
    }
    playToEnd(row);
    confirmGameOver();
    MiniGameResultPopUp* popUp = result();
    ASSERT_NE(popUp, nullptr);
    if (row.practice)
        EXPECT_NE(dynamic_cast<MiniGameResult*>(popUp), nullptr);
    else
        EXPECT_NE(dynamic_cast<MiniGameResultLayer*>(popUp), nullptr);
    EXPECT_EQ(popUp->getScore(), row.score);
    EXPECT_EQ(popUp->getCoins(), row.coins);
    EXPECT_EQ(popUp->getHighScore(), row.highScore);
    // What is on disk, as a relaunch reads it.
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey(row.key, 0), row.highScore);
}

INSTANTIATE_TEST_SUITE_P(FourGames, FourGameResults,
                         ::testing::Values(ResultRow{2, "GAME_SIX_HIGHSCORE", true, 0, 40, 0, 40},
                                           ResultRow{2, "GAME_SIX_HIGHSCORE", false, 40, 40, 0, 40},
                                           ResultRow{4, "GAME_HITBRICK_HIGHSCORE", true, 12, 30, 15, 30},
                                           ResultRow{4, "GAME_HITBRICK_HIGHSCORE", false, 30, 30, 15, 30},
                                           ResultRow{5, "GAME_FISHING_HIGHSCORE", true, 0, 20, 14, 20},
                                           ResultRow{5, "GAME_FISHING_HIGHSCORE", false, 25, 20, 14, 25},
                                           ResultRow{7, "GAME_TWO_HIGHSCORE", true, 50, 48, 25, 50},
                                           ResultRow{7, "GAME_TWO_HIGHSCORE", false, 0, 48, 25, 48}));

// The cases follow score * 50 / full score, cut to a whole number and capped at 50, with full
// scores of 2200, 100 and 70 for games 2, 4 and 5. In game 2, 44 gives exactly 1 and 43 gives 0;
// in game 5, 20 gives 1000 / 70, cut to 14.
TEST(GameCoins, TheDefaultRuleGradesEachFullScore) {
    struct Case {
        int id;
        int score;
        int coins;
    };
    const Case cases[] = {{2, 2200, 50}, {2, 2199, 49}, {2, 44, 1}, {2, 43, 0},  {2, 2201, 50}, {4, 101, 50},
                          {4, 100, 50},  {4, 99, 49},   {4, 1, 0},  {5, 70, 50}, {5, 69, 49},   {5, 20, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniGameContract::defaultCoins(c.id, c.score), c.coins) << c.id << " " << c.score;
}

class CardMemoryCoins : public minigametest::RealGameTest {};

TEST_F(CardMemoryCoins, GradeOnlyTheLastSixteenPointsBelowTheFullScore) {
    startRealGame(7);
    auto* game = host.findFirst<MiniGameCardMemoryLayer>();
    // Coins here follow (score - 40) * 50 / 16, held between 0 and 50 and cut to a whole number:
    // 41 gives 3.125, so 3; 48 gives 25; 55 gives 46.875, so 46.
    const int cases[][2] = {{39, 0}, {40, 0}, {41, 3}, {44, 12}, {48, 25}, {55, 46}, {56, 50}, {57, 50}};
    for (const auto& c : cases) {
        MiniGameCardMemoryLayer::score = c[0];
        game->ToResult();
        std::vector<MiniGameResultPopUp*> popUps = all<MiniGameResultPopUp>();
        ASSERT_FALSE(popUps.empty());
        // ToResult runs once per case in the same game, so the last pop-up found is taken as the
        // one for this score.
        EXPECT_EQ(popUps.back()->getCoins(), c[1]) << c[0];
    }
}

}  // namespace
