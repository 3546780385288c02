/*
 * Drives the face treatment scene into its less usual states: a target of an unexpected kind, a
 * pick-up during a page slide, an empty random range, nodes that are not tools, and pictures left
 * out of the assets. The shared fixture supplies the host, the player and, unless told otherwise,
 * the open scene. Tests play forward to a step or call scene methods directly, then step frames
 * and read the nodes. The two fixtures that lack a picture drop it before launch, so the scene
 * meets the gap when it is built.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "salon/GR_Element.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using facetest::Face;
using facetest::isNear;
using facetest::Step;
using testsupport::TreatmentPlayer;

// Faults mended in the face scene, its missing-picture fallbacks, and its picture names.
namespace {

class FaceCleanFaults : public facetest::FaceCleanTest {
protected:
    // The cast is unchecked, so pass only an array that holds GR_Element items and an index below
    // its count.
    GR_Element* element(engine::Array* array, ssize_t index) const {
        return static_cast<GR_Element*>(array->getObjectAtIndex(index));
    }
    // A snapshot in tool order; comparing two of them shows a change in any tool's touch state.
    std::vector<bool> touchStates() const {
        std::vector<bool> states;
        for (KVTouchableSprite* tool : face->toolArray)
            states.push_back(tool->isTouchEnabled());
        return states;
    }
};

}  // namespace

TEST_F(FaceCleanFaults, APulledStripWithAMaskPatchAsItsTargetChangesNoMarkBlobOrHair) {
    // Setting the target by hand skips the drag and its hit test. A mask patch is in none of the
    // three arrays checked below.
    face->currentTarget = element(face->maskPatches, 0);
    face->afterTouchMove();
    host.step(20);
    // Opacity 0 is what the marks and blobs have when the scene opens, so any fade started by the
    // call would show here after 20 frames.
    for (engine::Array* array : {face->rednessMarks, face->creamBlobs}) {
        for (engine::Ref* item : *array)
            EXPECT_EQ(static_cast<engine::Node*>(item)->getOpacity(), 0);
    }
    for (engine::Ref* item : *face->lipHairs)
        EXPECT_EQ(static_cast<engine::Node*>(item)->getOpacity(), 255);
}

TEST_F(FaceCleanFaults, AWaxPickUpMidSlideLeavesTheIconWhereItsSlideEnds) {
    player->playUpTo(Step::Cream);
    player->hands().dragTool(tool(Face::kCream), TreatmentPlayer::worldBoxCentre(element(face->lipHairs, 0)),
                             1, Vec2(0, testsupport::FaceCleanPlayer::kPickUpLift));
    // The drag has a single move, so this is the frame of the hit, from which the slide is timed.
    const uint64_t hit = host.frame();
    // The page slides from the cream's end (hit + 132) for 18 frames.
    host.step(132 + 12);
    // Twelve of the slide's 18 frames have run: from 960 to 96 is 864, two thirds of that is 576,
    // and 960 - 576 = 384.
    EXPECT_TRUE(isNear(tool(Face::kWax)->getPosition(), Vec2(384, 100)));
    ASSERT_TRUE(player->live(Face::kWax));
    player->hands().pickUp(tool(Face::kWax));
    player->hands().hold(20);
    // The hold carries the clock from 144 to at least 164 frames after the hit, past the slide's
    // end at 150, so the icon must have arrived even though its tool was lifted on the way.
    EXPECT_GE(host.frame(), hit + 150);
    EXPECT_TRUE(isNear(face->waxIcon->getPosition(), Vec2(96, 100)));
    EXPECT_EQ(face->waxIcon->getScale(), 1.0f);
    player->hands().letGo();
}

TEST_F(FaceCleanFaults, GetRandomReturnsTheLowBoundForAnEmptyRange) {
    // The upper bound is excluded, so (2, 5) gives 2, 3 or 4. Equal or reversed bounds leave
    // nothing to draw from.
    EXPECT_EQ(face->getRandom(5, 5), 5);
    EXPECT_EQ(face->getRandom(5, 3), 5);
    for (int i = 0; i < 20; ++i) {
        const int value = face->getRandom(2, 5);
        EXPECT_GE(value, 2);
        EXPECT_LT(value, 5);
    }
}

TEST_F(FaceCleanFaults, NodesThatAreNoToolsGetNoToolAction) {
    engine::Node* pimple = face->faceBody->getChildByTag(Face::kPimpleTag);
    ASSERT_NE(pimple, nullptr);
    // Taken before the calls, since the test wants no change rather than a certain state.
    const std::vector<bool> before = touchStates();
    face->afterQuDou(pimple);
    face->setSpriteTouchEnable(pimple);
    face->setSpriteTouchEnable(nullptr);
    // Half a second lets an action that ends in a touch change run out before the states are
    // compared.
    host.step(30);
    EXPECT_EQ(touchStates(), before);
    EXPECT_EQ(pimple->getNumberOfRunningActions(), 0u);
}

namespace {

struct TonerCase {
    // The x to which the toner is carried, at a height of 400 in both cases: 40 is over the face
    // picture, 620 is beside it.
    float windowX;
    bool reacts;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TonerCase; without
// it a failure prints raw bytes.
void PrintTo(const TonerCase& c, std::ostream* out) {
    *out << "x " << c.windowX;
}

class FaceCleanToner : public FaceCleanFaults, public testing::WithParamInterface<TonerCase> {};

INSTANTIATE_TEST_SUITE_P(WindowX, FaceCleanToner,
                         testing::Values(TonerCase{40, true}, TonerCase{620, false}));

}  // namespace

TEST_P(FaceCleanToner, ReactsOverTheFacePictureOnly) {
    // Toner comes after the locked brush, so the way to open the lock must be set before playing
    // forward.
    player->unlockBrush = [&] { openBrushByGame(); };
    player->playUpTo(Step::Toner);
    player->hands().pickUp(tool(Face::kToner));
    player->hands().carryTo(Vec2(GetParam().windowX, 400));
    // A tool that has reacted stops taking touches, which is how the test sees the hit before any
    // spray appears.
    EXPECT_EQ(!tool(Face::kToner)->isTouchEnabled(), GetParam().reacts);
    if (GetParam().reacts)
        EXPECT_TRUE(host.stepUntil([&] { return face->sprayPicture != nullptr; }, 30));
    else
        player->hands().letGo();
}

TEST_F(FaceCleanFaults, EveryPictureTheSceneNamesResolves) {
    std::vector<std::string> pictures = {
        "arm_xzt_pt.png",       "arm_xzt_qmj.png",      "common/ui_ad.png",    "common/ui_done_3.png",
        "common/ui_done_4.png", "common/ui_finger.png", "common/ui_jt.png",    "face_body.png",
        "face_problem_dd.png",  "face_problem_dh.png",  "face_tool_fcz.png",   "face_tool_mj.png",
        "face_tool_mm_1.png",   "face_tool_mm_2.png",   "face_tool_pt_1.png",  "face_tool_qmj.png",
        "face_tool_qmt_1.png",  "face_tool_qmt_2.png",  "face_tool_qmt_3.png", "face_tool_qmt_4.png",
        "face_tool_sfs_1.png",  "face_tool_sfs_2.png",  "face_tool_sfs_3.png", "face_tool_xmn_1.png",
        "face_tool_xmn_2.png",  "face_tool_yg_1.png",   "face_tool_yg_2.png",  "face_tool_yg_4.png",
        "face_xzt_fcz.png",     "face_xzt_mj.png",      "face_xzt_mm.png",     "face_xzt_mm_2.png",
        "face_xzt_qmt.png",     "face_xzt_sfs.png",     "face_xzt_xmn.png",    "face_xzt_yg.png",
        "jiantou 2.png",        "ui_bg_1.jpg",          "ui_zz_4.png",         "unlock/gficon.png"};
    for (int n = 1; n <= 6; ++n)
        pictures.push_back("face_body_" + std::to_string(n) + ".png");
    // These are prefixes, not format strings; the number and the ending are appended, giving
    // face_problem_cm_1.png and so on.
    for (const char* format : {"face_problem_cm_", "face_problem_hz_", "face_tool_j_"}) {
        for (int n = 1; n <= 2; ++n)
            pictures.push_back(format + std::to_string(n) + ".png");
    }
    for (int n = 1; n <= 3; ++n)
        pictures.push_back("face_problem_sz_" + std::to_string(n) + ".png");
    // Starts at 3 because pictures 1 and 2 of this set are in the list above.
    for (int n = 3; n <= 7; ++n)
        pictures.push_back("face_tool_mm_" + std::to_string(n) + ".png");
    for (const std::string& picture : pictures)
        EXPECT_NE(host.director()->getTextureCache()->addImage(picture), nullptr) << picture;
}

namespace {

class FaceCleanWithoutBubbles : public facetest::FaceCleanTest {
protected:
    void beforeLaunch() override {
        FaceCleanTest::beforeLaunch();
        useAssetsWithout({"face_tool_xmn_2.png"});
    }
};

class FaceCleanWithoutFace : public facetest::FaceCleanTest {
protected:
    // The test opens the scene itself through the intro, so SetUp must not try to.
    FaceCleanWithoutFace() { openOnSetUp = false; }
    void beforeLaunch() override {
        FaceCleanTest::beforeLaunch();
        useAssetsWithout({"face_body.png"});
    }
};

}  // namespace

TEST_F(FaceCleanWithoutBubbles, TheSpotsMakeNoFoamAndTheShowerFinishesAtItsFirstDrop) {
    player->cleanse();
    EXPECT_EQ(face->foamBubbles->count(), 0);
    EXPECT_TRUE(host.logs().hasLineContaining("face_tool_xmn_2.png"));
    // With no foam to wash there is nothing to rub, so one pick-up and drop must be enough to
    // finish; otherwise the treatment would stall here.
    player->hands().pickUp(tool(Face::kShower));
    player->hands().letGo();
    EXPECT_TRUE(face->toolFinished[Face::kShower]);
    EXPECT_TRUE(player->live(Face::kTowel));
}

TEST_F(FaceCleanWithoutFace, TheIntrosStartNamesThePictureAndTheIntroStays) {
    host.director()->replaceScene(GR_SelectLevelTipLayer::scene(3));
    host.step(60);
    engine::MenuItemImage* start = nullptr;
    // The picture may be on several sprites; only one whose parent is a menu item can be tapped as
    // the button.
    for (engine::Sprite* sprite : host.findByPicture("ui_tsjm_button_3.png")) {
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent()))
            start = item;
    }
    ASSERT_NE(start, nullptr);
    host.input().tap(salontest::centreOf(start));
    host.step(60);
    EXPECT_TRUE(host.logs().hasLineContaining("\"face_body.png\""));
    // A scene that cannot be built must not replace the intro, so the player still has something
    // on screen.
    EXPECT_EQ(host.findFirst<GR_FaceCleanScene>(), nullptr);
    EXPECT_NE(host.findFirst<GR_SelectLevelTipLayer>(), nullptr);
}
