/*
 * Checks SpineTestB's scene: the skin and animation it starts with, the row of stroke labels, and
 * the animation a tapped label starts. SetUp collects the labels once the scene runs. Each label's
 * tag is its index in the row, and menuChangeClothesCallback goes by the sender's tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devscenes/SpineTestB.h"
#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonSlot.h"
#include "engine/skeletal/SkeletonTrackEntry.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemLabel.h"
#include "game/devscenes/DevScenesTestSupport.h"
#include "support/NodeFinder.h"

using devscenestest::centreOf;
using devscenestest::TrialSceneTest;
using engine::MenuItemLabel;
using engine::Vec2;

namespace {

class SwimmerTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        launchWith(&SpineTestB::createScene);
        trial = host.findFirst<SpineTestB>();
        ASSERT_NE(trial, nullptr);
        items = testsupport::NodeFinder::allOfType<MenuItemLabel>(host.runningScene());
    }

    SpineTestB* trial = nullptr;
    std::vector<MenuItemLabel*> items;
};

}  // namespace

TEST_F(SwimmerTrial, StartsInItsSkinWithTheStrokesInARow) {
    const auto lines = host.logs().gameLines();
    ASSERT_FALSE(lines.empty());
    // Logged while the scene was made, before any frame ran it.
    EXPECT_TRUE(host.logs().hasLine("0 start: yongyi_0_normal"));
    EXPECT_EQ(skeleton()->findSlot("body")->getAttachment()->getPath(), "body_rw1");
    EXPECT_EQ(skeleton()->getPosition(), Vec2(320, 300));

    const std::vector<std::string> names = {"自由泳", "蛙泳", "仰泳", "蝶泳"};
    ASSERT_EQ(items.size(), names.size());
    // Three gaps of 20 between four labels; the row is centred on x = 320.
    float total = 20.0f * 3;
    for (const MenuItemLabel* item : items)
        total += item->getContentSize().width;
    float left = 320 - total / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(items[i]->getLabel()->getString(), names[i]);
        EXPECT_EQ(items[i]->getTag(), static_cast<int>(i));
        EXPECT_NEAR(centreOf(items[i]).x, left + items[i]->getContentSize().width / 2, 1e-3f);
        EXPECT_NEAR(centreOf(items[i]).y, 820.0f, 1e-3f);
        left += items[i]->getContentSize().width + 20;
    }
    EXPECT_EQ(items[0]->getParent()->getLocalZOrder(), 1);
}

TEST_F(SwimmerTrial, AStrokeStartsInTheFrameOfItsTap) {
    host.step(10);
    // Clears earlier lines, so that the pair below must come from the tap's own frame.
    newGameLines();
    host.step(host.input().tap(centreOf(items[1])));
    EXPECT_EQ(newGameLines(), (std::vector<std::string>{"0 end", "0 start: swim_wayong"}));
    EXPECT_TRUE(skeleton()->getCurrent(0)->getLoop());
}

TEST_F(SwimmerTrial, AnUnknownTagResetsThePoseAndPlaysNothingNew) {
    // The tap's own step and the 29 that follow make 30 frames, half a second.
    host.step(host.input().tap(centreOf(items[2])));
    host.step(29);  // half-way through the backstroke: the arm is turned 135°
    EXPECT_NEAR(skeleton()->findBone("arm")->getWorldRotation(), 135.0f, 1e-3f);
    auto* stray = engine::Node::create();
    // The labels use tags 0 to 3, so 7 selects no stroke.
    stray->setTag(7);
    trial->menuChangeClothesCallback(stray);
    // Read without a step in between: the backstroke is still on the track, and an advance would
    // pose the arm from it again.
    EXPECT_NEAR(skeleton()->findBone("arm")->getWorldRotation(), 0.0f, 1e-3f);
    EXPECT_STREQ(skeleton()->getCurrentAnimationName(0), "swim_yangyong");
}
