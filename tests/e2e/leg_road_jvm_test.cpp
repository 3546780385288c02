#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "core/GameSharedService.h"
#include "engine/platform/FailedLoads.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;

// The first stage from the title to the map with stage 2 open. The tool steps are reached
// through the scene's own operations; the lotion opens through the rewarded-video way, with
// the Java side's report coming from its own thread.
namespace {

class LegRoad : public roadtest::RoadJvmTest {
protected:
    void videoCompletedOnJavaThread() { salontest::videoCompletedOnJavaThread(jvm); }
    static bool particleFilesFailed() {
        for (const std::string& name : engine::FailedLoads::getInstance().names()) {
            if (engine::FailedLoads::getInstance().contains("particle system", name) ||
                engine::FailedLoads::getInstance().contains("plist", name))
                return true;
        }
        return false;
    }
};

TEST_F(LegRoad, FromTheTitleThroughTheLegTreatmentToTheMapWithStageTwoOpen) {
    if (!testsupport::TestHost::relaunchStep().empty()) {
        launch();
        EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelFirst(1));
        return;
    }
    jvm.scriptBoolean("isCacheRewardedVideo", true);
    launch();
    ASSERT_NE(find<GR_StartScene>(), nullptr);
    host.step(60);
    tapButton("ui_start_1.png");
    tapButton("body1_xuanguan1.png");
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    tapButton("ui_tsjm_button_3.png");
    const uint64_t started = host.frame();
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_LegScene>() != nullptr; }, 60));
    EXPECT_EQ(host.frame(), started + 36);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    GR_LegScene* leg = find<GR_LegScene>();

    // What the tool steps would leave: page 2, page 3, the second shower done.
    leg->HomeChangePrompt(1, nullptr);
    leg->moveInPageTool(2);
    host.step(20);
    leg->HomeChangePrompt(1, nullptr);
    leg->moveInPageTool(3);
    host.step(20);
    leg->toolFinished[GR_LegScene::kSecondShowerStep] = true;
    leg->afterToolMoveToTarget(leg->secondShowerTool);
    host.step();

    tap(legtest::worldCentre(leg->lotionTool));
    ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    host.step(20);
    tapButton("unlock/gf1.png");
    videoCompletedOnJavaThread();
    ASSERT_TRUE(host.stepUntil([&] { return leg->lotionTool->isTouchEnabled(); }, 60));
    EXPECT_EQ(leg->lotionTool->getChildByTag(2050), nullptr);
    EXPECT_EQ(find<UI_GoToUnlockToolTipLayer>(), nullptr);

    leg->toolFinished[GR_LegScene::kLotionStep] = true;
    leg->afterToolMoveToTarget(leg->lotionTool);
    host.step();
    EXPECT_NE(find<UI_CheerfulBalloon>(), nullptr);
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, 120));
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_1_PASSED_1", false));
    EXPECT_FALSE(host.findByPicture("ui_bg_2.jpg").empty());
    EXPECT_EQ(host.findByPicture("leg_body.png").size(), 1u);

    legtest::doneOpensStageTwo(host);
    EXPECT_TRUE(roadtest::failedPictures().empty());
    EXPECT_FALSE(particleFilesFailed());
    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

}  // namespace
