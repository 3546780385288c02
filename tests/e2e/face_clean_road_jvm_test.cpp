/*
 * Plays the face stage in one test whose steps hand over through what is on show: each waits for
 * the next scene or layer, then taps it. The fixture stores the first two levels as passed and
 * scripts the Java side's answer about a cached video. That answer starts as false, so the stage
 * is opened by a mini game, and turns true for the brush, which is opened by a video.
 * FaceCleanPlayer works through the treatment and calls back into the test at the locked brush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "support/FaceCleanPlayer.h"
#include "support/NodeFinder.h"
#include "support/TestMiniGame.h"
#include "treatments/GR_FaceCleanScene.h"

using engine::Vec2;
using testsupport::FaceCleanPlayer;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// Stage 3 played as a player does: from the title over the map and the intro into the face,
// the stage opened by its mini game (the test game, from the real pre-game screen to the real
// salon result), all ten steps
// with the brush opened by a video, the result, and the map with the last stage open; a relaunch finds the
// stage open.
namespace {

class FaceCleanRoad : public roadtest::RoadJvmTest {
protected:
    // The test game's settings are static and would otherwise carry over into the next test.
    void TearDown() override { TestMiniGame::resetSettings(); }
    // Runs in the relaunched pass too. It stores nothing about stage 3, so the open stage found
    // there comes from the first pass. The flush puts the keys on disk before the test launches
    // the app.
    void SetUp() override {
        jvm.scriptBoolean("isCacheRewardedVideo", false);
        for (const char* key : {"LEVEL_1_PASSED_1", "LEVEL_2_PASSED_1"})
            host.store()->setBoolForKey(key, true);
        host.store()->flush();
    }
    GR_FaceCleanScene* face() const { return host.findFirst<GR_FaceCleanScene>(); }
    // The lock is read from the badge on the brush's icon. A face scene must be on show, since
    // face() is used without a check.
    bool brushLocked() const {
        return face()->maskIcon->getChildByTag(GR_FaceCleanScene::kLockBadgeTag) != nullptr;
    }
};

TEST_F(FaceCleanRoad, FromTheTitleThroughTheFaceToTheMapWithTheLastStageOpen) {
    if (testsupport::TestHost::relaunchStep() == "relaunched") {
        launch();
        show(GR_FaceCleanScene::scene());
        // Time enough for a lock tip to come up, so that finding none means the stage stayed open.
        // The brush is locked again: its unlock does not outlast the run.
        host.step(90);
        EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
        EXPECT_TRUE(brushLocked());
        return;
    }
    // Installed before the launch under id 4, the id that the stage's tip asks for and that the
    // game reports having seen.
    TestMiniGame::installUnder(4, TestMiniGame::breakOutRow());
    TestMiniGame::setPlayFrames(120);
    launch();
    host.step(60);
    tapButton("ui_start_1.png");
    ASSERT_NE(find<GR_HallScene>(), nullptr);
    tapButton("body1_xuanguan3.png");
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    host.step(40);
    tapButton("ui_tsjm_button_3.png");
    ASSERT_TRUE(host.stepUntil([&] { return face() != nullptr; }, 60));
    ASSERT_NE(find<UI_GoToMiniGameTipLayer>(), nullptr);

    // The stage's game: the pre-game screen's start, the test game won with 40 and the salon
    // result's done, in the first frame it works.
    tapBoardButton("unlock/ul1.png");
    ASSERT_NE(find<MiniGameReminder>(), nullptr);
    host.step(40);
    tap(roadtest::worldCentre(host.findByPicture(MiniGameUtil::getUICommonPath("start.png")).at(0)));
    ASSERT_TRUE(host.stepUntil([&] { return find<TestMiniGame>() != nullptr; }, 40));
    TestMiniGame* game = find<TestMiniGame>();
    // What the game saw of the hand-over: its id, the goal of 40, and unlock mode instead of
    // practice.
    EXPECT_EQ(game->seenGameId(), 4);
    EXPECT_EQ(game->seenTarget(), 40);
    EXPECT_FALSE(game->seenPractice());
    for (int i = 0; i < 4; ++i)
        tap(Vec2(320, 400));
    ASSERT_TRUE(host.stepUntil([&] { return find<MiniGameGameOver>() != nullptr; }, 1300));
    host.step(20);
    tapButton(MiniGameUtil::getUICommonPath("ok1.png"));
    const uint64_t o = host.frame();
    // No frame runs between this line and the one above, so the argument comes to exactly 32,
    // counted from the end of the tap on ok.
    host.step(static_cast<int>(o + 32 - host.frame()));
    tapButton(MiniGameUtil::getUICommonPath("done1.png"));
    ASSERT_TRUE(host.stepUntil([&] { return find<GR_WelcomePeopleTalk>() != nullptr; }, 120));
    host.step(90);
    tap(Vec2(320, 480));
    host.step(2);
    EXPECT_EQ(find<GR_WelcomePeopleTalk>(), nullptr);

    GR_FaceCleanScene* scene = face();
    FaceCleanPlayer player(host, scene);
    // Has to be set before playUpTo(), which calls it on the way. The Java answer changes before
    // the tap, so that the tip offers a video and not a mini game. A failed ASSERT in here leaves
    // only the lambda, not the test.
    player.unlockBrush = [&] {
        jvm.scriptBoolean("isCacheRewardedVideo", true);
        tap(roadtest::worldCentre(scene->maskIcon));
        host.step();
        ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
        tapBoardButton("unlock/gf1.png");
        salontest::videoCompletedOnJavaThread(jvm);
        host.step();
        ASSERT_TRUE(host.stepUntil([&] { return !brushLocked(); }, 60));
    };
    player.playUpTo(FaceCleanPlayer::Step::End);
    ASSERT_TRUE(host.stepUntil([&] { return find<GR_DisplayScene>() != nullptr; }, 300));

    host.step(60);
    tapButton("common/ui_done.png");
    host.step();
    GR_HallScene* map = find<GR_HallScene>();
    ASSERT_NE(map, nullptr);
    auto* lastStage =
        dynamic_cast<engine::MenuItemImage*>(NodeFinder::where(map, [](engine::Node* n) {
                                                 // Stage tags count from zero, so base + 3 is the
                                                 // fourth and last stage.
                                                 return n->getTag() == GR_HallScene::kStageTagBase + 3;
                                             }).at(0));
    ASSERT_NE(lastStage, nullptr);
    EXPECT_TRUE(lastStage->isEnabled());
    const std::vector<engine::Sprite*> arrows = host.findByPicture("ui_mapjt_1.png");
    ASSERT_EQ(arrows.size(), 1u);
    // The arrow's own origin, a corner and not its centre, has to lie on the middle of the stage
    // button; 1e-2 leaves room for float rounding.
    const Vec2 arrowCorner = arrows[0]->convertToWorldSpace(Vec2::ZERO);
    const Vec2 stageCentre = roadtest::worldCentre(lastStage);
    EXPECT_NEAR(arrowCorner.x, stageCentre.x, 1e-2);
    EXPECT_NEAR(arrowCorner.y, stageCentre.y, 1e-2);
    EXPECT_TRUE(roadtest::failedPictures().empty());

    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

}  // namespace
