/*
 * Plays two skeleton scenes frame by frame. The runner tests pair each log line with the advance
 * that produced it and compare the list with a timeline, check that the gun follows its bone, and
 * cycle the debug views by taps. The dress tests script the random draw behind a tap and close the
 * scene through its button. SetUp finds the scene node and, for the runner, uses up the launch's
 * log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "devscenes/SpineTestA.h"
#include "devscenes/SpineTestC.h"
#include "engine/scene/Sprite.h"
#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonSlot.h"
#include "engine/ui/MenuItemImage.h"
#include "game/devscenes/DevScenesTestSupport.h"

using devscenestest::TrialSceneTest;
using engine::Vec2;
using Timeline = std::vector<std::pair<int, std::string>>;

namespace {

const std::string kFootstep = "0 event: footstep, 1, 0.250000, (null)";

// The queue of the runner trial as it plays, by advance.
Timeline expectedQueue() {
    // At 60 advances a second a walk loop takes 60, a jump 30 and a run loop 48. Lines of one
    // advance keep their logged order, as at 180: the walk completes and ends, then the jump
    // starts.
    Timeline expected = {{1, "0 start: walk"},   {30, kFootstep},  {60, "0 complete: 1"},  {90, kFootstep},
                         {120, "0 complete: 2"}, {150, kFootstep}, {180, "0 complete: 3"}, {180, "0 end"},
                         {180, "0 start: jump"}, {180, "jumped!"}, {210, "0 complete: 1"}, {210, "0 end"},
                         {210, "0 start: run"}};
    // This run lasts from 210 to 510, so its loops complete at 258, 306 and so on to 498; a
    // seventh would need 546, after the cut.
    for (int loop = 1; loop <= 6; ++loop)
        expected.emplace_back(210 + 48 * loop, "0 complete: " + std::to_string(loop));
    const Timeline rest = {
        {510, "0 end"},         {510, "0 start: walk"}, {540, kFootstep},       {570, "0 complete: 1"},
        {570, "0 end"},         {570, "0 start: run"},  {618, "0 complete: 1"}, {618, "0 end"},
        {618, "0 start: jump"}, {648, "0 complete: 1"}, {648, "0 end"},         {648, "0 start: walk"},
        {678, kFootstep},       {708, "0 complete: 1"}, {708, "0 end"},         {708, "0 start: run"}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    return expected;
}

class RunnerTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        launchWith(&SpineTestA::createScene);
        trial = host.findFirst<SpineTestA>();
        ASSERT_NE(trial, nullptr);
        // Without this the launch's lines would be counted under advance 1.
        newGameLines();
    }
    SpineTestA* trial = nullptr;
};

}  // namespace

TEST_F(RunnerTrial, TheQueuePlaysByItsDelaysWithTheGunOnTheBoneEveryFrame) {
    ASSERT_NE(trial->gunSprite, nullptr);
    EXPECT_EQ(trial->gunSprite->getParent(), skeleton());
    EXPECT_EQ(skeleton()->getScale(), 0.5f);
    // A bone already turned gives the rotation check in the loop something other than zero to
    // compare.
    EXPECT_NE(trial->gunTipBone->getWorldRotation(), 0.0f);
    Timeline seen;
    // Runs past the last expected lines at 708 and stops before the final run could complete a
    // loop at 756.
    for (int advance = 1; advance <= 720; ++advance) {
        host.step();
        for (const std::string& line : newGameLines())
            seen.emplace_back(advance, line);
        const engine::SkeletonBone* tip = trial->gunTipBone;
        ASSERT_EQ(trial->gunSprite->getPosition(), Vec2(tip->getWorldX(), tip->getWorldY())) << advance;
        ASSERT_EQ(trial->gunSprite->getRotation(), -tip->getWorldRotation()) << advance;
    }
    EXPECT_EQ(seen, expectedQueue());
}

TEST_F(RunnerTrial, TapsCycleTheDebugViews) {
    // The cycle has three steps: bones shown at full speed, then time scale 0.3, then both back;
    // the fourth tap starts it again.
    host.step(host.input().tap({320, 600}));
    EXPECT_TRUE(skeleton()->getDebugBones());
    EXPECT_EQ(skeleton()->getTimeScale(), 1.0f);

    host.step(host.input().tap({320, 600}));
    EXPECT_EQ(skeleton()->getTimeScale(), 0.3f);
    const double before = skeleton()->getTrackTime(0);
    host.step(60);
    // 60 frames are one second, which at scale 0.3 moves the track by 0.3 s.
    EXPECT_NEAR(skeleton()->getTrackTime(0) - before, 0.3, 1e-6);

    host.step(host.input().tap({320, 600}));
    EXPECT_EQ(skeleton()->getTimeScale(), 1.0f);
    EXPECT_FALSE(skeleton()->getDebugBones());
    host.step(host.input().tap({320, 600}));
    EXPECT_TRUE(skeleton()->getDebugBones());
}

namespace {

class DressTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        launchWith(&SpineTestC::createScene);
        trial = host.findFirst<SpineTestC>();
        ASSERT_NE(trial, nullptr);
    }
    SpineTestC* trial = nullptr;
};

}  // namespace

TEST_F(DressTrial, ATapShowsTheDressItDrawsAndItStaysThroughTheHug) {
    const engine::SkeletonSlot* dress = skeleton()->findSlot("dress_5");
    EXPECT_EQ(dress->getAttachment()->getName(), "dress_1");
    host.random().scriptValues({2u * 6u});  // the engine integer 6: dress (6 mod 4) + 1

    host.step(host.input().tap({320, 600}));
    EXPECT_TRUE(skeleton()->getDebugBones());
    host.step(120);

    EXPECT_STREQ(skeleton()->getCurrentAnimationName(0), "hug");
    ASSERT_EQ(dress->getAttachment()->getName(), "dress_3");
    std::vector<float> corners(8);
    dress->computeWorldVertices(corners.data());
    // The corners are x, y pairs; the lengths of two neighbouring edges give the picture's size
    // however the bone is turned.
    EXPECT_NEAR(std::hypot(corners[2] - corners[0], corners[3] - corners[1]), 170.0f, 1e-3f);
    EXPECT_NEAR(std::hypot(corners[4] - corners[2], corners[5] - corners[3]), 140.0f, 1e-3f);
}

TEST_F(DressTrial, TheCloseButtonEndsTheDirectorAndTheSceneGoes) {
    auto items = host.findAll<engine::MenuItemImage>();
    ASSERT_EQ(items.size(), 1u);
    const engine::Size size = items[0]->getContentSize();
    // Holds a reference past the director's end, so that the checks after the tap read a live
    // object; release() at the bottom gives it back.
    trial->retain();
    host.step(host.input().tap(Vec2(640 - size.width / 2, size.height / 2)));

    EXPECT_TRUE(host.director()->hasEnded());
    EXPECT_FALSE(trial->isRunning());
    EXPECT_EQ(trial->getNumberOfRunningActions(), 0u);
    // Either no skeleton is found any more, or the one found has stopped.
    EXPECT_FALSE(skeleton() && skeleton()->isRunning());
    trial->release();
}
