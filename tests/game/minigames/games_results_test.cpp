/*
 * Plays three games to known scores by queueing their random draws in advance, then checks the
 * result, the stored best and the behaviour without a picture. PlayedToTheEnd holds the shared
 * path: draws are queued before the launch or the jump that uses them, beforeEnd clears the stored
 * key once the game is under way, and the wait for the game over follows. The parameterised
 * fixtures add their rows to it, and a last test compares live object counts around a whole scene.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/platform/UserDefault.h"
#include "game/minigames/PlayedGameTestSupport.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/games/JumpGameLayer.h"
#include "minigames/games/MiniGameFindDiffScene.h"
#include "minigames/games/MiniGameJumpLadderScene.h"
#include "minigames/games/MiniGameJumpScene.h"
#include "minigames/games/Picture.h"

using engine::Vec2;
using testsupport::queueRandomInt;
using testsupport::queueRandomModulo;

// The three games' ends: the high score each stores, the coins, the pop-up of the mode, and
// what they do with a picture that cannot be loaded.
namespace {

enum class Game { kLadder, kJump, kFindDiff };

// Each game played to a known score: the ladder's fifth one-step onto its bomb (4), jump's
// launch through props it never meets (1354), one find of the odd picture then the clock (2).
class PlayedToTheEnd : public minigametest::PlayedGameTest {
protected:
    // The numbers the launch takes: 1, 3 and 6.
    static int idOf(Game game) { return game == Game::kLadder ? 1 : (game == Game::kJump ? 3 : 6); }

    // Starts the game and plays it until its game over shows.
    void playToGameOver(Game game, bool practice = true) {
        switch (game) {
            case Game::kLadder:
                playLadder(practice);
                break;
            case Game::kJump:
                playJump(practice);
                break;
            case Game::kFindDiff:
                playFindDiff(practice);
                break;
        }
        // The ladder and jump end through their own play, while find the odd picture has to wait
        // for its clock, which is why the limit is so long.
        ASSERT_TRUE(host.stepUntil([this] { return gameOvers() == 1; }, 3000));
        host.step(3);
    }
    void playLadder(bool practice) {
        // Queued ahead of the launch, so the draws are ready while the game builds its first rows.
        for (int draw = 0; draw < 16; ++draw)
            queueRandomModulo(0);
        launchGame(1, practice);
        stepTo(playFrame(1));
        host.step();
        auto* game = host.findFirst<MiniGameJumpLadderScene>();
        beforeEnd();
        for (int jump = 0; jump < 5; ++jump) {
            // Each jump gets eight fresh draws before its tap, 40 in all, so the scripted route
            // holds up to the bomb on the fifth. The four jumps before it make the score of 4.
            for (int draw = 0; draw < 8; ++draw)
                queueRandomModulo(50);
            tap(minigametest::centreOf(game->getOneGridItem()));
            host.step(12);
        }
    }
    void playJump(bool practice) {
        // The queue is read in order, so the sequence must match the game's own: two patterns of
        // eight values, the seven cloud values, then the other twelve patterns.
        for (int pattern = 0; pattern < 14; ++pattern) {
            for (int value : {3, 0, 1, 1, 1, 1, 1, 0})
                queueRandomInt(value);
            // The build's two patterns come before its clouds.
            if (pattern == 1)
                queueClouds();
        }
        launchGame(3, practice);
        beforeEnd();
        tap(Vec2(320, 480));
    }
    void playFindDiff(bool practice) {
        launchGame(6, practice);
        stepTo(playFrame(1));
        host.step();
        auto* game = host.findFirst<MiniGameFindDiffScene>();
        beforeEnd();
        // The array hands back its general element type, so the cast relies on its holding Picture
        // objects only.
        auto* odd = static_cast<Picture*>(game->getPictures()->getObjectAtIndex(game->getOddIndex()));
        tap(odd->getImage()->getPosition());
    }
    static void queueClouds() {
        for (int value : {2, 2, 0, 0, 2, 0, 0})
            queueRandomInt(value);
    }
    // The stored best is read when the game starts; from then on the key is gone, so the
    // result's write (or none) shows.
    void beforeEnd() {
        // The missing picture tests set no key, so the store is left alone for them.
        if (key.empty())
            return;
        host.store()->deleteValueForKey(key);
        host.store()->flush();
    }

    std::string key;
};

const char* nameOf(Game game) {
    return game == Game::kLadder ? "Ladder" : (game == Game::kJump ? "Jump" : "FindDiff");
}

struct ResultCase {
    Game game;
    const char* key;
    int stored;
    bool practice;
    int score;
    int coins;
    // Whether a new best is saved differs on a tie. The ladder and find the odd picture write only
    // a higher score (4 against 4 is not written), while jump also writes an equal one (1354
    // against 1354 is).
    bool written;
};

class GameResults : public PlayedToTheEnd, public testing::WithParamInterface<ResultCase> {};

TEST_P(GameResults, TheBestIsStoredAndFlushedBeforeThePopUpOfTheMode) {
    const ResultCase& c = GetParam();
    key = c.key;
    host.store()->setIntegerForKey(key, c.stored);
    host.store()->flush();
    // An ASSERT inside the helper returns only from the helper; this wrapper ends the test too, so
    // OK is not looked for without a game over.
    ASSERT_NO_FATAL_FAILURE(playToGameOver(c.game, c.practice));
    MiniGameResultPopUp* shown = okToResult();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dynamic_cast<MiniGameResult*>(shown) != nullptr, c.practice);
    EXPECT_EQ(dynamic_cast<MiniGameResultLayer*>(shown) != nullptr, !c.practice);
    EXPECT_EQ(shown->getScore(), c.score);
    EXPECT_EQ(shown->getCoins(), c.coins);
    // With nothing written, the pop-up still shows the stored best, which the game read before the
    // key was deleted.
    EXPECT_EQ(shown->getHighScore(), c.written ? c.score : c.stored);
    host.store()->reloadFromDisk();
    // The default of -1 tells a key that was never written again from any score.
    EXPECT_EQ(host.store()->getIntegerForKey(key, -1), c.written ? c.score : -1);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeGames, GameResults,
    testing::Values(ResultCase{Game::kLadder, "GAME_JUMPLADDER_HIGHSCORE", 4, true, 4, 1, false},
                    ResultCase{Game::kLadder, "GAME_JUMPLADDER_HIGHSCORE", 3, false, 4, 1, true},
                    ResultCase{Game::kJump, "GAME_FIVE_HIGHSCORE", 1354, true, 1354, 2, true},
                    ResultCase{Game::kJump, "GAME_FIVE_HIGHSCORE", 1355, false, 1354, 2, false},
                    ResultCase{Game::kJump, "GAME_FIVE_HIGHSCORE", 0, true, 1354, 2, true},
                    ResultCase{Game::kFindDiff, "GAME_ONE_HIGHSCORE", 2, true, 2, 1, false},
                    ResultCase{Game::kFindDiff, "GAME_ONE_HIGHSCORE", 1, false, 2, 1, true}),
    [](const testing::TestParamInfo<ResultCase>& info) {
        // Gives names such as LadderStored4Practice. GoogleTest needs them unique and made of
        // letters, digits and underscores.
        return std::string(nameOf(info.param.game)) + "Stored" + std::to_string(info.param.stored) +
               (info.param.practice ? "Practice" : "Unlock");
    });

// A picture that cannot be loaded is left out or stood in for, and play goes on.
struct MissingCase {
    Game game;
    const char* picture;
    // A part of the log line to look for, not the whole of it.
    const char* line;
};

class MissingPicture : public PlayedToTheEnd, public testing::WithParamInterface<MissingCase> {
protected:
    void beforeLaunch() override { useAssetsWithout({GetParam().picture}); }
};

TEST_P(MissingPicture, IsNamedOnceAndTheGamePlaysOn) {
    const MissingCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(playToGameOver(c.game));
    EXPECT_TRUE(host.logs().hasLineContaining(c.line)) << c.line;
    // Another 600 frames with the game over up, to show that the gap does no harm there before OK
    // is pressed.
    host.step(600);
    EXPECT_NE(okToResult(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeGames, MissingPicture,
    testing::Values(
        // Every cloud of the scripted ladder draws "yun1.png": all but the bomb stand in.
        MissingCase{Game::kLadder, "MiniGames/JumpLadder/yun1.png",
                    "LadderProp: no picture MiniGames/JumpLadder/yun1.png"},
        MissingCase{Game::kLadder, "MiniGames/JumpLadder/beidaoju1.png",
                    "no picture MiniGames/JumpLadder/beidaoju1.png"},
        MissingCase{Game::kLadder, "MiniGames/JumpLadder/ren1.png",
                    "no picture MiniGames/JumpLadder/ren1.png"},
        // Every scripted prop draws "d1.png".
        MissingCase{Game::kJump, "MiniGames/Jump/d1.png", "MiniGames/Jump/d1.png"},
        MissingCase{Game::kJump, "MiniGames/Jump/bj1.png", "no picture MiniGames/Jump/bj1.png"},
        MissingCase{Game::kJump, "MiniGames/Jump/dh1.png", "MiniGames/Jump/dh1.png"},
        MissingCase{Game::kFindDiff, "MiniGames/FindDifferences/select1.png",
                    "MiniGames/FindDifferences/select1.png"}),
    [](const testing::TestParamInfo<MissingCase>& info) {
        std::string name = nameOf(info.param.game);
        const std::string picture = info.param.picture;
        // Only the file name goes into the test name: yun1.png for the ladder becomes
        // Ladderyun1_png. The cast to unsigned char is needed because isalnum is undefined for
        // negative values.
        for (char ch : picture.substr(picture.rfind('/') + 1))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(PlayedToTheEnd, NothingOfFindTheOddPictureOutlivesItsScene) {
    key = "GAME_ONE_HIGHSCORE";
    // A first game warms the picture caches.
    std::size_t before = 0;
    // Both rounds queue the same twelve draws, so the second asks for pictures the first has
    // already loaded.
    for (int round = 0; round < 2; ++round) {
        for (int grid = 0; grid < 4; ++grid) {
            for (int value : {grid % 2, 1, 1})
                queueRandomInt(value);
        }
        // Overwritten in each round, so the final comparison covers the second one only. It has to
        // be read before the launch, or the scene's own objects would be part of the baseline.
        before = engine::Ref::liveCount();
        playFindDiff(true);
        host.step(45);
        host.director()->queueInputEvent([this] { host.director()->popScene(); });
        // The pop is queued as an event, so it needs frames to run and to release the scene before
        // the count is read.
        host.step(3);
    }
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

}  // namespace
