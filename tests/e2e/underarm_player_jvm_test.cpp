/*
 * Drives the game screen by screen with taps and checks scenes, buttons and stored flags on the
 * way. The test body has two halves, chosen by TestHost::relaunchStep(): with an empty step it
 * plays the stage and ends in host.relaunch(), with a step set it only opens the map and checks
 * what was kept. Both halves share expectThirdStageNext(), so the map has to look the same before
 * and after the relaunch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/salon/RoadTestSupport.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using underarmtest::Scene;

// A player who has passed the leg walks from the title to the underarm treatment, uses every
// tool with real touches, opens the band-aid with a video, and comes back to the map with the
// third stage open, which a relaunch keeps.
namespace {

constexpr int kSceneChangeLimit = 120;
constexpr int kCelebrationLimit = 300;

class UnderarmPlayerRun : public roadtest::RoadJvmTest {
protected:
    // A missing button ends only this helper, not the test that called it, so the scene checks
    // after the taps are what stop a run that went astray.
    void tapButton(const std::string& picture) {
        engine::MenuItemImage* button = buttonShowing(picture);
        ASSERT_NE(button, nullptr) << picture;
        tap(button);
    }
    engine::MenuItemImage* stageButton(int stage) const {
        return buttonShowing("body1_xuanguan" + std::to_string(stage) + ".png");
    }
    // Stages 1 to 3 open and the arrow on the third.
    void expectThirdStageNext() {
        ASSERT_NE(find<GR_HallScene>(), nullptr);
        for (int stage = 1; stage <= 3; ++stage) {
            ASSERT_NE(stageButton(stage), nullptr) << stage;
            EXPECT_TRUE(stageButton(stage)->isEnabled()) << stage;
        }
        const std::vector<engine::Sprite*> arrows = host.findByPicture("ui_mapjt_1.png");
        ASSERT_EQ(arrows.size(), 1u);
        // The arrow is compared by its own origin, local (0, 0) in world space, not by its centre;
        // that point has to fall on the middle of the third button.
        const Vec2 corner = arrows[0]->convertToWorldSpace(Vec2::ZERO);
        const Vec2 third = roadtest::worldCentre(stageButton(3));
        EXPECT_NEAR(corner.x, third.x, 1e-2);
        EXPECT_NEAR(corner.y, third.y, 1e-2);
    }

    underarmtest::UnderarmPlayer player{host};
};

TEST_F(UnderarmPlayerRun, FromTheTitleThroughTheUnderarmToTheMapWithTheThirdStageOpen) {
    if (!testsupport::TestHost::relaunchStep().empty()) {
        launch();
        show(GR_HallScene::scene());
        expectThirdStageNext();
        EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_2_PASSED_1", false));
        return;
    }
    // Written and flushed before launch(), so stage 1 already counts as passed when the game
    // starts.
    host.store()->setBoolForKey("LEVEL_1_PASSED_1", true);
    host.store()->flush();
    launch();
    host.step(60);
    tapButton("ui_start_1.png");
    ASSERT_NE(find<GR_HallScene>(), nullptr);
    tapButton("body1_xuanguan2.png");
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    tapButton("ui_tsjm_button_3.png");
    ASSERT_TRUE(host.stepUntil([this] { return find<Scene>() != nullptr; }, kSceneChangeLimit));

    player.playUpTo(Scene::kBandAidTag);
    // A fatal failure inside a helper returns from that helper only, so it is checked here before
    // the run goes on.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(player.tool(Scene::kBandAidTag)->isTouchEnabled());
    jvm.scriptBoolean("isCacheRewardedVideo", true);
    player.tapBandAidIcon();
    ASSERT_NE(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    player.tapTipMainButton();
    // Completion arrives from the Java thread, so the next line steps until the tool is current
    // and does not expect it at once.
    underarmtest::videoCompletedOnJavaThread(jvm);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kBandAidTag));
    EXPECT_EQ(find<UI_GoToUnlockToolTipLayer>(), nullptr);
    player.use(Scene::kBandAidTag);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kPerfumeTag));
    player.use(Scene::kPerfumeTag);

    ASSERT_TRUE(host.stepUntil([this] { return find<UI_CheerfulBalloon>() != nullptr; }, kCelebrationLimit));
    EXPECT_FALSE(host.store()->getBoolForKey("LEVEL_2_PASSED_1", false));
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, kCelebrationLimit));
    // Reading the store from disk again makes the flag count only if it was really saved, not just
    // set in memory.
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_2_PASSED_1", false));
    engine::Sprite* arm = spriteShowing("arm_body.png");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(roadtest::textureName(arm->getParent()->getChildren().front()), "ui_bg_3.jpg");
    EXPECT_EQ(host.findByPicture("ui_bg_3.jpg").size(), 2u);

    host.step(30);
    tapButton("common/ui_done.png");
    host.step();
    expectThirdStageNext();
    EXPECT_TRUE(roadtest::failedPictures().empty());
    for (const char* particles : {"water.plist", "pop.plist"}) {
        EXPECT_FALSE(engine::FailedLoads::getInstance().contains("plist", particles)) << particles;
        EXPECT_FALSE(engine::FailedLoads::getInstance().contains("particle system", particles)) << particles;
    }
    EXPECT_EQ(host.relaunch("map"), 0);
}

}  // namespace
