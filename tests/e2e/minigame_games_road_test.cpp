/*
 * Plays four games, each won once and lost once, by two ways in: the practice suite starts them
 * from the hub, and the unlock suite pushes them with the hand-over globals already set. Both go
 * through play(), which picks the scripted player by game id, and then tap on from the game over
 * to the result. Practice has to end on the very hub scene it started from; unlock mode has to
 * leave the right value in miniGameUnlockState and the treatment as the only scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameSharedService.h"
#include "e2e/MiniGamePlayers.h"
#include "engine/ui/MenuItemImage.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameResultPopUp.h"
#include "support/TreatmentHost.h"

using engine::Vec2;
using minigametest::common;
using minigametest::HubView;

// The four games played from the hub by a scripted player, through the common game over and
// result pop-up, back to the hub.
namespace {

// Carries no goal: practice takes it from the global target table.
struct Playthrough {
    int id;
    bool win;
};

// Used by gtest to print the parameter, so a failing row reads "game 4 lost".
std::ostream& operator<<(std::ostream& out, const Playthrough& row) {
    return out << "game " << row.id << (row.win ? " won" : " lost");
}

// Tells whether the scripted player got through its game; callers stop the test on false. Only
// games 2 and 4 are given the target. Any id without a case, 7 in these tables, plays card memory,
// which takes a number in place of the flag: 0 for a win, 11 for a loss.
bool play(testsupport::TestHost& host, const Playthrough& row, int target) {
    switch (row.id) {
        case 2:
            return e2eplay::playBirdFly(host, row.win, target);
        case 4:
            return e2eplay::playBreakOut(host, row.win, target);
        case 5:
            return e2eplay::playFishing(host, row.win);
        default:
            return e2eplay::playCardMemory(host, row.win ? 0 : 11);
    }
}

class PracticePlaythrough : public roadtest::RoadTest, public ::testing::WithParamInterface<Playthrough> {
protected:
    // Scrolls the hub's grid until the cell shows well inside the window.
    void bringIntoView(const HubView& hub, int id) {
        // The cell's position is read again before each drag, and a cell already at 150 or higher
        // needs none. The limit of four ends the loop even if the cell never gets there.
        for (int drag = 0; drag < 4 && roadtest::worldCentre(hub.cell(id)).y < 150; ++drag) {
            host.step(host.input().drag({320, 300}, {320, 600}, 10));
            // The grid can glide on after the finger lifts, and a tap aimed at a moving cell would
            // miss it.
            host.stepUntil([&] { return !hub.grid()->isScrolling() && !hub.grid()->isDragging(); }, 600);
            host.step();
        }
    }
    void tapWhenWorking(const std::string& picture) {
        // Gives the layer time to come in before its button is tapped.
        host.step(40);
        tapButton(common(picture));
    }
};

TEST_P(PracticePlaythrough, FromTheHubThroughTheGameAndItsResultBackToTheHub) {
    const Playthrough row = GetParam();
    launch();
    host.step(60);
    tap(buttonShowing("common/pt_play4.png"));
    host.step();
    HubView hub(host.runningScene());
    ASSERT_NE(hub.grid(), nullptr);
    bringIntoView(hub, row.id);
    tap(roadtest::worldCentre(hub.cell(row.id)));
    ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);
    tap(roadtest::worldCentre(host.findByPicture(common("start.png")).at(0)));
    host.step(40);
    ASSERT_EQ(host.findFirst<MiniGameReminder>(), nullptr);
    // Ids count from one and the table from zero, so game 4 has its goal in target[3].
    ASSERT_TRUE(play(host, row, target[row.id - 1]));
    tapWhenWorking("ok1.png");
    auto* result = host.findFirst<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    // Checks both outcomes in one line: with a goal of 40, a won row needs a score of 40 or more
    // and a lost row one of 39 or less.
    EXPECT_EQ(result->getScore() >= target[row.id - 1], row.win) << result->getScore();
    tapWhenWorking("done1.png");
    host.step();
    EXPECT_EQ(host.runningScene(), hub.scene);
    EXPECT_TRUE(roadtest::failedPictures().empty());
}

INSTANTIATE_TEST_SUITE_P(FourGames, PracticePlaythrough,
                         ::testing::Values(Playthrough{2, true}, Playthrough{2, false}, Playthrough{4, true},
                                           Playthrough{4, false}, Playthrough{5, true}, Playthrough{5, false},
                                           Playthrough{7, true}, Playthrough{7, false}));

}  // namespace

namespace {

// Each row brings its own goal, since in unlock mode the goal comes from whoever starts the game
// and not from the practice table.
struct UnlockPlaythrough {
    int id;
    int goal;
    bool win;
};

std::ostream& operator<<(std::ostream& out, const UnlockPlaythrough& row) {
    return out << "game " << row.id << " goal " << row.goal << (row.win ? " won" : " lost");
}

// Unlock mode over the stand-in treatment, the hand-over values set as a tool tip sets them.
class UnlockPlaythroughs : public minigametest::MiniGameTest,
                           public ::testing::WithParamInterface<UnlockPlaythrough> {
protected:
    // The shared service outlives the test, so its unlock state is put back for the next one.
    void TearDown() override {
        MiniGameTest::TearDown();
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
    }
    // The globals are filled before the scene is created, so the game finds them from its first
    // line on. The callback holds row by reference; the caller's copy lives until the end of the
    // test.
    void startUnlockGame(const UnlockPlaythrough& row) {
        globle_GameId = row.id;
        isMiniGamePractice = false;
        targetScore = row.goal;
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
        pushInInput([&row] { return MiniGameRegistry::createScene(row.id); });
    }
    void tapWhenWorking(const std::string& picture) {
        host.step(40);
        engine::MenuItemImage* button = nullptr;
        // Several sprites can show the same picture, so only one that is the normal image of a
        // menu item counts; if there are more, the last one wins.
        for (engine::Sprite* sprite : host.findByPicture(common(picture))) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent());
            if (item && item->getNormalImage() == sprite)
                button = item;
        }
        ASSERT_NE(button, nullptr) << picture;
        tap(roadtest::worldCentre(button));
    }
    // Turns the row into a practice row for play() and passes the goal separately, as the target.
    bool playRow(const UnlockPlaythrough& row) {
        Playthrough practiceRow{row.id, row.win};
        return play(host, practiceRow, row.goal);
    }
};

TEST_P(UnlockPlaythroughs, AWinReportsTheToolAndALossQuitsOrRestartsInUnlockMode) {
    const UnlockPlaythrough row = GetParam();
    startUnlockGame(row);
    ASSERT_TRUE(playRow(row));
    tapWhenWorking("ok1.png");
    auto* result = host.findFirst<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore() >= row.goal, row.win) << result->getScore();
    if (row.win) {
        tapWhenWorking("done1.png");
        EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockTool);
    } else {
        // A restart plays again in unlock mode; its loss then quits.
        tapWhenWorking("re1.png");
        // After this frame the old result layer has to be gone, so the one found after the second
        // loss is a new one.
        host.step();
        EXPECT_EQ(host.findFirst<MiniGameResultLayer>(), nullptr);
        // startUnlockGame() is not called again, so the restarted game has to keep its goal and
        // its mode by itself.
        ASSERT_TRUE(playRow(row));
        tapWhenWorking("ok1.png");
        ASSERT_NE(host.findFirst<MiniGameResultLayer>(), nullptr);
        tapWhenWorking("quit1.png");
        EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    }
    // One frame for the game's scene to leave the stack and the treatment underneath to show
    // again.
    host.step();
    EXPECT_NE(host.findFirst<testsupport::TreatmentHost>(), nullptr);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

// Games 2 and 4 are lost against a higher goal than they are won with, 1500 against 500 and 50
// against 40; games 7 and 5 keep the same goal for both.
INSTANTIATE_TEST_SUITE_P(FourGames, UnlockPlaythroughs,
                         ::testing::Values(UnlockPlaythrough{7, 50, true}, UnlockPlaythrough{7, 50, false},
                                           UnlockPlaythrough{5, 20, true}, UnlockPlaythrough{5, 20, false},
                                           UnlockPlaythrough{2, 500, true}, UnlockPlaythrough{2, 1500, false},
                                           UnlockPlaythrough{4, 40, true}, UnlockPlaythrough{4, 50, false}));

}  // namespace
