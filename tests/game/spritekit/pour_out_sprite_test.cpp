/*
 * Follows the pour-out sprite from input to delegate reports. Tilt readings and taps go in through
 * the host's input and take effect when a frame is stepped; the journal collects the rotations and
 * the frame of each finish. The two ways of pouring differ: tilting advances the turn reading by
 * reading and reports each angle, while a tap starts a timed turn that reports only its end. The
 * remaining tests cover listeners, modes and the hint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "spritekit/KVPourOutAccelerateSprite.h"
#include "spritekit/KVPourOutAccelerateSpriteDelegate.h"
#include "support/TouchProbe.h"

using spritekittest::centreOf;
using spritekittest::listenersOf;
using testsupport::TouchProbe;

// The pour-out sprite, set to turn between -90 and 0 degrees from 0: tilting to the left turns
// it 2 degrees per reading, a tap inside turns it down at once.
namespace {

class PourJournal : public KVPourOutAccelerateSpriteDelegate {
public:
    void didUpdatePourOutRotation(float rotation) override { rotations.push_back(rotation); }
    void didFinishPourOut(KVPourOutAccelerateSprite*) override {
        // The frame number lets a test check when the pour ended as well as how often.
        finishFrames.push_back(engine::Director::getInstance()->getTotalFrames());
    }

    std::vector<float> rotations;
    std::vector<uint64_t> finishFrames;
};

class PourOutSprite : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        SpriteKitTest::SetUp();
        writePicture("bottle.png", 60, 120);
        bottle = KVPourOutAccelerateSprite::spriteWithFileName("bottle.png");
        ASSERT_NE(bottle, nullptr);
        bottle->setPourOutAngleRange(0, -90, 0);
        bottle->setDelegate(&journal);
        bottle->setPosition(320, 480);
        layer->addChild(bottle);
        host.step();
    }
    void tilt(double x) {
        host.input().accelerate(x, 0, -0.8);
        // Steps once per reading, so the number of tilts equals the number of readings the bottle
        // handles.
        host.step();
    }
    std::size_t touchListeners() const {
        return listenersOf(bottle, engine::EventListener::Type::TouchOneByOne);
    }

    PourJournal journal;
    KVPourOutAccelerateSprite* bottle = nullptr;
};

// The asked angle is 300 times the reading: -0.5 asks for -150, held at the low end of -90. The
// turn counts as finished within 2 degrees of that end, so the 44th reading, at -88, brings the
// finish in place of a rotation report. Both listeners are then gone, and the last six readings do
// nothing.
TEST_F(PourOutSprite, TiltingLeftTurnsTwoDegreesPerReadingAndPoursOnceAtLowPlusTwo) {
    EXPECT_TRUE(host.director()->getEventDispatcher()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(host.director()->getEventDispatcher()->getAccelerometerInterval(), 1.0 / 60);
    const uint64_t beforeReadings = host.frame();
    for (int reading = 0; reading < 50; ++reading)
        tilt(-0.5);

    EXPECT_FLOAT_EQ(bottle->getTargetAngle(), -90.0f);
    std::vector<float> expected;
    for (int step = 1; step <= 43; ++step)
        expected.push_back(-2.0f * static_cast<float>(step));
    EXPECT_EQ(journal.rotations, expected);
    ASSERT_EQ(journal.finishFrames.size(), 1u);
    EXPECT_EQ(journal.finishFrames[0], beforeReadings + 44) << "the 44th reading";
    EXPECT_FLOAT_EQ(bottle->getRotation(), -88.0f);
    EXPECT_EQ(listenersOf(bottle, engine::EventListener::Type::Acceleration), 0u);
    EXPECT_EQ(touchListeners(), 0u);
}

TEST_F(PourOutSprite, ARightTiltKeepsTheAskedAngleAndTheSpriteTurningTowardsIt) {
    tilt(-0.5);
    // A positive reading asks for no new angle, yet it still advances the turn by 2 degrees
    // towards the -90 asked for before.
    tilt(0.3);
    tilt(0.3);
    EXPECT_FLOAT_EQ(bottle->getTargetAngle(), -90.0f);
    EXPECT_EQ(journal.rotations, (std::vector<float>{-2, -4, -6}));
}

TEST_F(PourOutSprite, AnAskedAngleChangeOfTwentyDegreesOrLessIsIgnored) {
    const struct {
        double x;
        float target;
        float rotation;
    } readings[] = {
        {-0.06, 0, 0},     // asks for -18: ignored, and no turn
        {-0.07, -21, -2},  // -21
        {-0.1, -21, -4},   // -30 is 9 away from -21: ignored
        {-0.15, -45, -6},  // -45
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.x);
        tilt(reading.x);
        EXPECT_FLOAT_EQ(bottle->getTargetAngle(), reading.target);
        EXPECT_FLOAT_EQ(bottle->getRotation(), reading.rotation);
    }
    // The first reading leaves the bottle at 0 but is still reported. The last one is accepted
    // because -45 lies 24 degrees from -21, above the limit of 20.
    EXPECT_EQ(journal.rotations, (std::vector<float>{0, -2, -4, -6}));
}

TEST_F(PourOutSprite, ATapInsidePoursOnceWhenTheTurnEnds) {
    const uint64_t tapFrame = host.frame() + 1;
    host.input().tap(centreOf(bottle));
    host.step();
    EXPECT_EQ(bottle->getSpritePourOutMode(), kPourOutModeTapped);
    // One frame short of the end: the finish comes 54 frames, or 0.9 seconds, after the frame of
    // the tap.
    host.step(53);
    EXPECT_TRUE(journal.finishFrames.empty());
    host.step();
    EXPECT_EQ(journal.finishFrames, std::vector<uint64_t>{tapFrame + 54});
    // The tapped turn goes all the way to the low end, unlike a tilt, which finishes at -88.
    EXPECT_FLOAT_EQ(bottle->getRotation(), -90.0f);

    // Once poured, neither more taps nor a tilt may bring a second finish or a rotation report.
    for (int tap = 0; tap < 2; ++tap) {
        host.input().tap(centreOf(bottle));
        host.step(60);
    }
    tilt(-0.5);
    EXPECT_EQ(journal.finishFrames.size(), 1u);
    EXPECT_TRUE(journal.rotations.empty());
}

TEST_F(PourOutSprite, ATapOutsideChangesNothingAndReachesTheListenerBelow) {
    std::vector<std::string> below;
    // The probe writes into the vector through a pointer, so the vector is declared first and
    // destroyed last.
    TouchProbe probe(layer, "below", &below);
    host.input().tap({100, 100});
    host.step(60);
    EXPECT_EQ(below, (std::vector<std::string>{"below began", "below ended"}));
    EXPECT_EQ(bottle->getSpritePourOutMode(), kPourOutModeTilt);
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.0f);
    EXPECT_TRUE(journal.finishFrames.empty());

    below.clear();
    host.input().tap(centreOf(bottle));
    host.step();
    EXPECT_EQ(below, (std::vector<std::string>{"below began", "below ended"})) << "it never swallows";
}

TEST_F(PourOutSprite, TheModesSwitchTheListenersWithTheirFlags) {
    bottle->setSpritePourOutMode(kPourOutModeTilt);
    EXPECT_EQ(touchListeners(), 0u);
    EXPECT_TRUE(bottle->getAccelerometerStatu());
    // Choosing tilt mode took the touch listener away. Switching touch on afterwards adds it back
    // without leaving the mode, so the tap below can still pour.
    bottle->setTouchEnabled(true);
    EXPECT_EQ(touchListeners(), 1u);

    host.input().tap(centreOf(bottle));
    host.step(60);
    EXPECT_EQ(journal.finishFrames.size(), 1u);

    bottle->setSpritePourOutMode(kPourOutModeTapped);
    // After a finished pour, choosing tapped mode registers no listener of either kind.
    EXPECT_EQ(touchListeners(), 0u);
    EXPECT_EQ(listenersOf(bottle, engine::EventListener::Type::Acceleration), 0u);
}

TEST_F(PourOutSprite, AnotherOrientationIgnoresTheTiltAndTheRange) {
    bottle->setPourOutOrientationEnum(static_cast<PourOutOrientationEnum>(1));
    bottle->setPourOutAngleRange(-10, -45, 45);
    // The range would have started the bottle at -10; staying at 0 shows that it was not applied.
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0.0f);
    tilt(-0.5);
    EXPECT_FLOAT_EQ(bottle->getTargetAngle(), 0.0f);
    EXPECT_TRUE(journal.rotations.empty());
}

TEST_F(PourOutSprite, TheHintRocksToMinusFortyAndBackInEightTenthsOfASecond) {
    bottle->startAccelerateTipAction();
    std::vector<engine::Sprite*> tips = host.findByPicture("zzgc_gj_zsjt.png");
    ASSERT_EQ(tips.size(), 1u);
    engine::Sprite* tip = tips[0];
    // The hint is a sibling of the bottle and not its child, so the bottle's own turn does not
    // rotate it.
    EXPECT_EQ(tip->getParent(), layer);
    EXPECT_EQ(tip->getLocalZOrder(), 15);
    EXPECT_EQ(tip->getPosition(), bottle->getPosition());
    // Frames since the start: 40 degrees in 24 frames at an even speed, then 24 frames back. Frame
    // 72 is one and a half rounds, which shows that the rocking repeats.
    const struct {
        int frame;
        float rotation;
    } timeline[] = {{12, -20}, {24, -40}, {36, -20}, {48, 0}, {72, -40}};
    int frame = 0;
    for (const auto& point : timeline) {
        host.step(point.frame - frame);
        frame = point.frame;
        EXPECT_FLOAT_EQ(tip->getRotation(), point.rotation) << "frame " << point.frame;
    }
    bottle->stopAccelerateTipAction();
    EXPECT_TRUE(host.findByPicture("zzgc_gj_zsjt.png").empty());
}

}  // namespace
