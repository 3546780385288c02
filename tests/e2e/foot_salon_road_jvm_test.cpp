#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "game/treatments/FootSalonTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "support/NodeFinder.h"
#include "support/TestMiniGame.h"
#include "treatments/GR_FootSalonScene.h"

using engine::Vec2;
using foottest::Foot;
using foottest::FootPlayer;
using testsupport::NodeFinder;
using testsupport::TestMiniGame;

// Stage 4 played as a player does: from the title over the map and the intro into the foot, the
// stage opened by a video, all eight tools with the hangnail tool opened by its mini game (the
// test game, started from the real pre-game screen), the result, and the map with every stage
// open and no arrow; a relaunch finds the stage open and the badge back.
namespace {

class FootSalonRoad : public roadtest::RoadJvmTest {
protected:
    void SetUp() override {
        jvm.scriptBoolean("isCacheRewardedVideo", true);
        for (const char* key : {"LEVEL_1_PASSED_1", "LEVEL_2_PASSED_1", "LEVEL_3_PASSED_1"})
            host.store()->setBoolForKey(key, true);
        host.store()->flush();
    }
    GR_FootSalonScene* foot() const { return host.findFirst<GR_FootSalonScene>(); }
};

TEST_F(FootSalonRoad, FromTheTitleThroughTheFootToTheMapWithEveryStageOpen) {
    if (testsupport::TestHost::relaunchStep() == "relaunched") {
        launch();
        show(GR_FootSalonScene::createScene());
        host.step(90);
        EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
        EXPECT_NE(foot()->lockBadge, nullptr);
        return;
    }
    TestMiniGame::installUnder(4);
    launch();
    host.step(60);
    tapButton("ui_start_1.png");
    ASSERT_NE(find<GR_HallScene>(), nullptr);
    tapButton("body1_xuanguan4.png");
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    host.step(40);
    tapButton("ui_tsjm_button_3.png");
    ASSERT_TRUE(host.stepUntil([&] { return foot() != nullptr; }, 60));
    ASSERT_NE(find<UI_GoToMiniGameTipLayer>(), nullptr);

    // The stage's video, reported from a Java thread, then the talk closed.
    tapBoardButton("unlock/ul1.png");
    salontest::videoCompletedOnJavaThread(jvm);
    host.step();
    ASSERT_TRUE(host.stepUntil([&] { return find<GR_WelcomePeopleTalk>() != nullptr; }, 120));
    host.step(90);
    tap(Vec2(320, 480));
    host.step(2);
    EXPECT_EQ(find<GR_WelcomePeopleTalk>(), nullptr);
    ASSERT_EQ(find<UI_GoToMiniGameTipLayer>(), nullptr);

    GR_FootSalonScene* scene = foot();
    FootPlayer player(host, scene);
    player.lather();
    player.wash();
    player.wipe();
    player.cut();
    player.cream();
    player.wax();
    player.ointment();

    // The hangnail tool's game: the pre-game screen's start, the test game won with 50.
    jvm.scriptBoolean("isCacheRewardedVideo", false);
    tap(roadtest::worldCentre(player.tool(Foot::kHangnail)));
    host.step();
    ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    tapBoardButton("unlock/gf1.png");
    ASSERT_NE(find<MiniGameReminder>(), nullptr);
    host.step(40);
    tap(roadtest::worldCentre(host.findByPicture(MiniGameUtil::getUICommonPath("start.png")).at(0)));
    ASSERT_TRUE(host.stepUntil([&] { return find<TestMiniGame>() != nullptr; }, 40));
    TestMiniGame* game = find<TestMiniGame>();
    EXPECT_EQ(game->seenGameId(), 4);
    EXPECT_EQ(game->seenTarget(), 50);
    EXPECT_FALSE(game->seenPractice());
    host.director()->queueInputEvent([game] { game->endSalon(true); });
    host.step();
    ASSERT_TRUE(host.stepUntil([&] { return foot() && !foot()->lockBadge; }, 200));
    ASSERT_TRUE(player.live(Foot::kHangnail));
    player.removeHangnails();
    ASSERT_TRUE(host.stepUntil([&] { return find<GR_DisplayScene>() != nullptr; }, 300));

    host.step(60);
    tapButton("common/ui_done.png");
    host.step();
    GR_HallScene* map = find<GR_HallScene>();
    ASSERT_NE(map, nullptr);
    for (int stage = 0; stage < 4; ++stage) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(NodeFinder::where(map, [stage](engine::Node* n) {
                                                              return n->getTag() ==
                                                                     GR_HallScene::kStageTagBase + stage;
                                                          }).at(0));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled()) << stage;
    }
    EXPECT_TRUE(host.findByPicture("ui_mapjt_1.png").empty());
    EXPECT_TRUE(roadtest::failedPictures().empty());

    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

}  // namespace
