/*
 * Follows the lock tip from its entrance to the end of the mini-game it offers. Play pushes the
 * pre-game screen over the treatment, so the tip stays alive underneath and acts on the outcome
 * when its scene returns. A win opens the padlock, removes the tip and tells the treatment; the
 * other outcomes tested leave the board in place. Times are seconds since open(), which starts the
 * clock.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "game/salon/LockTipTestSupport.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

using engine::Vec2;

// The stage lock tip on the mini-game way: its appearance, the push of the pre-game screen with
// the hand-over values, and what it does with each outcome of the game.
namespace {

constexpr const char* kPlay = "unlock/ul1.png";
constexpr const char* kClosedLock = "unlock/ui_suo1.png";
constexpr const char* kOpenLock = "unlock/ui_suo2.png";

class StageTip : public salontest::LockTipTest {
protected:
    UI_GoToMiniGameTipLayer* open(int stage) {
        UI_GoToMiniGameTipLayer* tip = treatment->showStageTip(stage);
        startClock();
        return tip;
    }
    // Looks for the closed padlock first and then the open one, and returns null when neither is
    // found.
    engine::Sprite* lock() const {
        for (const char* picture : {kClosedLock, kOpenLock}) {
            std::vector<engine::Sprite*> found = host.findByPicture(picture);
            if (!found.empty())
                return found.front();
        }
        return nullptr;
    }
    // Plays once the board is up.
    void play(double atSeconds = 1.3) { tapAtTime(atSeconds, mainButton(kPlay)); }

    GameSharedService* shared = GameSharedService::getGameInstance();
};

TEST_F(StageTip, ItDarkensShowsThePadlockAndPopsTheBoardUpAfterASecond) {
    UI_GoToMiniGameTipLayer* tip = open(3);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), treatment);
    EXPECT_EQ(tip->getLocalZOrder(), 20);
    engine::LayerColor* backdrop = backdropOf(tip);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(host.findByPicture(kClosedLock).size(), 1u);
    EXPECT_TRUE(boardShows("unlock/ui_wz_1.png"));

    // The backdrop gains 150 in 0.2 s at an even rate, so half the time gives 75, and then holds.
    const std::vector<std::pair<double, int>> fade = {{0.0, 0}, {0.1, 75}, {0.2, 150}, {1.0, 150}};
    for (const auto& [seconds, opacity] : fade) {
        stepToTime(seconds);
        EXPECT_NEAR(backdrop->getOpacity(), opacity, 1) << seconds;
    }
    EXPECT_EQ(board()->getScale(), 0.0f);
    stepToTime(1.0 + 1.0 / 60);
    // An even growth over 0.2 s would give about 0.08 after one frame, so this pins the quick
    // start of the pop-up.
    EXPECT_GT(board()->getScale(), 0.3f);
    stepToTime(1.2);
    EXPECT_LT(board()->getScale(), 1.0f);
    stepToTime(1.21);
    EXPECT_EQ(board()->getScale(), 1.0f);
}

TEST_F(StageTip, AnEarlyTapOnlyFinishesThePopUpAndNoTouchGetsBeneath) {
    open(3);
    const Vec2 play = mainButton(kPlay);
    // The tap lands where play will be, but the board still has scale 0, so it only brings the
    // pop-up forward: full size is reached at 0.6 s instead of just after 1.2 s.
    tapAtTime(0.5, play);
    EXPECT_EQ(board()->getScale(), 0.0f);
    stepToTime(0.6 - 1.0 / 60);
    EXPECT_LT(board()->getScale(), 1.0f);
    stepToTime(0.6);
    EXPECT_EQ(board()->getScale(), 1.0f);

    // By now the board is up. Neither this tap nor passing the original one-second mark may leave
    // it at another size.
    tapAtTime(1.0, Vec2(40, 40));
    stepToTime(1.5);
    EXPECT_EQ(board()->getScale(), 1.0f);
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 0u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(touchesBeneath(), 0u);
}

// The level index is the stage minus two: stage 3 uses index 1 and the key LEVEL_1_MINI_1.
struct StageGame {
    int stage;
    int gameId;
    int target;
    int levelIndex;
};

void PrintTo(const StageGame& row, std::ostream* out) {
    *out << "stage " << row.stage;
}

class StageTipGame : public StageTip, public testing::WithParamInterface<StageGame> {};

TEST_P(StageTipGame, PlayPushesTheGameAndAWonGameOpensTheStage) {
    const StageGame& row = GetParam();
    const std::string key = "LEVEL_" + std::to_string(row.levelIndex) + "_MINI_1";
    open(row.stage);
    // Kept to show later that the same sprite changes its picture and keeps its size, rather than
    // being replaced.
    engine::Sprite* padlock = lock();
    const engine::Size padlockSize = padlock->getContentSize();
    play();
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 1u);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), row.levelIndex);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), kUnlockOnPlayStage);
    EXPECT_EQ(globle_GameId, row.gameId);
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_EQ(targetScore, row.target);
    EXPECT_EQ(host.sceneStack().size(), 2u);
    EXPECT_TRUE(reminderRuns());
    EXPECT_EQ(host.findByPicture("MiniGames/UICommon/name" + std::to_string(row.gameId) + ".png").size(), 1u);

    host.step(salontest::framesFor(5.0));
    returnFromMiniGame(kMiniGameUnlockStage, key);
    const uint64_t back = host.frame();
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(lock(), padlock);
    EXPECT_EQ(padlock->getTextureName(), kOpenLock);
    EXPECT_EQ(padlock->getContentSize(), padlockSize);
    // The win is consumed at the return, so it cannot be taken for the outcome of a later game.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);

    // The padlock's sequence starts at the frame after the switch point.
    host.step(salontest::framesFor(0.6));
    EXPECT_TRUE(treatment->calls().empty());
    host.step();
    ASSERT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    // With 60 frames a second this is back + 37: one frame until the sequence starts, then 36 for
    // its 0.6 s.
    EXPECT_EQ(treatment->calls().at(0).frame, back + 1 + salontest::framesFor(0.6));
    EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
    // The talk pop-up's line for a stage that has just been unlocked.
    EXPECT_FALSE(host.findByPicture("MiniGameTip/ui_dhnr3.png").empty());
    host.step(salontest::framesFor(2.0));
    EXPECT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTipGame,
                         testing::Values(StageGame{3, 4, 40, 1}, StageGame{4, 2, 1500, 2}));

class StageTipLost : public StageTip, public testing::WithParamInterface<int> {};

TEST_P(StageTipLost, ALostOrLeftGameLeavesTheBoardOfferedAndNobodyTold) {
    const int outcome = GetParam();
    open(3);
    play();
    returnFromMiniGame(outcome);
    host.step(salontest::framesFor(2.0));
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->getScale(), 1.0f);
    EXPECT_EQ(lock()->getTextureName(), kClosedLock);
    EXPECT_TRUE(treatment->calls().empty());
    // Unlike a win, these outcomes are left as they were set.
    EXPECT_EQ(miniGameUnlockState, outcome);

    // The board takes a second play, which pushes the pre-game screen again.
    play(4.0);
    EXPECT_EQ(host.sceneStack().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StageTipLost, testing::Values(kMiniGameUnlockQuit, kMiniGameUnlockIdle));

class StageTipBadStage : public StageTip, public testing::WithParamInterface<int> {};

TEST_P(StageTipBadStage, PlayForAStageWithoutAGameWritesOneErrorAndChangesNothing) {
    // Read before the tip opens, so that a change made by either opening or play would be noticed.
    const int levelIndexBefore = shared->getMiniGameLevelIndex();
    const UnlockStateOnPlayMiniGames purposeBefore = shared->getUnlockStateOnPlayMiniGames();
    open(GetParam());
    play();
    host.step(10);
    EXPECT_EQ(host.logs().androidLines("UI_GoToMiniGameTipLayer").size(), 1u);
    // A stage without a game is turned away before play has any effect: no sound, no pushed scene
    // and no hand-over value.
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 0u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_EQ(globle_GameId, -1);
    EXPECT_TRUE(isMiniGamePractice);
    EXPECT_EQ(targetScore, 0);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), levelIndexBefore);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), purposeBefore);
    EXPECT_NE(board(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTipBadStage, testing::Values(1, 2, 7));

TEST_F(StageTip, AnUnknownCustomerIsReportedAndTheGameStillStarts) {
    // An unknown customer costs one error line but does not stop play, in contrast to a stage
    // without a game.
    shared->setPeopleIndex(4);
    open(3);
    play();
    const auto errors = host.logs().androidLines("UI_GoToMiniGameTipLayer");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("UI_GoToMiniGameTipLayer: clickUnLockStageByPlayCallback: "),
              std::string::npos);
    EXPECT_EQ(errors[0].priority, engine::LogPriority::Error);
    EXPECT_TRUE(reminderRuns());
}

}  // namespace
