/*
 * Runs LabelTest's scene under a scripted wall clock and random source and checks its text,
 * colour, accelerometer log and corner picture. The fixture sets the clock to 1000 after the
 * launch and before the scene is made. launchWith runs one frame, in which the label still has its
 * first text; its updates begin with the following step.
 */
#include <gtest/gtest.h>

#include "devscenes/LabelTest.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "game/devscenes/DevScenesTestSupport.h"

using devscenestest::TrialSceneTest;

namespace {

class ClockTrial : public TrialSceneTest {
protected:
    void afterLaunch() override { host.setWallClock(1000); }
};

}  // namespace

TEST_F(ClockTrial, ShowsTheClocksSecondsInANewColourEveryFrame) {
    // The colours expected below are half the scripted values, so each channel is scripted at
    // twice its target: 2 * 10 gives 10.
    host.random().scriptValues({2 * 10, 2 * 20, 2 * 30});
    launchWith(&LabelTest::createScene);
    auto* trial = host.findFirst<LabelTest>();
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->timeLabel->getString(), "0123456789m");
    EXPECT_EQ(trial->timeLabel->getScale(), 2.0f);

    host.step();  // its first update
    EXPECT_EQ(trial->timeLabel->getString(), "1000m");
    EXPECT_EQ(trial->timeLabel->getColor(), engine::Color3B(10, 20, 30));
    for (uint32_t frame = 1; frame <= 10; ++frame) {
        // An update draws one value per channel; the largest target, 10 + 200 = 210, still fits a
        // colour byte.
        host.random().scriptValues({2 * frame, 2 * (frame + 100), 2 * (frame + 200)});
        host.step();
        EXPECT_EQ(trial->timeLabel->getColor(), engine::Color3B(frame, frame + 100, frame + 200)) << frame;
    }
    EXPECT_EQ(trial->timeLabel->getString(), "1000m");
    host.setWallClock(1001);
    host.step();
    EXPECT_EQ(trial->timeLabel->getString(), "1001m");
}

TEST_F(ClockTrial, LogsEveryAccelerometerReadingAtTheFrameInterval) {
    launchWith(&LabelTest::createScene);
    host.input().accelerate(0.1, -0.2, 0.98);
    host.step(2);

    // Two frames ran after one reading, so a single line shows that a reading is logged once.
    EXPECT_EQ(host.logs().linesContaining("acc: ").size(), 1u);
    EXPECT_TRUE(host.logs().hasLine("acc: x = 0.100000, y = -0.200000, z = 0.980000"));
    auto* dispatcher = host.director()->getEventDispatcher();
    EXPECT_TRUE(dispatcher->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(dispatcher->getAccelerometerInterval(), 1.0 / 60.0);
}

TEST_F(ClockTrial, TheCornerPictureSitsOnTheOrigin) {
    launchWith(&LabelTest::createScene);
    auto corners = host.findByPicture("ui_yw.png");
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(corners[0]->convertToWorldSpace(engine::Vec2::ZERO), engine::Vec2::ZERO);
}
