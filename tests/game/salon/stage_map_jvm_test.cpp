/*
 * Checks the stage map against stored passes: which stages are open, where the arrow points and
 * how it animates, and where taps lead. Passes must be stored before showMap(), since the map is
 * built from them there. Expected positions are kept in picture pixels and compared through the
 * picture's own node space, which takes the stretch out of the comparison.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"

using engine::Vec2;

// The stage map on a 720 x 1280 frame (window 640 x 1137.78), where the map picture is
// stretched more in y than in x, so every hit test goes through a non-uniform scale.
namespace {

const engine::Size kStretchingFrame(720, 1280);
// Stage button centres in the map picture's pixels, measured from its top edge.
const Vec2 kCentresFromTop[] = {{207.5f, 292.0f}, {581.0f, 276.5f}, {205.0f, 857.5f}, {583.0f, 842.5f}};

class StageMap : public roadtest::RoadJvmTest {
protected:
    // Stage 3, for example, is stored as LEVEL_3_PASSED_1; an empty list adds no pass.
    void passStages(const std::vector<int>& stages) {
        for (int stage : stages)
            host.store()->setBoolForKey("LEVEL_" + std::to_string(stage) + "_PASSED_1", true);
        host.store()->flush();
    }
    void showMap() {
        launch(kStretchingFrame);
        // Cleared before the map is shown, so that the ad and event counts belong to the map.
        jvm.clearRecordedCalls();
        show(GR_HallScene::scene());
    }
    engine::Sprite* map() const { return spriteShowing("xuanGuan_bj.jpg"); }
    engine::MenuItemImage* stageButton(int stage) const {
        return buttonShowing("body1_xuanguan" + std::to_string(stage) + ".png");
    }
    std::size_t scenesOfIntro() const { return host.findAll<GR_SelectLevelTipLayer>().size(); }
};

// The highest pass alone decides: every stage up to the one after it is open, passed or not, and
// that next stage carries the arrow. With only 3 passed, stages 1 to 4 are open and the arrow is
// at 4; with 4 or 5 as the highest, all four are open and there is no arrow.
struct PassState {
    const char* name;
    std::vector<int> passed;
    int lastOpenStage;
    // 0: no arrow.
    int arrowStage;
};

void PrintTo(const PassState& value, std::ostream* out) {
    *out << value.name;
}

class StageMapPasses : public StageMap, public testing::WithParamInterface<PassState> {};

TEST_P(StageMapPasses, OpenStagesAndTheArrowFollowTheHighestPass) {
    passStages(GetParam().passed);
    showMap();
    EXPECT_EQ(javaCallCount("showAD(false)"), 2u);
    EXPECT_EQ(javaCallCount("logFlurryEvent(\"GR_HallScene\")"), 1u);

    engine::Sprite* picture = map();
    ASSERT_NE(picture, nullptr);
    const engine::Size mapSize = picture->getContentSize();
    EXPECT_FLOAT_EQ(picture->getScaleX(), kSizeDevice.width / mapSize.width);
    EXPECT_FLOAT_EQ(picture->getScaleY(), kSizeDevice.height / mapSize.height);
    // Guards the set-up: without a clear difference between the two scales the position checks
    // would not exercise the stretch.
    ASSERT_GT(picture->getScaleY(), picture->getScaleX() * 1.1f);

    for (int stage = 1; stage <= 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        engine::MenuItemImage* button = stageButton(stage);
        ASSERT_NE(button, nullptr);
        const bool open = stage <= GetParam().lastOpenStage;
        EXPECT_EQ(button->isEnabled(), open);
        EXPECT_EQ(roadtest::textureName(button->getShownImage()),
                  "body1_xuanguan" + std::to_string(stage) + (open ? ".png" : "_1.png"));
        EXPECT_EQ(button->getTag(), 99 + stage);
        // Node space has its origin at the bottom, while the table measures from the top, hence
        // the subtraction from the picture height below.
        const Vec2 centreInMap = picture->convertToNodeSpace(roadtest::worldCentre(button));
        EXPECT_NEAR(centreInMap.x, kCentresFromTop[stage - 1].x, 1e-2);
        EXPECT_NEAR(centreInMap.y, mapSize.height - kCentresFromTop[stage - 1].y, 1e-2);
    }

    std::vector<engine::Sprite*> arrows = host.findByPicture("ui_mapjt_1.png");
    if (GetParam().arrowStage == 0) {
        EXPECT_TRUE(arrows.empty());
        return;
    }
    ASSERT_EQ(arrows.size(), 1u);
    engine::Sprite* arrow = arrows[0];
    EXPECT_EQ(arrow->getParent(), picture);
    EXPECT_EQ(arrow->getLocalZOrder(), 10);
    EXPECT_EQ(arrow->getOpacity(), 127);
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2::ZERO);
    // With its anchor at zero, the arrow has its lower left corner, not its middle, on the
    // button's centre.
    const Vec2 expected(kCentresFromTop[GetParam().arrowStage - 1].x,
                        mapSize.height - kCentresFromTop[GetParam().arrowStage - 1].y);
    EXPECT_NEAR(arrow->getPosition().x, expected.x, 1e-2);
    EXPECT_NEAR(arrow->getPosition().y, expected.y, 1e-2);

    // Its animation takes its first step one frame after the entry: 0.3 s a frame, forever.
    const struct {
        // 0.3 s is 18 frames. The first step comes at frame 1, so the picture changes at 19, 37
        // and 55, and the rows look at both sides of the first two changes.
        uint64_t sceneFrame;
        const char* picture;
    } frames[] = {{18, "ui_mapjt_1.png"},
                  {19, "ui_mapjt_2.png"},
                  {36, "ui_mapjt_2.png"},
                  {37, "ui_mapjt_1.png"},
                  {55, "ui_mapjt_2.png"}};
    for (const auto& frame : frames) {
        stepToSceneFrame(frame.sceneFrame);
        EXPECT_EQ(arrow->getTextureName(), frame.picture) << "frame " << frame.sceneFrame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Passes, StageMapPasses,
    testing::Values(PassState{"None", {}, 1, 1}, PassState{"FirstAndSecond", {1, 2}, 3, 3},
                    PassState{"OnlyThird", {3}, 4, 4}, PassState{"AllFour", {1, 2, 3, 4}, 4, 0},
                    PassState{"OnlyFifth", {5}, 4, 0}),
    [](const testing::TestParamInfo<PassState>& info) { return std::string(info.param.name); });

TEST_F(StageMap, OnlyAnOpenStageTappedOnItsStretchedButtonLeadsToItsIntroSilently) {
    // Passing stage 1 opens stage 2 and leaves stage 3 closed.
    passStages({1});
    showMap();
    engine::MenuItemImage* second = stageButton(2);
    const engine::Rect box = roadtest::worldBox(second);

    tap(stageButton(3));
    // Three units below and to the right of the button's drawn box must miss; three units inside
    // its lower edge must hit.
    tap(Vec2(box.getMidX(), box.getMinY() - 3));
    tap(Vec2(box.getMaxX() + 3, box.getMidY()));
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    EXPECT_EQ(scenesOfIntro(), 0u);

    tap(Vec2(box.getMidX(), box.getMinY() + 3));
    ASSERT_EQ(scenesOfIntro(), 1u);
    EXPECT_EQ(find<GR_HallScene>(), nullptr);
    EXPECT_NE(spriteShowing("ui_smwz_2.png"), nullptr);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_TRUE(effects().empty());
}

TEST_F(StageMap, TheMirroredBackButtonPlaysItsOwnSoundAndBringsTheTitle) {
    showMap();
    engine::MenuItemImage* back = buttonShowing("anniu1.png");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getScaleX(), -1.0f);
    const engine::Size size = back->getContentSize();
    const Vec2 centre = roadtest::worldCentre(back);
    EXPECT_NEAR(centre.x, 0.6f * size.width, 1e-3);
    EXPECT_NEAR(centre.y, kSizeDevice.height - 0.5f * size.height, 1e-3);

    // The mirrored button reaches half its width to either side of the centre, so 0.4 of the width
    // to the left is still inside; a hit test that mishandled the negative scale could miss it.
    tap(Vec2(centre.x - 0.4f * size.width, centre.y));
    EXPECT_NE(find<GR_StartScene>(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.wav"});
}

}  // namespace
