/*
 * Checks the state in which the face scene opens, its layer order, and the pictures shown by the
 * customer's eyes over time. Most tests open the scene themselves, because counts must be taken
 * and random draws scripted before it is built. Frame checks are counted from the scene's opening
 * or from the call under test. The last test builds its own app and host to open the scene at a
 * tablet's size.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/platform/RandomSource.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

using engine::Color3B;
using engine::Vec2;
using facetest::Face;

// What the face scene shows and runs when it opens, and the customer's expressions.
namespace {

class FaceCleanSetUp : public facetest::FaceCleanTest {
protected:
    // Leaves the opening to each test, which first scripts the random source or records a count.
    FaceCleanSetUp() { openOnSetUp = false; }
    std::size_t stopsOfAllEffects() const {
        return coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size();
    }
};

class FaceCleanLocked : public facetest::FaceCleanTest {
protected:
    FaceCleanLocked() { stageOpened = false; }
};

}  // namespace

TEST_F(FaceCleanSetUp, OnlyTheCleanserIsLiveAndPulsingAndThePagesWaitOffScreen) {
    // Launching may stop effects as well, so only the difference across the opening is checked.
    const std::size_t stopsBefore = stopsOfAllEffects();
    openFace();
    host.step();

    // 76.8 is 0.12 of the 640 design width; the tablet test expects the same share of 720.
    EXPECT_TRUE(facetest::isNear(tool(Face::kCleanser)->getPosition(), Vec2(76.8f, 120)));
    EXPECT_EQ(tool(Face::kCleanser)->getColor(), Color3B::WHITE);
    EXPECT_TRUE(tool(Face::kCleanser)->isTouchEnabled());
    EXPECT_NE(tool(Face::kCleanser)->getActionByTag(Face::kPulseActionTag), nullptr);
    for (int i = Face::kShower; i < Face::kToolCount; ++i) {
        EXPECT_EQ(tool(i)->getColor(), Color3B(50, 50, 50)) << i;
        EXPECT_FALSE(tool(i)->isTouchEnabled()) << i;
    }
    // The design is 640 wide, so x = 960 puts these tools beyond the right edge until their page
    // slides in.
    for (int i = Face::kWax; i < Face::kToolCount; ++i)
        EXPECT_EQ(tool(i)->getPositionX(), 960.0f) << i;
    EXPECT_EQ(face->waxIcon->getPositionX(), 960.0f);
    EXPECT_EQ(face->maskIcon->getPositionX(), 960.0f);

    EXPECT_EQ(face->faceExpression->getPosition(), Vec2(286.5f, 470.5f));
    EXPECT_NE(face->faceBody->getChildByTag(6010), nullptr);
    EXPECT_NE(face->faceBody->getChildByTag(6011), nullptr);
    for (engine::Array* hidden : {face->rednessMarks, face->creamBlobs, face->maskPatches}) {
        for (engine::Ref* item : *hidden)
            EXPECT_EQ(static_cast<engine::Node*>(item)->getOpacity(), 0);
    }
    EXPECT_EQ(face->lipHairs->count(), 2);
    EXPECT_EQ(face->maskPatches->count(), 5);

    EXPECT_EQ(face->miniGameButton->getParent()->getPosition(), Vec2(50, 250));
    EXPECT_FALSE(face->doneButton->isVisible());
    // Compares the full list, so an extra call, a missing one or a changed argument fails.
    EXPECT_EQ(javaCallNames(), (std::vector<std::string>{"showInmobi true", "showInmobi true"}));
    EXPECT_EQ(stopsOfAllEffects(), stopsBefore + 1);
}

TEST_F(FaceCleanSetUp, TheLayersAreDrawnInOrderAndTheSceneLayerListensOnce) {
    openFace();
    const std::vector<engine::Node*>& children = host.runningScene()->getChildren();
    // Stops the test before children[0] is read from a list of the wrong size.
    ASSERT_EQ(children.size(), 7u);
    // children[0] is compared with itself, so the bottom node may be anything; the order of the
    // six above it is what counts.
    const std::vector<engine::Node*> expected = {
        children[0],   face,          face->bodyLayer, face->toolLayer, face->miniGameButtonLayer,
        face->uiLayer, face->topLayer};
    EXPECT_EQ(children, expected);
    EXPECT_EQ(face->topLayer->getLocalZOrder(), 14);
    EXPECT_TRUE(face->isTouchEnabled());
    // The scene's own layer listens without keeping the touch, which leaves it for the tools and
    // buttons above.
    EXPECT_FALSE(face->isSwallowsTouches());
}

TEST_F(FaceCleanLocked, WithoutTheKeyTheStageTipCoversTheSceneAndTheCleanserDoesNotMove) {
    auto* tip = host.findFirst<UI_GoToMiniGameTipLayer>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), face->topLayer);
    EXPECT_EQ(tip->getLocalZOrder(), 20);
    host.step(60);
    const Vec2 before = tool(Face::kCleanser)->getPosition();
    // drag returns the number of frames it needs, which are then stepped so that the whole gesture
    // is delivered.
    host.step(host.input().drag(salontest::centreOf(tool(Face::kCleanser)), Vec2(300, 500), 5));
    EXPECT_EQ(tool(Face::kCleanser)->getPosition(), before);
    // The flag is still up, so the cleanser was not even picked up; an unchanged position alone
    // could also mean that it had gone back.
    EXPECT_TRUE(face->toolFirstPickUp[Face::kCleanser]);
}

TEST_F(FaceCleanSetUp, ABlinkScriptedToThreeSecondsHalfClosesTheEyesAtFrames7And187) {
    // random(2, 5) of a draw of 2 is 3.
    engine::RandomSource::getInstance().scriptValues({2});
    openFace();
    // Each change is checked on both sides. The eyes are half closed from frame 7 to 24, which is
    // 18 frames, and close again 180 frames, or 3 s, after the first time. Keep the frames in
    // rising order, since the scene can only be stepped forward.
    const std::vector<std::pair<uint64_t, std::string>> expected = {
        {6, "face_body_1.png"},   {7, "face_body_3.png"},   {24, "face_body_3.png"},
        {25, "face_body_1.png"},  {186, "face_body_1.png"}, {187, "face_body_3.png"},
        {204, "face_body_3.png"}, {205, "face_body_1.png"}};
    for (const auto& [frame, picture] : expected) {
        stepToSceneFrame(frame);
        EXPECT_EQ(expression(), picture) << "frame " << frame;
    }
}

namespace {

struct ExpressionCase {
    const char* name;
    int calledAtFrame;
    // A plain function pointer, so the lambdas passed here cannot capture anything.
    void (*call)(GR_FaceCleanScene*);
    // (frames after the call, picture)
    std::vector<std::pair<int, std::string>> shows;
};

void PrintTo(const ExpressionCase& c, std::ostream* out) {
    *out << c.name;
}

class FaceCleanExpression : public facetest::FaceCleanTest,
                            public testing::WithParamInterface<ExpressionCase> {};

// Blinks come 2 to 4 s apart, at most 240 frames, so looks at 300 and 600 frames would catch one
// that was still running. The smile is called at frame 10, inside the blink that begins at 7.
INSTANTIATE_TEST_SUITE_P(
    Calls, FaceCleanExpression,
    testing::Values(
        ExpressionCase{"ClosedEyesStayWithNoBlink",
                       30,
                       [](GR_FaceCleanScene* f) { f->playBoyBiYan(); },
                       {{0, "face_body_4.png"}, {300, "face_body_4.png"}, {600, "face_body_4.png"}}},
        ExpressionCase{"SurpriseShowsFiveThenSix",
                       30,
                       [](GR_FaceCleanScene* f) { f->playSurpriseAnimation(); },
                       {{0, "face_body_5.png"},
                        {18, "face_body_5.png"},
                        {19, "face_body_6.png"},
                        {300, "face_body_6.png"}}},
        ExpressionCase{"SmileCutsABlinkShort",
                       10,
                       [](GR_FaceCleanScene* f) { f->playSmileAnimation(); },
                       {{0, "face_body_2.png"}, {30, "face_body_2.png"}, {600, "face_body_2.png"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(FaceCleanExpression, HoldsWhatItShows) {
    const ExpressionCase& c = GetParam();
    // Stops one frame short, so that the call is made between frames and its picture can be
    // checked with no step at all.
    stepToSceneFrame(c.calledAtFrame - 1);
    c.call(face);
    const uint64_t called = host.frame();
    for (const auto& [after, picture] : c.shows) {
        // The offsets count from the call, so only the remaining frames are stepped: going from 18
        // to 19 steps one.
        host.step(static_cast<int>(called + after - host.frame()));
        EXPECT_EQ(expression(), picture) << after << " frames after the call";
    }
}

// A plain TEST, because the frame size has to be set before launch and the shared fixture launches
// in its own SetUp.
TEST(FaceCleanOnATablet, LaysOutInTheWidenedDesignSize) {
    SalonApp app;
    testsupport::TestHost host;
    // Without the stored key the stage tip would open over the scene.
    host.store()->setBoolForKey(facetest::kStageOpenedKey, true);
    host.store()->flush();
    host.setFrameSize({1536, 2048});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.step();
    host.director()->replaceScene(GR_FaceCleanScene::scene());
    host.step();
    auto* face = host.findFirst<GR_FaceCleanScene>();
    ASSERT_NE(face, nullptr);
    // The frame is 3 to 4; keeping the design height of 960 gives a width of 720 in place of 640.
    EXPECT_EQ(face->winSize.width, 720.0f);
    EXPECT_TRUE(facetest::isNear(face->toolArray[Face::kCleanser]->getPosition(), Vec2(86.4f, 120)));
    EXPECT_TRUE(facetest::isNear(face->faceBody->getPosition(), Vec2(360, 0)));
}
