/*
 * Drives the salon road through its failure cases: a touch listener whose treatment scene is gone,
 * a stage without pictures, and random ranges that are empty, reversed or as wide as int. One more
 * test walks the four stages and their results and expects no picture to fail. The scene tests
 * share the fixture's host and start with launch(); the random test builds a bare host, since it
 * needs only the scripted random source.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "game/salon/SalonTreatmentStandIn.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"

using engine::Vec2;

// What the salon road does where a careless build would crash or hang: listeners handed over
// with the customer, pictures that cannot be loaded, a random range that does not exist.
namespace {

class RoadFaults : public roadtest::RoadTest {};

TEST_F(RoadFaults, AHandedOverTouchListenerIsNeverCalledAgain) {
    launch();
    auto* treatment = roadtest::TreatmentStandIn::create(1, Vec2(320, 480), 1.0f);
    bool treatmentAlive = true;
    treatment->onDestroyed = [&treatmentAlive] { treatmentAlive = false; };
    // A touchable spot on the customer that reports to its treatment scene.
    int touches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The callback holds a plain pointer to the treatment, so one more call after the scene change
    // would read a destroyed object.
    listener->onTouchBegan = [&touches, treatment](engine::Touch*) {
        ++touches;
        return treatment->isRunning();
    };
    host.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, treatment->body);
    show(roadtest::TreatmentStandIn::scene(treatment));
    engine::Node* body = treatment->body;

    tap(Vec2(320, 480));
    ASSERT_EQ(touches, 1);
    ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, 60));
    ASSERT_FALSE(treatmentAlive);

    // The body outlives its treatment because it is handed over with the customer, so a tap can
    // still land where the old listener was attached.
    tap(roadtest::worldCentre(body));
    host.step();
    EXPECT_EQ(touches, 1);
}

TEST_F(RoadFaults, AnIntroWithMissingPicturesBuildsWithoutThemAndItsButtonsWork) {
    launch();
    show(GR_SelectLevelTipLayer::scene(5));
    ASSERT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    // The bubble's number is the stage plus one, so stage 5 asks for ui_smt_6.png, while the other
    // two names carry the stage itself.
    for (const char* missing : {"ui_smt_6.png", "ui_smtt_5.jpg", "ui_smwz_5.png"}) {
        EXPECT_EQ(host.logs().countLines(std::string("salon road: picture \"") + missing +
                                         "\" cannot be loaded; left out"),
                  1u)
            << missing;
    }
    EXPECT_EQ(roadtest::failedPictures(),
              (std::vector<std::string>{"ui_smt_6.png", "ui_smtt_5.jpg", "ui_smwz_5.png"}));
    EXPECT_FALSE(host.logs().hasLineContaining("addChild refused"));
    EXPECT_NE(spriteShowing("ui_smtr_1.png"), nullptr);

    engine::MenuItemImage* start = buttonShowing("ui_tsjm_button_3.png");
    tap(start);
    EXPECT_FALSE(start->isEnabled());
    // Start hands over 36 frames after its tap, so 120 frames leave ample time for it; stage 5 has
    // no treatment and the intro stays.
    host.step(120);
    EXPECT_NE(find<GR_SelectLevelTipLayer>(), nullptr);
    EXPECT_EQ(host.sceneStack().size(), 1u);

    tap(buttonShowing("ui_tsjm_button_1.png"));
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3", "sub_button.mp3"}));
}

TEST_F(RoadFaults, EveryPictureOfTheRoadResolves) {
    launch();
    host.step(60);
    show(GR_HallScene::scene());
    for (int stage = 1; stage <= 4; ++stage)
        show(GR_SelectLevelTipLayer::scene(stage));
    for (int sceneId = 1; sceneId <= 4; ++sceneId) {
        show(roadtest::TreatmentStandIn::scene(
            roadtest::TreatmentStandIn::create(sceneId, Vec2(320, 480), 1.0f)));
        ASSERT_TRUE(host.stepUntil([this] { return find<GR_DisplayScene>() != nullptr; }, 60));
        host.step(80);
        // Called directly so that the star pictures are requested too, whatever the result scene
        // did by itself.
        find<GR_DisplayScene>()->showStarAnimation();
    }
    show(GR_StartScene::scene());
    EXPECT_EQ(roadtest::failedPictures(), std::vector<std::string>{});
}

struct RandomRange {
    int min;
    int max;
    uint32_t draw;
    int expected;
    uint64_t draws;
};

TEST(RoadRandomRange, DrawsOnceInsideTheRangeAndNeverHangs) {
    testsupport::TestHost host;
    // The last two rows have 2^32 possible values, one more than the largest uint32_t, so a span
    // computed in 32 bits would overflow or become 0. With the draw 4294967295 the result is
    // -2147483648 + 4294967295 = 2147483647.
    const RandomRange ranges[] = {
        {0, -1, 7, 0, 0},                   // an empty range: its lower end, no draw
        {3, 1, 7, 3, 0},                    // the same with the ends swapped
        {5, 5, 123456789u, 5, 1},           // a range of one
        {1, 6, 13, 2, 1},                   // 1 + 13 mod 6
        {INT_MIN, INT_MAX, 0, INT_MIN, 1},  // the whole int range, both ends
        {INT_MIN, INT_MAX, 0xFFFFFFFFu, INT_MAX, 1},
    };
    for (const RandomRange& range : ranges) {
        SCOPED_TRACE(std::to_string(range.min) + ".." + std::to_string(range.max));
        // An empty range leaves its scripted 7 unused; clearing keeps it from reaching the next
        // row and lets the draws be counted per row.
        host.random().clear();
        host.random().scriptValues({range.draw});
        EXPECT_EQ(GR_HallScene::createRandomInt(range.min, range.max), range.expected);
        EXPECT_EQ(host.random().drawCount(), range.draws);
    }
}

}  // namespace
