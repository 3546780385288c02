/*
 * Runs the underarm treatment with pictures missing or with its indices set past their tables.
 * Without the arm the scene is not built and the intro stays; in the other cases a log line is
 * written and the treatment can go on. The fixtures swap the asset folder before launch, and the
 * log lines are counted exactly, so a message repeated too often fails as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/salon/RoadTestSupport.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using underarmtest::Scene;

// The underarm treatment with pictures missing and with its look-ups pushed out of range.
namespace {

TEST(UnderarmWithoutTheArm, IsNotBuiltAndTheIntroStaysWhereItIs) {
    // Declared before the host and therefore destroyed after it.
    SalonApp app;
    testsupport::TestHost host;
    underarmtest::useAssetsWithout(host, {"arm_body.png"});
    host.setFrameSize({640, 960});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.step();
    host.director()->replaceScene(GR_SelectLevelTipLayer::scene(2));
    host.step(2);
    engine::Sprite* startPicture = host.findByPicture("ui_tsjm_button_3.png").at(0);
    // The picture is only the face of the button, so the tap goes to the centre of its parent.
    host.input().tap(roadtest::worldCentre(startPicture->getParent()));
    host.step(60);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene::createScene()"), 1u);
    EXPECT_EQ(
        host.logs().countLines("GR_UnderarmWaxingScene: picture \"arm_body.png\" cannot be loaded; left out"),
        1u);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene: the treatment could not be built"), 1u);
    // The intro is still found and the stack still holds one scene, so the failed build replaced
    // nothing.
    EXPECT_NE(host.findFirst<GR_SelectLevelTipLayer>(), nullptr);
    EXPECT_EQ(host.findFirst<Scene>(), nullptr);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

// Without the clippings' picture (and without the shower's particle file, which a test asset
// folder does not hold) the steps still run and hand over.
class UnderarmWithoutClippings : public underarmtest::UnderarmTest {
protected:
    void beforeLaunch() override { underarmtest::useAssetsWithout(host, {"arm_problem_mao.png"}); }
};

TEST_F(UnderarmWithoutClippings, TheScissorsStillSnipAndHandOver) {
    player.playUpTo(Scene::kScissorsTag);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(host.logs().countLines(
                  "GR_UnderarmWaxingScene: \"water.plist\" cannot be used; the shower sprays nothing"),
              1u);
    const uint64_t f = player.hit(Scene::kScissorsTag);
    // The same 66 frames as with the picture present: a missing clipping does not shorten or
    // lengthen the step.
    stepTo(f + 66);
    EXPECT_TRUE(player.isCurrent(Scene::kCreamTag));
    EXPECT_TRUE(host.findByPicture("arm_problem_mao.png").empty());
    // Three lines, because the picture is asked for three times and each failure is logged.
    EXPECT_EQ(host.logs().countLines(
                  "GR_UnderarmWaxingScene: picture \"arm_problem_mao.png\" cannot be loaded; left out"),
              3u);
    EXPECT_EQ(underarmtest::playFrames("jianzi.mp3").size(), 1u);
}

// Without the tip's board the tool tip cannot be made, so a tap on the badge only sounds.
class UnderarmWithoutTheTipBoard : public underarmtest::UnderarmTest {
protected:
    void beforeLaunch() override { underarmtest::useAssetsWithout(host, {"unlock/xiaobanzi1.png"}); }
};

TEST_F(UnderarmWithoutTheTipBoard, ABadgeTapOpensNothingAndTheBadgeStays) {
    player.playUpTo(Scene::kWaxStripTag);
    ASSERT_FALSE(HasFatalFailure());
    player.tapBandAidIcon();
    EXPECT_EQ(underarmtest::playFrames("sub_button.mp3").size(), 1u);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene: the band-aid's lock tip could not be built"),
              1u);
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_NE(player.picture("unlock/gficon.png"), nullptr);
    // The tap that opened nothing must not disturb the step in progress: the wax strip is still
    // the current tool.
    EXPECT_TRUE(player.isCurrent(Scene::kWaxStripTag));
}

class UnderarmOutOfRange : public underarmtest::UnderarmTest {};

TEST_F(UnderarmOutOfRange, AStripPastTheLastSpotOrAPictureRowPastTheTableOnlyLogs) {
    player.playUpTo(Scene::kWaxStripTag);
    ASSERT_FALSE(HasFatalFailure());
    // A pulled strip whose spot index runs past the table before its pictures are due.
    player.hit(Scene::kWaxStripTag);
    host.step();
    player.rub(player.targetCentre(), 50);
    engine::Sprite* redness = player.redness();
    // Set after the rub and before the pictures change, so the index goes wrong in the middle of a
    // strip that was placed properly.
    scene->waxSpotIndex = 7;
    host.step(20);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene: no pictures for wax spot 7"), 1u);
    // The redness keeps the picture it had at entry and stays transparent, as no picture belongs
    // to spot 7.
    EXPECT_EQ(redness->getTextureName(), "arm_problem_hz_4.png");
    EXPECT_EQ(redness->getOpacity(), 0);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kWaxStripTag));

    // The next strip goes to the spot after this index. With four spots the last index is 3, so
    // the hit asks for spot 4 and is refused, leaving the index at 3.
    scene->waxSpotIndex = Scene::kWaxSpotCount - 1;
    player.hit(Scene::kWaxStripTag);
    host.step(10);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene: no wax spot 4"), 1u);
    EXPECT_FALSE(scene->stripPlaced);
    EXPECT_EQ(scene->waxSpotIndex, Scene::kWaxSpotCount - 1);
}

TEST_F(UnderarmOutOfRange, ARubWithoutACurrentStepOnlyLogs) {
    player.playUpTo(Scene::kOintmentTag);
    ASSERT_FALSE(HasFatalFailure());
    player.hit(Scene::kOintmentTag);
    host.step(50);
    // Valid steps run from 0 to kToolCount - 1, so this value, 10, is the first one past the end.
    scene->currentToolIndex = Scene::kToolCount;
    player.rub(player.targetCentre(), 1);
    EXPECT_EQ(host.logs().countLines("GR_UnderarmWaxingScene: no step 10 to finish"), 1u);
    // Both finger hints of the arm are still there, so the refused rub has not cleared anything
    // away.
    EXPECT_EQ(host.findByPicture("ui_finger.png").size(), 2u);
    // The flags are indexed by step, which is the tool's tag less the tag of the first tool.
    EXPECT_FALSE(scene->toolFinished[Scene::kOintmentTag - Scene::kBathBrushTag]);
    EXPECT_FALSE(player.isCurrent(Scene::kRazorTag));
    // Once the step is known again, the rub finishes it.
    scene->currentToolIndex = Scene::kOintmentTag - Scene::kBathBrushTag;
    // The refused rub has not used up the step, so a single further rub is enough.
    player.rub(player.targetCentre(), 1);
    EXPECT_TRUE(player.isCurrent(Scene::kRazorTag));
}

}  // namespace
