/*
 * Plays the last two tools of the underarm treatment and checks each change at a frame counted
 * from the hit. The fixture plays the earlier steps and opens the band-aid's lock, so each test
 * starts with the band-aid current. Its step leads to the perfume, the perfume's to the
 * celebration, and the celebration to the stored pass and the result scene, which shows the very
 * same arm sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/UI_CheerfulBalloon.h"
#include "sceneframework/TQBgLayer.h"

using engine::Vec2;
using underarmtest::Scene;

// The last two tools of the underarm treatment, the celebration, the stored pass and the
// hand-over of the arm to the result scene.
namespace {

class UnderarmEnd : public underarmtest::UnderarmTest {
protected:
    void SetUp() override {
        UnderarmTest::SetUp();
        player.playUpTo(Scene::kBandAidTag);
        // Reaching the band-aid is not enough to make it current, because its lock holds it back;
        // this call takes the place of a won game or a watched video.
        scene->unlockToolSucceeded(nullptr);
        ASSERT_TRUE(player.isCurrent(Scene::kBandAidTag));
    }
    // Finds the band-aid by its tilt, since its picture changes during the step and a search by
    // name would then miss it. Returns null when no child of the arm has that tilt.
    engine::Sprite* bandAidOnArm() const {
        for (engine::Node* child : player.arm()->getChildren()) {
            if (child->getRotation() == 24.6f)
                return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
};

TEST_F(UnderarmEnd, TheBandAidCoversTheCutAndFliesOffTheArmBeforeThePerfume) {
    engine::Sprite* cut = player.picture("arm_problem_sk.png");
    engine::Sprite* bandAid = bandAidOnArm();
    ASSERT_NE(bandAid, nullptr);
    EXPECT_EQ(cut->getOpacity(), 255);
    const uint64_t f = player.hit(Scene::kBandAidTag);
    EXPECT_FALSE(tool(Scene::kBandAidTag)->isVisible());
    EXPECT_EQ(cut->getOpacity(), 0);
    EXPECT_EQ(bandAid->getOpacity(), 255);
    // The first picture lasts through +59 and the second shows from +60; by +84 the band-aid has
    // left the arm and faded, and the perfume follows at +90.
    stepTo(f + 59);
    EXPECT_EQ(bandAid->getTextureName(), "arm_tool_ckt_1.png");
    host.step();
    EXPECT_EQ(bandAid->getTextureName(), "arm_tool_ckt_2.png");
    stepTo(f + 84);
    EXPECT_EQ(bandAid->getPosition(), Vec2(-320, 0));
    EXPECT_EQ(bandAid->getOpacity(), 0);
    stepTo(f + 89);
    EXPECT_FALSE(player.isCurrent(Scene::kPerfumeTag));
    host.step();
    EXPECT_TRUE(player.isCurrent(Scene::kPerfumeTag));
}

TEST_F(UnderarmEnd, ThePerfumeSpraysThriceAndTheCelebrationStoresThePassAndShowsTheArm) {
    player.use(Scene::kBandAidTag);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kPerfumeTag));
    KVTouchableSprite* perfume = tool(Scene::kPerfumeTag);
    const uint64_t f = player.hit(Scene::kPerfumeTag);
    engine::Sprite* spray = player.picture("arm_tool_xs_2.png");
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->getParent(), perfume);
    EXPECT_EQ(spray->getLocalZOrder(), -1);
    EXPECT_EQ(spray->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(spray->getPosition(), Vec2(17, 245));
    // One value for every 12 frames: k = 2 is +24, where the spray shows, and k = 3 is +36, where
    // it is hidden again.
    const int blinks[] = {0, 0, 255, 0, 255, 0};
    for (int k = 0; k < 6; ++k) {
        stepTo(f + 12 * k);
        EXPECT_EQ(spray->getOpacity(), blinks[k]) << "at +" << 12 * k;
    }
    EXPECT_EQ(underarmtest::playFrames("penwu.mp3"), (std::vector<uint64_t>{f + 12, f + 24, f + 36}));

    stepTo(f + 83);
    EXPECT_EQ(host.findFirst<UI_CheerfulBalloon>(), nullptr);
    // Earlier steps may have played this sound too, so the count is taken one frame before the
    // celebration and compared with the next.
    const std::size_t buttonSounds = underarmtest::playFrames("sub_button.mp3").size();
    host.step();
    EXPECT_EQ(underarmtest::playFrames("sub_button.mp3").size(), buttonSounds + 1);
    EXPECT_EQ(underarmtest::playFrames("cheer.mp3"), std::vector<uint64_t>{f + 84});
    UI_CheerfulBalloon* celebration = host.findFirst<UI_CheerfulBalloon>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->getParent(), host.runningScene());
    EXPECT_EQ(celebration->getLocalZOrder(), 160);

    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::Sprite* arm = player.arm();
    const Vec2 armOnScreen = underarmtest::worldAnchor(arm);
    // The celebration starts at +84 and lasts 102 frames, so the pass is stored at +186 and not at
    // +185.
    stepTo(f + 185);
    EXPECT_FALSE(host.store()->getBoolForKey("LEVEL_2_PASSED_1", false));
    host.step();
    EXPECT_EQ(shared->getSceneId(), 2);
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_2_PASSED_1", false));
    ASSERT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    EXPECT_EQ(host.findFirst<Scene>(), nullptr);
    EXPECT_EQ(host.findByPicture("ui_bg_3.jpg").size(), 2u);
    EXPECT_NE(dynamic_cast<TQBgLayer*>(arm->getParent()), nullptr);
    // The same object has moved to the new scene; a fresh sprite with the same picture would fail
    // here.
    EXPECT_EQ(player.arm(), arm);
    underarmtest::expectNear(underarmtest::worldAnchor(arm), armOnScreen);
}

}  // namespace
