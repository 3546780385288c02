/*
 * Runs a test game to a chosen score with playToResult, then checks what the result pop-up shows,
 * stores and does when its buttons are pressed. The fourth argument picks the pop-up: practice
 * gives MiniGameResult, unlock mode gives MiniGameResultLayer; the fifth is the target score. The
 * returned frame number is the base for button timing, so presses are placed 33 frames after it,
 * the first frame in which they act. A scene change shows one step after its press, so tests step
 * again before reading the changed stack. The user store, getCoin and miniGameUnlockState are
 * shared state through which an outcome reaches the asserts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/ui/Menu.h"
#include "game/core/CoreTestSupport.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "minigames/framework/MiniGameBoxScene.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"

using engine::Vec2;
using minigametest::centreOf;
using minigametest::common;
using minigametest::digitsOf;
using minigametest::HubView;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// The result step of the contract and the two result pop-ups: high score, coins, the button
// lock, the practice hand-back to the hub and the salon hand-back to the lock tip.
namespace {

class Result : public minigametest::GameSceneTest {
protected:
    engine::MenuItemImage* done() const { return button("done1.png"); }
    // The order of the result matters to callers: the score label comes first and the best score
    // second, or the target when a prize record is set. So {"0", "30"} reads as score 0 and best
    // 30.
    std::vector<std::string> labelDigits(engine::Node* popUp) const {
        std::vector<std::string> shown;
        for (auto* label : NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp))
            shown.push_back(digitsOf(label));
        return shown;
    }
    // The digit set of a label's first glyph: "whiteNumber_" for ".../whiteNumber_8.png".
    static std::string digitSetOf(const MiniGameImageLabelSprite* label) {
        const std::string name = static_cast<engine::Sprite*>(label->getChildren().at(0))->getTextureName();
        const std::size_t slash = name.rfind('/');
        // Drops the folder and the last five characters, one digit plus ".png". For
        // "a/whiteNumber_8.png" the slash is at 1 and the size is 19, so 19 - 1 - 6 = 12
        // characters remain, "whiteNumber_".
        return name.substr(slash + 1, name.size() - slash - 6);
    }
    // Must run before the game is played, because the pop-up's Done button acts on this purpose
    // and these indexes.
    static void useStagePurpose(int levelIndex) {
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->setUnlockStateOnPlayMiniGames(kUnlockOnPlayStage);
        shared->setMiniGameLevelIndex(levelIndex);
        shared->setPeopleIndex(1);
    }
};

TEST_F(Result, ANewBestIsStoredAndFlushedBeforeThePopUpShowsItAndAnEqualOneWritesNothing) {
    host.store()->setIntegerForKey("GAME_FISHING_HIGHSCORE", 50);
    host.store()->flush();
    playToResult(5, TestMiniGame::fishingRow(), 60);
    // Reloading throws away values that were set but not flushed, so reading 60 afterwards proves
    // that the new best reached the disk.
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey("GAME_FISHING_HIGHSCORE"), 60);
    auto* popUp = host.findFirst<MiniGameResult>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(labelDigits(popUp), (std::vector<std::string>{"60", "60"}));

    // An equal score: the value written but not flushed stays unflushed.
    host.store()->setIntegerForKey("GAME_FISHING_HIGHSCORE", 60);
    // This mark is a witness for the flush: if the equal score caused one, the mark would be saved
    // with it and survive the reload below. Reading 0 there means nothing was flushed.
    host.store()->setIntegerForKey("UNFLUSHED_MARK", 1);
    playToResult(5, TestMiniGame::fishingRow(), 60);
    EXPECT_EQ(host.findFirst<MiniGameResult>()->getHighScore(), 60);
    host.store()->reloadFromDisk();
    EXPECT_EQ(host.store()->getIntegerForKey("UNFLUSHED_MARK"), 0);
}

TEST_F(Result, CoinsFollowTheFullScores) {
    struct Case {
        int gameId;
        int score;
        int coins;
    };
    // Coins are the score's share of 50, rounded down and held between 0 and 50. For game 5, 35 of
    // 70 gives 25, and 71 stays at 50. A negative score gives 0, and so does id 0, which has no
    // full score because ids start at 1.
    const Case cases[] = {{5, 35, 25}, {5, 70, 50}, {5, 71, 50}, {5, 0, 0}, {9, -5, 0}, {0, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniGameContract::defaultCoins(c.gameId, c.score), c.coins) << c.gameId << " " << c.score;
    for (int id = 1; id <= 9; ++id) {
        const int full = static_cast<int>(miniGameFullScores[id - 1]);
        EXPECT_EQ(MiniGameContract::defaultCoins(id, full), 50) << id;
    }
    playToResult(5, TestMiniGame::fishingRow(), 35);
    EXPECT_EQ(host.findFirst<MiniGameResult>()->getCoins(), 25);
    // The pop-up only shows the 25 coins; getCoin stays 0 because opening it credits nothing.
    EXPECT_EQ(getCoin, 0);
}

TEST_F(Result, UnlockModeOpensTheSalonPopUpWhateverTheGame) {
    for (int id : {1, 5, 9}) {
        playToResult(id, TestMiniGame::fishingRow(), 3, false, 40);
        EXPECT_EQ(host.findAll<MiniGameResultLayer>().size(), 1u) << id;
        EXPECT_EQ(host.findFirst<MiniGameResult>(), nullptr);
    }
}

TEST_F(Result, BothPopUpsIgnoreAPressInTheirThirtySecondFrameAndActInTheNext) {
    for (bool practice : {true, false}) {
        // A score of 80 against a target of 40 wins, so the salon pop-up also has done1.png; a
        // loss there would offer quit and restart instead.
        const uint64_t o = playToResult(5, TestMiniGame::fishingRow(), 80, practice, 40);
        const std::size_t depth = host.sceneStack().size();
        const std::size_t sounds = minigametest::buttonSounds();
        // Frame o + 32 is the last locked one. The press must leave no sound and no scene change,
        // and the same press one frame later must give both.
        tapButtonInFrame(o + 32, "done1.png");
        EXPECT_EQ(minigametest::buttonSounds(), sounds) << practice;
        EXPECT_EQ(host.sceneStack().size(), depth);
        tap(centreOf(done()));
        EXPECT_EQ(host.frame(), o + 33);
        EXPECT_EQ(minigametest::buttonSounds(), sounds + 1) << practice;
        host.step();
        // The sound is counted in the frame of the press, but the pop shows only after this
        // further step.
        EXPECT_EQ(host.sceneStack().size(), depth - 1) << practice;
    }
}

TEST_F(Result, PracticeDonePopsOneSceneBackToTheHubAtItsOffset) {
    HubView hub = openHub();
    const Vec2 offset = hub.grid()->getContentOffset();
    const uint64_t o = playToResult(5, TestMiniGame::fishingRow(), 42);
    auto* popUp = host.findFirst<MiniGameResult>();
    for (auto* label : NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp))
        EXPECT_EQ(digitSetOf(label), "whiteNumber_");
    tapButtonInFrame(o + 33, "done1.png");
    host.step();
    // Two scenes remain, the hub and the one below it, so exactly the game was popped. The same
    // hub scene object runs again, which is why its scroll offset is unchanged.
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_EQ(host.runningScene(), hub.scene);
    EXPECT_EQ(hub.grid()->getContentOffset(), offset);
    EXPECT_EQ(getCoin, 0);
}

TEST_F(Result, WithAPrizeRecordAPassedGameOpensThePrizeBoxAndAFailedOnePops) {
    // With this record set, the practice pop-up judges the score against the target: it shows
    // success or failure and the target score in place of the best score.
    MiniGameSharedService::getGameInstance()->setPropInfoNode(MiniGamePropInfo::create());
    // Score and target are both 70, so this also checks that reaching the target exactly is a
    // pass. The later run with 69 is the nearest failure.
    uint64_t o = playToResult(5, TestMiniGame::fishingRow(), 70, true, 70);
    auto* popUp = host.findFirst<MiniGameResult>();
    EXPECT_FALSE(NodeFinder::byPicture(popUp, common("success.png")).empty());
    EXPECT_FALSE(NodeFinder::byPicture(popUp, common("targetscore.png")).empty());
    EXPECT_TRUE(NodeFinder::byPicture(popUp, common("hs.png")).empty());
    std::vector<MiniGameImageLabelSprite*> labels = NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp);
    EXPECT_EQ(digitSetOf(labels.at(0)), "greenNumber_");
    EXPECT_EQ(labelDigits(popUp), (std::vector<std::string>{"70", "70"}));
    engine::Scene* gameScene = host.runningScene();
    tapButtonInFrame(o + 33, "done1.png");
    EXPECT_EQ(host.findFirst<MiniGameResult>(), nullptr);
    EXPECT_NE(host.findFirst<MiniGameBoxScene>(), nullptr);
    // The prize box replaces the pop-up inside the running game scene, so a pass pops nothing at
    // this point.
    EXPECT_EQ(host.runningScene(), gameScene);

    o = playToResult(5, TestMiniGame::fishingRow(), 69, true, 70);
    popUp = host.findFirst<MiniGameResult>();
    EXPECT_FALSE(NodeFinder::byPicture(popUp, common("failed.png")).empty());
    EXPECT_EQ(digitSetOf(NodeFinder::allOfType<MiniGameImageLabelSprite>(popUp).at(0)), "redNumber_");
    const std::size_t depth = host.sceneStack().size();
    tapButtonInFrame(o + 33, "done1.png");
    host.step();
    EXPECT_EQ(host.sceneStack().size(), depth - 1);
}

TEST_F(Result, TheUncalledOperationsCreditCoinsAndGemsAndLevelUpPopsTwice) {
    host.store()->setIntegerForKey("My_Coins", 100);
    host.store()->setIntegerForKey("My_Gems", 7);
    openHub();
    const uint64_t o = playToResult(5, TestMiniGame::fishingRow(), 35);
    // The recorders are made after the game has been played, so they count only the notifications
    // sent by the direct calls below.
    coretest::NotificationRecorder coinsChanged("NOTIFICATION_COINS_NUM_CHANGE");
    coretest::NotificationRecorder levelUp("LEVELUP_IN_MINIGAME");
    auto* popUp = host.findFirst<MiniGameResult>();
    popUp->upLoadData();
    // 35 points in game 5 are worth 25 coins, so the stored 100 becomes 125, and getCoin holds the
    // same 25.
    EXPECT_EQ(host.store()->getIntegerForKey("My_Coins"), 125);
    EXPECT_EQ(coinsChanged.frames.size(), 1u);
    EXPECT_EQ(getCoin, 25);
    // This scene is built but not pushed; only its layer is needed. The gems rise from 7 to 12, by
    // the 5 passed as second argument.
    auto* salon = NodeFinder::allOfType<MiniGameResultLayer>(MiniGameResultLayer::scene(0, 5, 0)).at(0);
    salon->upLoadData();
    EXPECT_EQ(host.store()->getIntegerForKey("My_Gems"), 12);
    stepTo(o + 33);
    // The call is queued so that it runs inside a frame, as a button press would. It takes off
    // both the game and the hub, leaving one scene, and sets getCoin back to 0.
    host.director()->queueInputEvent([popUp] { popUp->QuitAndLevelUp(nullptr); });
    host.step();
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(levelUp.frames.size(), 1u);
    EXPECT_EQ(getCoin, 0);
}

TEST_F(Result, SalonDoneOnAStageStoresItsKeyBeforeThePopAndOnAToolMarksIt) {
    useStagePurpose(1);
    uint64_t o = playToResult(3, TestMiniGame::fishingRow(), 40, false, 40);
    auto* popUp = host.findFirst<MiniGameResultLayer>();
    EXPECT_FALSE(NodeFinder::byPicture(popUp, common("success.png")).empty());
    EXPECT_EQ(digitsOf(popUp->getTargetLabel()), "40");
    EXPECT_EQ(popUp->getPanel()->getParent()->getOpacity(), 0);
    bool storedAtPop = false;
    stepTo(o + 33);
    // The reload happens in the same event as the press, while the pop is still pending. A key
    // read back here was therefore flushed before the scene left; a check after the step could not
    // show that order.
    host.director()->queueInputEvent([this, &storedAtPop] {
        done()->activate();
        engine::UserDefault::getInstance()->reloadFromDisk();
        storedAtPop = engine::UserDefault::getInstance()->getBoolForKey("LEVEL_1_MINI_1");
    });
    host.step();
    EXPECT_TRUE(storedAtPop);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockStage);
    EXPECT_EQ(host.sceneStack().size(), 1u);

    // For a tool the outcome is passed on through miniGameUnlockState alone, and the stage key
    // checked below stays unset.
    GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
    o = playToResult(3, TestMiniGame::fishingRow(), 41, false, 40);
    tapButtonInFrame(o + 33, "done1.png");
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockTool);
    EXPECT_FALSE(host.store()->getBoolForKey("LEVEL_2_MINI_1"));
}

TEST_F(Result, ASalonLossOffersQuitAndRestartOverlappingWithRestartOnTop) {
    uint64_t o = playToResult(2, TestMiniGame::birdFlyRow(), 39, false, 40);
    auto* popUp = host.findFirst<MiniGameResultLayer>();
    EXPECT_FALSE(NodeFinder::byPicture(popUp, common("failed.png")).empty());
    engine::MenuItemImage* quit = button("quit1.png");
    engine::MenuItemImage* restart = button("re1.png");
    ASSERT_EQ(quit->getParent(), restart->getParent());
    auto* menu = static_cast<engine::Menu*>(quit->getParent());
    EXPECT_FLOAT_EQ(menu->getScale(), 0.65f);
    // Restart's left edge lies 30 points inside Quit's right edge, measured in the menu's own
    // units before its 0.65 scale.
    EXPECT_FLOAT_EQ(restart->getPositionX() - restart->getContentSize().width / 2,
                    quit->getPositionX() + quit->getContentSize().width / 2 - 30);
    stepTo(o + 33);
    // Halfway between Restart's left edge and Quit's right edge in world coordinates, a point that
    // both buttons cover. With edges at 180 and 200 it would be 190. The tap must reach Restart,
    // the upper one.
    const float overlapX =
        (minigametest::worldBox(quit).getMaxX() + minigametest::worldBox(restart).getMinX()) / 2;
    engine::Scene* lost = host.runningScene();
    tap({overlapX, centreOf(restart).y});
    host.step();
    // The depth is still 2 but the running scene is a different one, so restart replaces the lost
    // game instead of stacking a new one on it. The new game keeps the mode, target and id.
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_NE(host.runningScene(), lost);
    EXPECT_FALSE(game()->seenPractice());
    EXPECT_EQ(game()->seenTarget(), 40);
    EXPECT_EQ(game()->seenGameId(), 2);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);

    // Takes the restarted game away so that the second run starts from the bottom scene and
    // quitting can end at a depth of 1.
    host.director()->popScene();
    host.step();
    o = playToResult(2, TestMiniGame::birdFlyRow(), 39, false, 40);
    tapButtonInFrame(o + 33, "quit1.png");
    host.step();
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

TEST_F(Result, AScoreBelowZeroShowsZeroAndLeavesTheBest) {
    host.store()->setIntegerForKey("GAME_FISHING_HIGHSCORE", 30);
    playToResult(5, TestMiniGame::fishingRow(), -5);
    EXPECT_EQ(labelDigits(host.findFirst<MiniGameResult>()), (std::vector<std::string>{"0", "30"}));
    EXPECT_EQ(host.store()->getIntegerForKey("GAME_FISHING_HIGHSCORE"), 30);
    playToResult(5, TestMiniGame::fishingRow(), -5, false, 40);
    auto* salon = host.findFirst<MiniGameResultLayer>();
    EXPECT_EQ(digitsOf(salon->getScoreLabel()), "0");
    // Only the label is raised to 0; the pop-up keeps the real score of -5.
    EXPECT_EQ(salon->getScore(), -5);
}

TEST_F(Result, ARestartWithNoGameLogsOneLineAndChangesNothing) {
    const uint64_t o = playToResult(6, TestMiniGame::fishingRow(), 1, false, 40);
    // The factory is removed after the first game is already running, so only the restart fails to
    // find one.
    MiniGameRegistry::setFactory(6, nullptr);
    engine::Scene* running = host.runningScene();
    const std::size_t depth = host.sceneStack().size();
    // Clearing the log first makes the count of one line cover the restart press alone.
    host.logs().clear();
    tapButtonInFrame(o + 33, "re1.png");
    host.step();
    EXPECT_EQ(host.logs().linesContaining("no game registered under id 6").size(), 1u);
    EXPECT_EQ(host.runningScene(), running);
    EXPECT_EQ(host.sceneStack().size(), depth);
    EXPECT_NE(host.findFirst<MiniGameResultLayer>(), nullptr);
}

}  // namespace
