/*
 * Drives a skeleton's track by hand through two controls, a sliding knob and a crank, and checks
 * the track time after the touches. The knob moves the track on by the distance covered, whichever
 * way it is currently allowed to go; the crank does so by the angle turned counter-clockwise. A
 * move against the allowed direction is undone and leaves the track time as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "devscenes/SpineTestD.h"
#include "devscenes/SpineTestE.h"
#include "engine/platform/FileUtils.h"
#include "game/devscenes/DevScenesTestSupport.h"

using devscenestest::TrialSceneTest;
using engine::Vec2;

namespace {

constexpr double kPi = 3.14159265358979;

class SliderTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        launchWith(&SpineTestD::createScene);
        trial = host.findFirst<SpineTestD>();
        ASSERT_NE(trial, nullptr);
        newGameLines();
    }
    // One drag of the knob from where it is, by `dx` and `dy`, with a single move.
    void dragKnob(float dx, float dy = 0) {
        // Starts from the knob's present position, so successive drags in a test build on each
        // other.
        const Vec2 from = trial->slider->getPosition();
        host.step(host.input().drag(from, Vec2(from.x + dx, from.y + dy), 1));
    }

    SpineTestD* trial = nullptr;
};

}  // namespace

TEST_F(SliderTrial, TheKnobScrubsTheAnimationOneWayAtATime) {
    // Half the knob's width keeps it inside the 640 wide layer: x runs from 120 to 520, and
    // progress is (x - 120) / 400.
    ASSERT_EQ(trial->halfWidth, 120.0f);
    EXPECT_EQ(trial->slider->getPosition(), Vec2(120, 100));
    EXPECT_FALSE(skeleton()->isAutoAdvance());
    struct Step {
        float dx;
        float knobX;
        float progress;
        int direction;
        double trackTime;
    };
    // Each row goes on from the one before. The full range is worth 0.5 s, and the way back adds
    // time as well: from 520 to 320 is half the range, so 0.5 + 0.25 = 0.75. A push past an end is
    // clamped: 220 + 400 stops at 520.
    const Step steps[] = {
        {+100, 220, 0.25f, 0, 0.125},  // forward: a quarter of the range, an eighth of a second
        {-40, 220, 0.25f, 0, 0.125},   // backward while going forward: undone
        {+400, 520, 1.0f, 1, 0.5},     // stops at the right end and turns the direction
        {-200, 320, 0.5f, 1, 0.75},   {+50, 320, 0.5f, 1, 0.75},  // forward while going backward: undone
        {-200, 120, 0.0f, 0, 1.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dx);
        dragKnob(step.dx);
        EXPECT_FLOAT_EQ(trial->slider->getPositionX(), step.knobX);
        EXPECT_EQ(trial->progress, step.progress);
        EXPECT_EQ(trial->direction, step.direction);
        EXPECT_NEAR(skeleton()->getTrackTime(0), step.trackTime, 1e-6);
    }
    // The track passed "run"'s 0.8 s on the way.
    EXPECT_TRUE(host.logs().hasLine("0 complete: 1"));
    EXPECT_TRUE(host.logs().hasLine(">>>: 0.250000"));
    EXPECT_TRUE(host.logs().hasLine(">>>: 1.000000"));

    // The direction is forward again after the last row; the 80 upwards is ignored, so y stays at
    // 100.
    dragKnob(+60, 80);
    EXPECT_EQ(trial->slider->getPosition(), Vec2(180, 100));
}

TEST_F(SliderTrial, FramesAloneMoveNothing) {
    // Auto-advance is off, so two seconds of frames leave the track at its start.
    host.step(120);
    EXPECT_DOUBLE_EQ(skeleton()->getTrackTime(0), 0.0);
}

TEST(SliderTrialWide, AKnobAsWideAsTheDesignNeverDividesByZero) {
    testsupport::TestHost host;
    SalonApp app;
    const std::string root = host.useTemporaryAssetRoot();
    // The test folder first: its table makes the knob 700 wide; the rest from the assets.
    {
        // The enclosing block closes the stream, so the table is written out before the launch.
        std::ofstream table(root + "picture-sizes.tsv");
        table << "# picture\twidth_points\theight_points\tbasis\treason\n"
              << "qvo_ui_get_1.png\t700\t100\tfree\ttest\n";
    }
    engine::FileUtils::getInstance()->setSearchPaths({root, testsupport::TestHost::repositoryAssetRoot()});
    engine::HttpClient::getInstance()->setTransport(std::make_shared<testsupport::ScriptedHttpTransport>());
    host.setFrameSize({640, 960});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.director()->replaceScene(SpineTestD::createScene());
    host.step();
    auto* trial = host.findFirst<SpineTestD>();
    ASSERT_NE(trial, nullptr);
    // With a half-width of 350 the left end, 350, lies beyond the right end, 640 - 350 = 290, so
    // the knob has no room to travel.
    ASSERT_EQ(trial->halfWidth, 350.0f);

    host.step(
        host.input().drag(trial->slider->getPosition(), trial->slider->getPosition() + Vec2(100, 0), 1));

    EXPECT_EQ(trial->progress, 0.0f);
    EXPECT_FALSE(std::isnan(trial->slider->getPositionX()));
    EXPECT_DOUBLE_EQ(host.findFirst<engine::SkeletonNode>()->getTrackTime(0), 0.0);
}

namespace {

class CrankTrial : public TrialSceneTest {
protected:
    void SetUp() override {
        launchWith(&SpineTestE::createScene);
        trial = host.findFirst<SpineTestE>();
        ASSERT_NE(trial, nullptr);
    }
    // Angles run counter-clockwise from the right on the circle of radius 150 about (320, 330): 90
    // degrees is (320, 480), where the handle starts.
    static Vec2 onCircle(double degrees) {
        const double radians = degrees * kPi / 180.0;
        return Vec2(static_cast<float>(320 + 150 * std::cos(radians)),
                    static_cast<float>(330 + 150 * std::sin(radians)));
    }
    float handleRadius() const {
        const Vec2 offset = trial->handle->getPosition() - trial->crankCentre;
        return std::sqrt(offset.x * offset.x + offset.y * offset.y);
    }

    SpineTestE* trial = nullptr;
};

}  // namespace

TEST_F(CrankTrial, ACounterClockwiseTurnDrivesTheAnimationAndAnythingElseSnapsBack) {
    EXPECT_EQ(trial->handle->getPosition(), Vec2(320, 480));
    EXPECT_EQ(trial->crankCentre, Vec2(320, 330));
    // This touch is not lifted during the test, so the later moves all belong to the same drag.
    host.input().touchBegan(onCircle(90));
    host.step();
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        // Nine steps of 10 degrees take the finger from 90 to 180.
        host.input().touchMoved(onCircle(90 + 10 * step));
        host.step();
        EXPECT_NEAR(handleRadius(), 150.0f, 1e-3f);
    }
    // A quarter turn is pi / 2 radians, and each radian is worth 0.1 s: about 0.157 s in all.
    EXPECT_NEAR(skeleton()->getTrackTime(0), kPi / 2 * 0.1, 1e-4);

    // Clockwise: back to the last point on the circle, nothing advances.
    const Vec2 last = trial->handle->getPosition();
    const double before = skeleton()->getTrackTime(0);
    host.input().touchMoved(onCircle(170));
    host.step();
    EXPECT_NEAR(trial->handle->getPositionX(), last.x, 1e-3f);
    EXPECT_NEAR(trial->handle->getPositionY(), last.y, 1e-3f);
    EXPECT_DOUBLE_EQ(skeleton()->getTrackTime(0), before);

    // Onto the centre itself: no direction, so no turn, and no NaN anywhere.
    host.input().touchMoved(Vec2(320, 330));
    host.step();
    EXPECT_FALSE(std::isnan(trial->handle->getPositionX()) || std::isnan(trial->handle->getPositionY()));
    EXPECT_NEAR(trial->handle->getPositionX(), last.x, 1e-3f);
    EXPECT_NEAR(trial->handle->getPositionY(), last.y, 1e-3f);
    EXPECT_DOUBLE_EQ(skeleton()->getTrackTime(0), before);
    // The stored point has to stay a number as well, though the touch gave no direction to place
    // it by.
    EXPECT_FALSE(std::isnan(trial->lastTouchPoint.x));
}
