/*
 * Plays sorting (id 8) and whack-a-boo (id 9) through to their ends and checks what is left
 * behind: the stored best, the pop-up's numbers, the live objects and the log. Each result case
 * runs in two processes: the first plays and checks the disk, then relaunches the program, and the
 * second only reads the best score back. The lifetime tests compare object counts after two games,
 * and the missing-picture tests start without one asset.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "game/minigames/SortingWhackTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameResultPopUp.h"

using minigametest::digitsOf;

// The ends of sorting and whack-a-boo: stored best scores, coins and the pop-up of each mode;
// the games' lifetimes and their missing pictures.
namespace {

struct ResultCase {
    // GoogleTest finds this function through the argument's type and uses it to print the case in
    // failure messages.
    friend void PrintTo(const ResultCase& result, std::ostream* out) {
        *out << "game " << result.id << (result.practice ? " practice" : " unlock") << " scoring "
             << result.score;
    }

    int id;
    bool practice;
    int stored;  // best score before the game; -1 for none
    int score;
    // Whether the game is expected to replace the stored best: true only when the score beats it,
    // so an equal score has false.
    bool written;
    int coins;
};

class SortingWhackResult : public minigametest::SortingGameTest,
                           public ::testing::WithParamInterface<ResultCase> {
protected:
    static const char* keyOf(int id) { return id == 8 ? "GAME_THREE_HIGHSCORE" : "GAME_FOUR_HIGHSCORE"; }
    // Plays the game to its score, lets the clock end it and presses the game over's OK.
    void playToResult(const ResultCase& result) {
        startRealGame(result.id, result.practice);
        runThroughPlayFrame(10);
        if (result.id == 8) {
            for (int sorted = 0; sorted < result.score; ++sorted)
                sortFront();
        } else {
            // The score is set directly, without hitting anything, which also allows a negative
            // one such as -10.
            MiniGameWhackBooLayer::score = result.score;
        }
        // The limit of 2800 leaves room for a sorting game's 2700 play frames. ASSERT_TRUE returns
        // on failure without a value, so this helper has to be void.
        ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<MiniGameGameOver>() != nullptr; }, 2800));
        host.step(2);
        pressOk();
    }
};

TEST_P(SortingWhackResult, TheBestIsStoredOnlyWhenBeatenAndThePopUpOfTheModeGetsScoreCoinsAndBest) {
    const ResultCase& result = GetParam();
    // With no stored best and nothing written this is -1, the same value the reads below give for
    // a missing key.
    const int best = result.written ? result.score : result.stored;
    // A non-empty step means this is the relaunched process. It must return before playing, or it
    // would play the game again and launch another process.
    if (!testsupport::TestHost::relaunchStep().empty()) {
        EXPECT_EQ(host.store()->getIntegerForKey(keyOf(result.id), -1), best);
        return;
    }
    if (result.stored >= 0) {
        host.store()->setIntegerForKey(keyOf(result.id), result.stored);
        host.store()->flush();
    }
    playToResult(result);
    // The two pop-up classes are different pointer types, so one branch is cast to their common
    // base to give the conditional a single type.
    MiniGameResultPopUp* popUp = result.practice
                                     ? static_cast<MiniGameResultPopUp*>(host.findFirst<MiniGameResult>())
                                     : host.findFirst<MiniGameResultLayer>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getScore(), result.score);
    EXPECT_EQ(popUp->getCoins(), result.coins);
    // The pop-up shows a missing best as 0, while the store check uses -1 to tell a missing key
    // from a stored 0.
    EXPECT_EQ(popUp->getHighScore(), std::max(best, 0));
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey(keyOf(result.id), -1), best);
    // The one negative case is in unlock mode, so the pop-up looked up here is the salon one.
    if (result.score < 0) {
        EXPECT_EQ(digitsOf(host.findFirst<MiniGameResultLayer>()->getScoreLabel()), "0");
    }
    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

// 3 of 90 in sorting is 1.67 and pays 1 coin; 5500 of 8000 in whack-a-boo is 34.4 and pays 34. The
// equal scores, 3 against 3 and 5500 against 5500, must not count as a new best.
INSTANTIATE_TEST_SUITE_P(Ends, SortingWhackResult,
                         ::testing::Values(ResultCase{8, true, 2, 3, true, 1},
                                           ResultCase{8, false, 3, 3, false, 1},
                                           ResultCase{9, true, 5000, 5500, true, 34},
                                           ResultCase{9, false, 5500, 5500, false, 34},
                                           ResultCase{9, false, -1, -10, false, 0}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                             // Test names may not contain a minus sign, so -10 is spelled out, as
                             // in "WhackBooUnlockScoredMinus10". The names must also differ from
                             // each other.
                             return std::string(info.param.id == 8 ? "Sorting" : "WhackBoo") +
                                    (info.param.practice ? "Practice" : "Unlock") + "Scored" +
                                    (info.param.score < 0 ? "Minus" + std::to_string(-info.param.score)
                                                          : std::to_string(info.param.score));
                         });

TEST(SortingWhackCoins, FollowTheFullScoresOf90And8000) {
    struct Coins {
        int id;
        int score;
        int coins;
    };
    // The rows around each full score show the rounding down: 89 * 50 / 90 is 49.4 and pays 49,
    // and only the full score reaches 50. Anything above it stays at 50.
    const Coins table[] = {{8, 91, 50},   {8, 90, 50},   {8, 89, 49},   {8, 80, 44},
                           {8, 1, 0},     {9, 8001, 50}, {9, 8000, 50}, {9, 7999, 49},
                           {9, 5500, 34}, {9, -10, 0},   {9, -155, 0}};
    for (const Coins& row : table)
        EXPECT_EQ(MiniGameContract::defaultCoins(row.id, row.score), row.coins) << row.id << " " << row.score;
}

class SortingWhackLifetime : public minigametest::SortingWhackTest,
                             public ::testing::WithParamInterface<int> {
protected:
    // Live objects after one game played for a while and popped back to the treatment.
    std::size_t liveAfterOneGame() {
        // The same sorting pictures each time, so no new picture enters the texture cache.
        if (GetParam() == 8) {
            // Four different box ids, then a stack alternating between boxes 0 and 1. Nothing
            // repeats, so no draw is refused and these eight values are enough.
            for (int draw : {5, 9, 12, 3, 60, 10, 60, 10})
                testsupport::queueRandomInt(draw);
        }
        startRealGame(GetParam());
        runThroughPlayFrame(300);
        host.director()->queueInputEvent([this] { host.director()->popScene(); });
        // The pop is queued into a frame, and these steps let it finish before the objects are
        // counted.
        host.step(3);
        return engine::Ref::liveCount();
    }
};

TEST_P(SortingWhackLifetime, AGameReleasesEverythingItMadeOnceItsSceneIsPopped) {
    // The first game fills the caches; the second must leave nothing more behind.
    const std::size_t afterFirst = liveAfterOneGame();
    // An object kept alive by each game would make the second count higher than the first.
    EXPECT_EQ(liveAfterOneGame(), afterFirst);
}

INSTANTIATE_TEST_SUITE_P(Games, SortingWhackLifetime, ::testing::Values(8, 9));

class SortingWhackMissingPicture : public minigametest::SortingGameTest,
                                   public ::testing::WithParamInterface<int> {
protected:
    // The asset has to be missing before the program launches, so this is done in the hook and not
    // in the test body.
    void beforeLaunch() override {
        useAssetsWithout({GetParam() == 8 ? MiniGameUtil::getSortingPath("d5.png")
                                          : MiniGameUtil::getWhackBooPath("coins1.png")});
    }
};

TEST_P(SortingWhackMissingPicture, IsNamedAndLeftOutAndSixHundredFramesOfPlayRunClean) {
    const std::string missing = GetParam() == 8 ? MiniGameUtil::getSortingPath("d5.png")
                                                : MiniGameUtil::getWhackBooPath("coins1.png");
    if (GetParam() == 8) {
        // Box 0 collects picture 5 and the stack starts with it.
        testsupport::queueRandomInt(5);
        for (int box : {9, 12, 3})
            testsupport::queueRandomInt(box);
        // These give the ids 5, 9, 5, 9, so the missing picture is at the front from the first
        // swipe and comes up again.
        for (int stack : {60, 10, 60, 10})
            testsupport::queueRandomInt(stack);
    }
    startRealGame(GetParam());
    runThroughPlayFrame(1);
    for (uint64_t frame = 0; frame < 600; frame += 20) {
        if (GetParam() == 8) {
            swipe(rightDirectionForFront());
        } else {
            for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i) {
                if (whack()->itemAt(i)->getWhackState() == 0)
                    host.input().tap(minigametest::centreOf(whack()->itemAt(i)), i);
            }
        }
        // Eighteen frames outlast a sorting step, so the next swipe finds the stack free again and
        // is judged.
        host.step(18);
    }
    EXPECT_TRUE(host.logs().hasLineContaining(missing));
    if (GetParam() == 8) {
        // A score above 0 shows that play went on in spite of the missing picture, not merely that
        // nothing crashed.
        EXPECT_GT(sorting()->getScore(), 0);
    } else {
        EXPECT_GT(MiniGameWhackBooLayer::score, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SortingWhackMissingPicture, ::testing::Values(8, 9));

}  // namespace
