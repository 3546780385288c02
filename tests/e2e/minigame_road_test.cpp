/*
 * Checks which target score and mode a mini-game gets from the place it was started, and where the
 * player lands when it ends. PracticeRoad goes through a scrolled hub grid and compares the scenes
 * and the grid's offset after two runs. SalonRoadToMiniGames goes through the treatment's tips and
 * checks the saved key and the recorded callbacks. No game is played out: endPractice and endSalon
 * are queued as input events, and the next host step carries them out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/platform/UserDefault.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameReminder.h"
#include "salon/GR_StartScene.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using minigametest::HubView;
using testsupport::TestMiniGame;

// The mini-game road played by taps on what the screen shows, with the test game standing in
// for the game and its result pop-ups: from the title into the hub and a game and back, and from
// the salon's lock tips through the salon pre-game screen to the opened stage and tool.
namespace {

class PracticeRoad : public roadtest::RoadTest {};

TEST_F(PracticeRoad, FromTheTitleIntoTheHubTwoRunsOfAGameAndBack) {
    TestMiniGame::installUnder(7);
    launch();
    engine::Scene* title = host.runningScene();
    host.step(60);
    tap(buttonShowing("common/pt_play4.png"));
    host.step();
    HubView hub(host.runningScene());
    ASSERT_NE(hub.grid(), nullptr);

    // Drag the grid up about 300 points and let it settle.
    const Vec2 from(320, 300);
    // drag returns the number of frames the gesture needs, and stepping by that number plays it
    // out to the release.
    host.step(host.input().drag(from, from + Vec2(0, 300), 10));
    // The grid can roll on after the release, so both flags must clear. The offset read next is
    // later compared for equality, and a grid still moving would break that.
    ASSERT_TRUE(host.stepUntil([&] { return !hub.grid()->isScrolling() && !hub.grid()->isDragging(); }, 600));
    host.step();
    const Vec2 settled = hub.grid()->getContentOffset();
    // The bound works out to -564 and the comparison is strict, so an offset of exactly -564 would
    // fail.
    EXPECT_GT(settled.y, -864 + 300);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "won" : "lost");
        tap(roadtest::worldCentre(hub.cell(7)));
        ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);
        EXPECT_FALSE(host.findByPicture(minigametest::common("name7.png")).empty());
        TestMiniGame* game = minigametest::startShownGame(host);
        ASSERT_NE(game, nullptr);
        // The hub and the title stay on the stack under the game, which is why ending it can bring
        // back the same hub object with its grid where it was.
        ASSERT_EQ(host.sceneStack().size(), 3u);
        EXPECT_EQ(host.sceneStack().at(0), title);
        EXPECT_EQ(host.sceneStack().at(1), hub.scene);
        EXPECT_EQ(game->seenGameId(), 7);
        EXPECT_TRUE(game->seenPractice());
        EXPECT_EQ(game->seenTarget(), 50);
        host.director()->queueInputEvent([game] { game->endPractice(); });
        host.step();
        EXPECT_EQ(host.runningScene(), hub.scene);
        EXPECT_EQ(hub.grid()->getContentOffset(), settled);
    }

    tap(roadtest::worldCentre(hub.close()));
    host.step(36);
    EXPECT_EQ(host.runningScene(), title);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_TRUE(roadtest::failedPictures().empty());
}

class SalonRoadToMiniGames : public minigametest::MiniGameTest {
protected:
    // The ending is queued so that it runs inside a frame, as a touch would, and not in the middle
    // of the test's own code. The step delivers it, so callers can check the scene stack right
    // away.
    void end(TestMiniGame* game, bool won) {
        host.director()->queueInputEvent([game, won] { game->endSalon(won); });
        host.step();
    }
};

TEST_F(SalonRoadToMiniGames, AWonStageGameOpensTheStageAndTheToolTipTakesALossThenAWin) {
    TestMiniGame::installUnder(2);
    treatment->showStageTip(4);
    startClock();
    tapAtTime(1.3, mainButton("unlock/ul1.png"));
    ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);
    EXPECT_EQ(minigametest::digitsOf(host.findFirst<MiniGameImageLabelSprite>()), "1500");
    host.step(40);
    TestMiniGame* game = minigametest::startShownGame(host);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->seenGameId(), 2);
    EXPECT_FALSE(game->seenPractice());
    EXPECT_EQ(game->seenTarget(), 1500);
    end(game, true);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_2_MINI_1"));
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
    host.step(salontest::framesFor(3.0));

    engine::Node* tool = engine::Node::create();
    treatment->addChild(tool);
    treatment->showToolTip(tool, kUnlockToolTypeTool, 2);
    startClock();
    tapAtTime(0.3, mainButton("unlock/gf1.png"));
    EXPECT_FALSE(host.findByPicture("MiniGameTip/ui_dhnr4_2.png").empty());
    host.step(40);
    game = minigametest::startShownGame(host);
    ASSERT_NE(game, nullptr);
    // The target comes from the tip and not from the game: game 2 got 1500 from the stage tip
    // above and gets 500 from this tool tip.
    EXPECT_EQ(game->seenTarget(), 500);
    EXPECT_FALSE(game->seenPractice());
    end(game, false);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    host.step(salontest::framesFor(1.0));
    EXPECT_NE(board(), nullptr) << "the tip stays offered";
    EXPECT_EQ(treatment->callsTo("unlockToolSucceeded"), 0u);

    startClock();
    tapAtTime(0.1, mainButton("unlock/gf1.png"));
    host.step(40);
    game = minigametest::startShownGame(host);
    ASSERT_NE(game, nullptr);
    end(game, true);
    host.step(salontest::framesFor(2.0));
    // This has to stop the test on a mismatch, because the loop below would check nothing and
    // still pass if no such call had been recorded.
    ASSERT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    for (const auto& call : treatment->calls()) {
        if (call.operation == "unlockToolSucceeded") {
            EXPECT_EQ(call.target, tool);
        }
    }
}

}  // namespace
