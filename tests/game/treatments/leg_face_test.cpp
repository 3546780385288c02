#include <gtest/gtest.h>

#include <string>

#include "game/treatments/LegSceneTestSupport.h"

using legtest::framesFor;

// The customer's face: a blink on a random 3 to 5 s timer, and expressions that stop it until
// the blink is restarted.
namespace {

// Draws for the engine source: random(3, 5) is 3 + (draw >> 1) % 3.
constexpr uint32_t kFourSeconds = 2;
constexpr uint32_t kThreeSeconds = 0;
constexpr uint32_t kFiveSeconds = 4;

class LegFace : public legtest::LegSceneTest {
protected:
    std::string face() const { return leg->customerFace->getTextureName(); }
    bool blinking() const { return leg->customerFace->getNumberOfRunningActions() > 0; }
};

TEST_F(LegFace, BlinksAtOnceThenOnATimerOfTheDrawnInterval) {
    openLeg(engine::Size(640, 960), {kFourSeconds});
    EXPECT_EQ(host.random().drawCount(), 1u);
    const char* frames[] = {"face_body_1.png", "face_body_3.png", "face_body_4.png", "face_body_3.png",
                            "face_body_1.png"};
    for (int i = 0; i < 5; ++i) {
        stepToActionTime(0.2 * i);
        EXPECT_EQ(face(), frames[i]) << i;
    }
    stepToFrame(entered + 239);
    EXPECT_FALSE(blinking());
    host.step();
    EXPECT_TRUE(blinking()) << "fires in frame e + 240";
    stepToFrame(entered + 479);
    EXPECT_FALSE(blinking());
    host.step();
    EXPECT_TRUE(blinking()) << "and every 4 s after";
    EXPECT_EQ(host.random().drawCount(), 1u) << "the interval is drawn once";
}

TEST_F(LegFace, AnExpressionStopsTheBlinkUntilARestartDrawsANewInterval) {
    openLeg(engine::Size(640, 960), {kFourSeconds});
    stepToActionTime(0.3);
    ASSERT_EQ(face(), "face_body_3.png");
    leg->playSmileAnimation();
    EXPECT_EQ(face(), "face_body_2.png");
    host.step(framesFor(10.0));
    EXPECT_EQ(face(), "face_body_2.png");
    EXPECT_FALSE(blinking());

    host.random().scriptValues({kFiveSeconds});
    leg->restartBlink();
    const uint64_t restarted = host.frame();
    host.step();
    EXPECT_EQ(face(), "face_body_1.png");
    EXPECT_TRUE(blinking());
    EXPECT_EQ(host.random().drawCount(), 2u);
    stepToFrame(restarted + 299);
    EXPECT_FALSE(blinking());
    host.step();
    EXPECT_TRUE(blinking()) << "a new 5 s timer";
}

TEST_F(LegFace, TheOtherExpressionsSwapOnlyThePicture) {
    openLeg();
    const engine::Size size = leg->customerFace->getContentSize();
    leg->playSurpriseAnimation();
    EXPECT_EQ(face(), "face_body_5.png");
    leg->playCloseEyeAnimation();
    EXPECT_EQ(face(), "face_body_4.png");
    EXPECT_EQ(leg->customerFace->getContentSize(), size);
    host.step(framesFor(6.0));
    EXPECT_EQ(face(), "face_body_4.png");
}

TEST_F(LegFace, ARestartWhileTheTimerIsPendingKeepsItsElapsedTime) {
    openLeg(engine::Size(640, 960), {kFourSeconds});
    stepToFrame(entered + 210);  // 3.5 s of the 4 s interval
    host.random().scriptValues({kThreeSeconds});
    leg->restartBlink();
    // The restart's own blink steps first in the next frame; the timer, already past 3 s,
    // fires in that frame's timer pass and starts the blink again one frame later.
    stepToFrame(entered + 223);
    EXPECT_EQ(face(), "face_body_1.png");
    host.step();
    EXPECT_EQ(face(), "face_body_3.png");
}

}  // namespace
