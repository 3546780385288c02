/*
 * Tests how the shake sprite turns accelerometer readings into delegate calls. The sprite
 * remembers the last reading and checks it on every frame, so the tests feed one reading, step
 * several frames and compare the counter before and after each. Whether readings arrive depends on
 * both the sprite's flag and its listener, and these can disagree depending on when the sprite was
 * switched on relative to being on stage. The last tests cover the hint arrows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/EventListener.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "spritekit/KVShakeAccelerateSprite.h"
#include "spritekit/KVShakeAccelerateSpriteDelegate.h"

using engine::Vec2;
using spritekittest::expectNear;
using spritekittest::listenersOf;

// The tweezers' shake sprite: a reading of 1.5 g or more on one axis is reported every frame
// while the accelerometer is on for the sprite; its hint arrows bob beside it.
namespace {

class ShakeCounter : public KVShakeAccelerateSpriteDelegate {
public:
    void startOrResumeShakeOutFlour(KVShakeAccelerateSprite*) override { ++reports; }
    int reports = 0;
};

class ShakeSprite : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        SpriteKitTest::SetUp();
        writePicture("tweezers.png", 50, 100);
        sprite = KVShakeAccelerateSprite::spriteWithFileName("tweezers.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setDelegate(&counter);
        // Not added to the layer here, so each test decides whether the sprite is switched on
        // before or after it enters the stage.
        sprite->setPosition(300, 400);
    }
    void putOnStage() {
        layer->addChild(sprite);
        host.step();
    }
    // Reports during the next `frames` frames, one count per frame.
    std::vector<int> reportsPerFrame(int frames) {
        std::vector<int> perFrame;
        for (int i = 0; i < frames; ++i) {
            const int before = counter.reports;
            host.step();
            perFrame.push_back(counter.reports - before);
        }
        return perFrame;
    }
    void accelerate(double x, double y, double z) { host.input().accelerate(x, y, z); }

    ShakeCounter counter;
    KVShakeAccelerateSprite* sprite = nullptr;
};

TEST_F(ShakeSprite, AReadingAtTheThresholdIsReportedEveryFrameUntilSwitchedOff) {
    putOnStage();
    sprite->setAccelerometerEnabled(true);
    EXPECT_TRUE(host.director()->getEventDispatcher()->isAccelerometerEnabled());
    accelerate(1.5, 0, 0);
    EXPECT_EQ(reportsPerFrame(3), (std::vector<int>{1, 1, 1}));

    sprite->setAccelerometerEnabled(false);
    // Stronger than the first reading, so the silence comes from the switch and not from the
    // threshold.
    accelerate(2.0, 0, 0);
    EXPECT_EQ(reportsPerFrame(3), (std::vector<int>{0, 0, 0}));
    // The dispatcher's accelerometer is shared, and switching one sprite off leaves it running.
    EXPECT_TRUE(host.director()->getEventDispatcher()->isAccelerometerEnabled()) << "the device stays on";
}

TEST_F(ShakeSprite, EachAxisCountsFromOnePointFiveG) {
    putOnStage();
    sprite->setAccelerometerEnabled(true);
    // The size of each axis counts, whatever its sign, so -1.5 is reported. The axes are not added
    // up: 0.3 + 0.2 + 1.0 makes 1.5, yet no single axis reaches the limit. Quiet readings that
    // follow strong ones also show that each reading replaces the last.
    const struct {
        double x, y, z;
        bool reported;
    } readings[] = {
        {1.49, 0, 0, false}, {0, 0, -1.0, false}, {0, -1.5, 0, true},  {0.3, 0.2, 1.0, false},
        {0, 0, 1.5, true},   {-1.6, 0, 0, true},  {0, 0.98, 0, false},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(testing::Message() << reading.x << ", " << reading.y << ", " << reading.z);
        accelerate(reading.x, reading.y, reading.z);
        EXPECT_EQ(reportsPerFrame(2), std::vector<int>(2, reading.reported ? 1 : 0));
    }
}

TEST_F(ShakeSprite, SwitchedOffAndOnAgainTheLastReadingStillCounts) {
    putOnStage();
    sprite->setAccelerometerEnabled(true);
    accelerate(1.5, 0, 0);
    host.step();
    sprite->setAccelerometerEnabled(false);
    host.step();
    // No new reading is sent after this. The report comes from the 1.5 stored before the sprite
    // was switched off.
    sprite->setAccelerometerEnabled(true);
    EXPECT_EQ(reportsPerFrame(1), std::vector<int>{1});
}

TEST_F(ShakeSprite, SwitchedOnOffTheStageItStaysDeaf) {
    sprite->setAccelerometerEnabled(true);
    putOnStage();
    accelerate(2.0, 0, 0);
    EXPECT_EQ(reportsPerFrame(2), (std::vector<int>{0, 0}));

    // The flag is already set from the first call, so switching on again adds no listener. The
    // sprite reports itself as on and still hears nothing.
    sprite->setAccelerometerEnabled(true);
    accelerate(2.0, 0, 0);
    EXPECT_EQ(reportsPerFrame(2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_EQ(listenersOf(sprite, engine::EventListener::Type::Acceleration), 0u);
}

TEST_F(ShakeSprite, LeavingTheStageListeningKeepsTheFlagAndAPopBringsTheReadingsBack) {
    putOnStage();
    sprite->setAccelerometerEnabled(true);
    // Keeps the sprite alive while it has no parent; the matching release waits until the layer
    // holds it again.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    host.step();
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
    layer->addChild(sprite);
    sprite->release();
    host.step();

    host.director()->pushScene(engine::Scene::create());
    host.step();
    // Sent while another scene lies on top, so the sprite must not hear it. A fresh reading
    // follows the pop.
    accelerate(2.0, 0, 0);
    EXPECT_EQ(reportsPerFrame(1), std::vector<int>{0}) << "covered";
    host.director()->popScene();
    host.step();
    accelerate(2.0, 0, 0);
    EXPECT_EQ(reportsPerFrame(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(listenersOf(sprite, engine::EventListener::Type::Acceleration), 1u);

    // Switching off, moving the sprite out and back in, and switching on again must end with
    // exactly one listener; a leftover one would make the count 2.
    sprite->setAccelerometerEnabled(false);
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    layer->addChild(sprite);
    sprite->release();
    sprite->setAccelerometerEnabled(true);
    EXPECT_EQ(listenersOf(sprite, engine::EventListener::Type::Acceleration), 1u);
}

TEST_F(ShakeSprite, TheHintArrowsBobThirtyPointsDownAndBackInSixTenthsOfASecond) {
    putOnStage();
    sprite->startAccelerateTipAction();
    // Uses at(0) so that a missing arrow throws instead of reading past the end of an empty list.
    std::vector<engine::Sprite*> arrows = {host.findByPicture("zzgc_gj_jt_1.png").at(0),
                                           host.findByPicture("zzgc_gj_jt_2.png").at(0)};
    // Placed from the sprite's position and its 50 x 100 size: the left arrow at (270, 400), the
    // right one at (330, 420).
    const Vec2 bases[] = {{300 - 0.6f * 50, 400}, {300 + 0.6f * 50, 400 + 0.2f * 100}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(arrows[i]->getParent(), layer);
        EXPECT_EQ(arrows[i]->getLocalZOrder(), 2);
        expectNear(arrows[i]->getPosition(), bases[i]);
    }
    // Frames since the start: 30 points down in 18 frames, so 10 at frame 6, and back up by frame
    // 36. Frame 54 is the low point of the second round.
    const struct {
        int frame;
        float below;
    } timeline[] = {{6, 10}, {18, 30}, {27, 15}, {36, 0}, {54, 30}};
    int frame = 0;
    for (const auto& point : timeline) {
        host.step(point.frame - frame);
        frame = point.frame;
        for (int i = 0; i < 2; ++i)
            expectNear(arrows[i]->getPosition(), bases[i] - Vec2(0, point.below));
    }

    sprite->stopAccelerateTipAction();
    const Vec2 stopped = arrows[0]->getPosition();
    host.step(10);
    // Stopping hides the arrows and freezes them where they are, but they remain children of the
    // layer.
    for (engine::Sprite* arrow : arrows) {
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_EQ(arrow->getParent(), layer);
    }
    EXPECT_EQ(arrows[0]->getPosition(), stopped);
}

TEST_F(ShakeSprite, TheHintNeedsAParentAndStoppingBeforeStartingDoesNothing) {
    sprite->stopAccelerateTipAction();
    sprite->startAccelerateTipAction();
    EXPECT_TRUE(host.logs().hasLine("KVShakeAccelerateSprite: the shake hint needs a parent; not started"));
    // The refused start is not remembered, so gaining a parent later brings up no arrows.
    putOnStage();
    EXPECT_TRUE(host.findByPicture("zzgc_gj_jt_1.png").empty());
}

}  // namespace
