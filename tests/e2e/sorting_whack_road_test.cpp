#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/GameSharedService.h"
#include "engine/core/Director.h"
#include "game/minigames/SortingWhackTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using minigametest::HubView;

// Sorting and whack-a-boo played whole by a scripted player: from the title through the hub in
// practice, and from a treatment's tool tip in unlock mode, won and lost.
namespace {

struct PlayRun {
    int id;
    int points;  // the player stops scoring here; 0 loses

    // gtest finds this friend by its argument type and uses it to print the parameter in failure
    // messages.
    friend void PrintTo(const PlayRun& run, std::ostream* out) {
        *out << "game " << run.id << " played to " << run.points;
    }
};

// gtest needs unique names of letters, digits and underscores. Each suite holds one winning and
// one losing run per game, so {8, 80} becomes SortingWon and {9, 0} WhackBooLost without a clash.
std::string describe(const ::testing::TestParamInfo<PlayRun>& info) {
    return std::string(info.param.id == 8 ? "Sorting" : "WhackBoo") +
           (info.param.points > 0 ? "Won" : "Lost");
}

void play(testsupport::TestHost& host, const PlayRun& run) {
    if (run.id == 8)
        minigametest::playSortingTo(host, run.points);
    else
        minigametest::playWhackBooTo(host, run.points);
}

// The sorting score lives in its scene, so this must be called while that scene is still in the
// tree; the other game's score is static.
int finalScore(testsupport::TestHost& host, int id) {
    return id == 8 ? host.findFirst<MiniGameSortingScene>()->getScore() : MiniGameWhackBooLayer::score;
}

class SortingWhackPractice : public roadtest::RoadTest, public ::testing::WithParamInterface<PlayRun> {};

TEST_P(SortingWhackPractice, FromTheTitleThroughTheHubAGameToItsResultAndBackToTheHub) {
    const PlayRun& run = GetParam();
    launch();
    host.step(60);
    tap(buttonShowing("common/pt_play4.png"));
    host.step();
    HubView hub(host.runningScene());
    ASSERT_NE(hub.grid(), nullptr);
    tap(roadtest::worldCentre(hub.cell(run.id)));
    ASSERT_NE(find<MiniGameReminder>(), nullptr);
    host.step(40);
    tapButton(minigametest::common("start.png"));
    ASSERT_TRUE(host.stepUntil(
        [&] { return find<MiniGameSortingScene>() != nullptr || find<MiniGameWhackBooLayer>() != nullptr; },
        40));

    play(host, run);
    ASSERT_NE(find<MiniGameGameOver>(), nullptr);
    // Read before OK is tapped, while the game can still be asked, to compare with what the result
    // shows.
    const int score = finalScore(host, run.id);
    if (run.points > 0) {
        // A last hit may carry the score past the mark, so reaching it is enough.
        EXPECT_GE(score, run.points);
    } else {
        EXPECT_EQ(score, 0);
    }
    host.step(2);
    tapButton(minigametest::common("ok1.png"));
    auto* result = find<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), score);
    // The coins are worked out from the score actually reached, so an overshoot doesn't upset the
    // check.
    EXPECT_EQ(result->getCoins(), MiniGameContract::defaultCoins(run.id, score));
    host.step(40);
    tapButton(minigametest::common("done1.png"));
    host.step();
    EXPECT_EQ(host.runningScene(), hub.scene);
    EXPECT_TRUE(roadtest::failedPictures().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, SortingWhackPractice,
                         ::testing::Values(PlayRun{8, 80}, PlayRun{8, 0}, PlayRun{9, 5500}, PlayRun{9, 0}),
                         describe);

class SortingWhackUnlock : public minigametest::SortingWhackTest,
                           public ::testing::WithParamInterface<PlayRun> {
protected:
    // These equal the winning runs' points below, 20 and 2000, so a won run just has to reach its
    // own mark to pass the target.
    static int targetFor(int id) { return id == 8 ? 20 : 2000; }
    // As the tool tip's play button does: the game, unlock mode, its target and the tool purpose.
    void openPreGameFromToolTip(int id) {
        tool = engine::Node::create();
        treatment->addChild(tool);
        treatment->showToolTip(tool, kUnlockToolTypeTool, 2);
        host.step(30);
        globle_GameId = id;
        isMiniGamePractice = false;
        targetScore = targetFor(id);
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
        pushInInput([id] { return MiniGameReminder::scene(id); });
        host.step(40);
        tap(startButton());
        ASSERT_TRUE(host.stepUntil([this] { return running() != nullptr; }, 40));
    }
    // Null while neither game is in the tree, which lets the caller wait on it. Both games are
    // handled through their common base from here on.
    MiniGameContract* running() const {
        if (auto* sorting = host.findFirst<MiniGameSortingScene>())
            return sorting;
        return host.findFirst<MiniGameWhackBooLayer>();
    }
    // Plays the game and opens its salon result; returns it.
    MiniGameResultLayer* playToSalonResult(const PlayRun& run) {
        play(host, run);
        host.step(2);
        const uint64_t opened = pressOk();
        stepTo(opened + 33);
        return host.findFirst<MiniGameResultLayer>();
    }
    engine::Node* tool = nullptr;
};

TEST_P(SortingWhackUnlock, AWinOpensTheToolAndALossQuitsAfterARestartInUnlockMode) {
    const PlayRun& run = GetParam();
    openPreGameFromToolTip(run.id);
    if (run.points > 0) {
        MiniGameResultLayer* result = playToSalonResult(run);
        ASSERT_NE(result, nullptr);
        EXPECT_GE(result->getScore(), targetFor(run.id));
        // The hand-back as done leaves it, before the treatment takes it on entering.
        int handedBack = kMiniGameUnlockIdle;
        // Hooked in before the tap, since the value is checked straight after it. If the hook
        // never ran, handedBack would stay idle and the check would fail.
        host.atFrame(host.frame() + 1, engine::FramePhase::Actions,
                     [&] { handedBack = miniGameUnlockState; });
        tap(buttonCentre("done1.png"));
        EXPECT_EQ(handedBack, kMiniGameUnlockTool);
        host.step(salontest::framesFor(2.0));
        EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
        EXPECT_EQ(host.sceneStack().size(), 1u);
        return;
    }
    ASSERT_NE(playToSalonResult(run), nullptr);
    // Restart lies over quit: a new game in unlock mode.
    tap(buttonCentre("re1.png"));
    host.step();
    MiniGameContract* again = running();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(host.findFirst<MiniGameResultLayer>(), nullptr);
    EXPECT_FALSE(isMiniGamePractice);
    // The replay waits up to 300 frames for the new game's state to read 0 before the player
    // starts on it.
    ASSERT_TRUE(host.stepUntil([&] { return again->getGameState() == 0; }, 300));
    MiniGameResultLayer* result = playToSalonResult(run);
    ASSERT_NE(result, nullptr);
    tap(buttonCentre("quit1.png"));
    // Read right after the tap, before the two seconds of frames in which the treatment is shown
    // again.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    host.step(salontest::framesFor(2.0));
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Games, SortingWhackUnlock,
                         ::testing::Values(PlayRun{8, 20}, PlayRun{8, 0}, PlayRun{9, 2000}, PlayRun{9, 0}),
                         describe);

}  // namespace
