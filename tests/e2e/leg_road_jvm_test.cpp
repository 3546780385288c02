/*
 * Plays the leg stage from the title to the map, with the treatment split in two: LegPlayer works
 * up to the lotion, the test unlocks the lotion through the video, and LegPlayer then finishes.
 * The passed level is read back from disk, and once more by a relaunch, which runs this same test
 * down its short first branch. The lists of failed pictures and particle files are checked last,
 * so they cover the whole road.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "core/GameSharedService.h"
#include "engine/platform/FailedLoads.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "game/treatments/LegPlayer.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;

// The first stage from the title to the map with stage 2 open, played with real touches, drags
// and shakes; the lotion opens through the rewarded-video way, with the Java side's report
// coming from its own thread.
namespace {

class LegRoad : public roadtest::RoadJvmTest {
protected:
    void videoCompletedOnJavaThread() { salontest::videoCompletedOnJavaThread(jvm); }
    // The list of names does not tell what kind of file failed, so each name is looked up under
    // both particle kinds. An empty list gives false.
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
    // Scripted ahead of the lotion's tip, which offers the video only when one is cached.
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
    // The 60 above is only a limit; the scene has to appear exactly 36 frames after the tap. A
    // stack of one shows that it replaced the map instead of lying on top of it.
    EXPECT_EQ(host.frame(), started + 36);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    GR_LegScene* leg = find<GR_LegScene>();

    legtest::LegPlayer player(host, leg);
    // A fatal failure inside a helper returns only from that helper; the wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(player.playToTheLotion());
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled()) << "still locked";

    tap(player.lockedLotionPoint());
    ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    host.step(20);
    tapButton("unlock/gf1.png");
    videoCompletedOnJavaThread();
    // The report comes from another thread, so the lock goes some frames later and not at once.
    ASSERT_TRUE(host.stepUntil([&] { return leg->lotionTool->isTouchEnabled(); }, 60));
    EXPECT_EQ(leg->lotionTool->getChildByTag(2050), nullptr);
    EXPECT_EQ(find<UI_GoToUnlockToolTipLayer>(), nullptr);

    ASSERT_NO_FATAL_FAILURE(player.lotionBothSpots());
    ASSERT_TRUE(host.stepUntil([this] { return find<UI_CheerfulBalloon>() != nullptr; }, 300));
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, 120));
    // Drops the values held in memory, so the flag checked next has to come from the file.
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
