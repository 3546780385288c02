/*
 * Checks the underarm treatment as it stands right after entry, then the few things that move
 * before a tool has been used. The first tests read layers, overlays, tray and arrow, mostly
 * through a picture's name and its parent, so they also fix who carries whom. The face tests
 * script the random draw before entry, because the blink's pause depends on it, and the last test
 * drags a tool and lets it miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "sceneframework/TQBgLayer.h"

using engine::Vec2;
using underarmtest::Scene;

// The underarm treatment as it stands after entry: its layers, the arm with its overlays, the
// tray, the face's blink and surprise, and the first tool's drag and miss.
namespace {

class UnderarmSetUp : public underarmtest::UnderarmTest {
protected:
    // Several children can show the same picture; nth tells them apart. For ui_finger.png, 0 is
    // the pull hint and 1 the other finger.
    engine::Sprite* armChild(const char* picture, std::size_t nth = 0) const {
        return player.onArm(picture, nth);
    }
    float armHeight() const { return player.arm()->getContentSize().height; }
};

TEST_F(UnderarmSetUp, TheLayersStandAtTheirDepthsWithTheSceneLayerAboveTheTools) {
    engine::Scene* running = host.runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), Scene::kSceneLayerZ);
    std::vector<int> depths;
    for (engine::Node* child : running->getChildren())
        depths.push_back(child->getLocalZOrder());
    // The whole list is compared, so an extra layer, a missing one or a change of order fails;
    // nothing stands at depth 1.
    EXPECT_EQ(depths, (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    EXPECT_NE(dynamic_cast<TQBgLayer*>(player.arm()->getParent()), nullptr);
    EXPECT_EQ(player.arm()->getParent()->getParent(), running);
    EXPECT_EQ(player.arm()->getParent()->getLocalZOrder(), 0);
    EXPECT_EQ(tool(Scene::kBathBrushTag)->getParent()->getLocalZOrder(), 3);
    EXPECT_EQ(player.picture("common/ui_ad.png")->getParent()->getLocalZOrder(), 6);
    EXPECT_FALSE(host.findByPicture("ui_bg_3.jpg").empty());
}

TEST_F(UnderarmSetUp, TheArmCarriesTheFaceAndTheOverlaysWithOnlyTheLongHairShowing) {
    engine::Sprite* arm = player.arm();
    EXPECT_EQ(arm->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(arm->getPosition(), Vec2(320, 0));
    const float ha = armHeight();
    engine::Sprite* face = armChild("face_body_1.png");
    ASSERT_NE(face, nullptr);
    EXPECT_NEAR(face->getPositionX(), 239.05f, 1e-3);
    // Heights on the arm are given from its top edge, while y grows upwards, hence the subtraction
    // from the arm's height.
    EXPECT_NEAR(face->getPositionY(), ha - 290.22f, 1e-3);
    EXPECT_FLOAT_EQ(face->getScale(), 0.71f);
    EXPECT_FLOAT_EQ(face->getRotation(), -5.99f);

    struct Overlay {
        const char* picture;
        std::size_t nth;
        Vec2 fromTop;
        int opacity;
    };
    // Every overlay exists from the start and is hidden by its opacity; arm_problem_cm.png is the
    // one at 255. A later step can therefore fade an overlay in without having to place it.
    const Overlay overlays[] = {
        {"arm_problem_hz_4.png", 0, Vec2(117, 495), 0},  {"arm_problem_sk.png", 0, Vec2(112, 487), 0},
        {"arm_problem_dmg_4.png", 0, Vec2(117, 495), 0}, {"arm_problem_dm_1.png", 0, Vec2(114, 494), 0},
        {"arm_problem_cm.png", 0, Vec2(113, 490), 255},  {"arm_problem_sz_1.png", 0, Vec2(119, 534), 0},
        {"arm_problem_sz_2.png", 0, Vec2(84, 378), 0},   {"arm_problem_sz_3.png", 0, Vec2(121, 438), 0},
        {"arm_problem_qmj_1.png", 0, Vec2(117, 495), 0}, {"arm_tool_ckt_1.png", 0, Vec2(103, 485), 0},
        {"arm_tool_yg_3.png", 0, Vec2(117, 495), 0},     {"ui_finger.png", 1, Vec2(117, 495), 0},
    };
    for (const Overlay& overlay : overlays) {
        engine::Sprite* sprite = armChild(overlay.picture, overlay.nth);
        ASSERT_NE(sprite, nullptr) << overlay.picture;
        EXPECT_EQ(sprite->getPosition(), Vec2(overlay.fromTop.x, ha - overlay.fromTop.y)) << overlay.picture;
        EXPECT_EQ(sprite->getOpacity(), overlay.opacity) << overlay.picture;
    }
    EXPECT_FLOAT_EQ(armChild("arm_tool_ckt_1.png")->getRotation(), 24.6f);
    // The pull hint waits beside the first wax spot, hidden.
    engine::Sprite* pullHint = armChild("ui_finger.png", 0);
    engine::Sprite* cream = armChild("arm_problem_qmj_1.png");
    // The point (32, 55) is given in the cream's own space. Going through world space into the
    // arm's takes the cream's position and anchor into account, so the hint follows if the cream
    // is moved.
    const Vec2 expected = arm->convertToNodeSpace(cream->convertToWorldSpace(Vec2(52 - 20, 55)));
    EXPECT_NEAR(pullHint->getPositionX(), expected.x, 1e-3);
    EXPECT_NEAR(pullHint->getPositionY(), expected.y, 1e-3);
    EXPECT_EQ(pullHint->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FALSE(pullHint->isVisible());
}

TEST_F(UnderarmSetUp, TheTrayShowsPageOneWithOnlyTheBrushLiveAndPulsing) {
    // The first icon stands on the 640 wide screen. The sixth, at 640 + 96 = 736, waits beyond its
    // right edge until the second page slides in.
    underarmtest::expectNear(icon(0)->getPosition(), Vec2(76.8f, 100));
    underarmtest::expectNear(icon(5)->getPosition(), Vec2(736, 100));
    for (int tag = Scene::kBathBrushTag; tag <= Scene::kPerfumeTag; ++tag) {
        ASSERT_NE(tool(tag), nullptr) << tag;
        // A tool at rest is transparent and its icon is what the player sees; opacity 0 does not
        // stop touches, so the touch flag alone decides which tool answers.
        EXPECT_EQ(tool(tag)->getOpacity(), 0) << tag;
        EXPECT_EQ(tool(tag)->isTouchEnabled(), tag == Scene::kBathBrushTag) << tag;
        EXPECT_EQ(tool(tag)->getDelegate(), scene) << tag;
    }
    EXPECT_EQ(icon(0)->getColor(), engine::Color3B(255, 255, 255));
    for (int i = 1; i < Scene::kToolCount; ++i)
        EXPECT_EQ(icon(i)->getColor(), engine::Color3B(50, 50, 50)) << i;
    // The perfume stands by its own size; the strip's hit box follows its icon.
    const engine::Size perfume = tool(Scene::kPerfumeTag)->getContentSize();
    // 0.88 * 640 is 563.2, so the centre lies half a width to the left of 1203.2 and half a height
    // above 150. A picture of another size would move it.
    underarmtest::expectNear(tool(Scene::kPerfumeTag)->getPosition(),
                             Vec2(640 + 0.88f * 640 - perfume.width / 2, perfume.height / 2 + 150));
    const engine::Size stripIcon = icon(5)->getContentSize();
    // The box is centred on the tool's origin and reaches 0.75 icon widths to either side and one
    // icon height up and down.
    EXPECT_EQ(tool(Scene::kWaxStripTag)->getRect(),
              engine::Rect(-0.75f * stripIcon.width, -stripIcon.height, 1.5f * stripIcon.width,
                           2 * stripIcon.height));

    // By 0.7 s the brush's icon has shrunk to 0.8, while its neighbour has no action at all, so
    // only the current tool's icon draws the eye.
    stepToSceneTime(0.7);
    EXPECT_NEAR(icon(0)->getScale(), 0.8f, 1e-4);
    EXPECT_EQ(icon(1)->getNumberOfRunningActions(), 0u);

    engine::Sprite* badge = player.picture("unlock/gficon.png");
    ASSERT_NE(badge, nullptr);
    // As a child of the band-aid's icon, the badge travels with it when the page slides.
    EXPECT_EQ(badge->getParent(), icon(8));
    EXPECT_EQ(badge->getLocalZOrder(), 4);
    EXPECT_EQ(badge->getPosition(),
              Vec2(icon(8)->getContentSize().width / 2, icon(8)->getContentSize().height / 2));
    engine::Sprite* blade = player.picture("arm_tool_jd_2.png");
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->getParent(), tool(Scene::kScissorsTag));
    EXPECT_EQ(blade->getLocalZOrder(), -1);
    EXPECT_EQ(blade->getOpacity(), 0);
    engine::Sprite* tray = player.picture("ui_zz_2.png");
    // The bar is stretched to the screen's 640 plus a tenth of its own width; a picture 320 wide
    // would get a scale of 2.1.
    EXPECT_FLOAT_EQ(tray->getScaleX(), 640 / tray->getContentSize().width + 0.1f);
}

TEST_F(UnderarmSetUp, TheArrowWaitsHiddenOnTheArmAndTheGiftSitsOnTheLeft) {
    engine::Sprite* arrow = player.picture("ui_jt_0.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), player.arm());
    EXPECT_EQ(arrow->getLocalZOrder(), 100);
    EXPECT_EQ(arrow->getPosition(), Vec2(105, 360));
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2::ZERO);
    EXPECT_FALSE(arrow->isVisible());
    stepToSceneTime(0.5);
    // The fade between 255 and 100 runs from entry even though the arrow is hidden, so showing it
    // later is just a matter of visibility.
    EXPECT_EQ(arrow->getOpacity(), 255);
    stepToSceneTime(1.0);
    EXPECT_EQ(arrow->getOpacity(), 100);

    engine::Sprite* giftPicture = player.picture("common/ui_gift.png");
    ASSERT_NE(giftPicture, nullptr);
    auto* gift = dynamic_cast<engine::MenuItemImage*>(giftPicture->getParent());
    ASSERT_NE(gift, nullptr);
    // The position belongs to the menu around the item, not to the item: 0.6 item widths from the
    // left and 0.83 * 960 = 796.8 up.
    EXPECT_EQ(gift->getParent()->getPosition(), Vec2(0.6f * gift->getContentSize().width, 0.83f * 960));
    // The done button exists and stays hidden.
    engine::Sprite* done = player.picture("ui_done_3.png");
    ASSERT_NE(done, nullptr);
    // The picture is the button's face; what is hidden is the button around it.
    EXPECT_FALSE(done->getParent()->isVisible());
}

// The blink's pause comes from one draw: 2 gives r = 1 and a pause of 3 s.
class UnderarmFace : public UnderarmSetUp {
protected:
    // The draw happens during entry, so a value scripted in the test's body would come too late
    // for the first pause.
    void beforeEntry() override { host.random().scriptValues({2}); }
    engine::Sprite* face() const { return dynamic_cast<engine::Sprite*>(player.arm()->getChildren().at(0)); }
    std::string faceShows() const { return face()->getTextureName(); }
};

TEST_F(UnderarmFace, BlinksEveryThreeAndAHalfSecondsAndASurpriseDrawsANewPause) {
    struct Shown {
        double at;
        const char* picture;
    };
    for (const Shown& shown :
         {Shown{0.0, "face_body_1.png"}, Shown{0.1, "face_body_3.png"}, Shown{0.2, "face_body_4.png"},
          Shown{0.3, "face_body_3.png"}, Shown{0.4, "face_body_1.png"}, Shown{3.45, "face_body_1.png"},
          Shown{3.6, "face_body_3.png"}, Shown{7.05, "face_body_1.png"}, Shown{7.1, "face_body_3.png"}}) {
        stepToSceneTime(shown.at);
        EXPECT_EQ(faceShows(), shown.picture) << shown.at << " s";
    }

    // 8 gives r = 4 and a pause of 2 s after the surprise.
    host.random().scriptValues({8});
    // Taken before the surprise, to show below that one draw is made for the new pause and no
    // more.
    const uint64_t draws = host.random().drawCount();
    scene->PlayJingyaAnimation();
    EXPECT_EQ(underarmtest::playFrames("ouch.mp3"), std::vector<uint64_t>{host.frame()});
    // The surprise is called between frames, so its time is counted from the next one.
    const uint64_t start = host.frame() + 1;
    stepTo(start + underarmtest::framesFor(0.15));
    EXPECT_EQ(faceShows(), "face_body_5.png");
    stepTo(start + underarmtest::framesFor(0.3));
    EXPECT_EQ(faceShows(), "face_body_6.png");
    // The surprise lasts 0.9 s, after which the blinking starts afresh with the newly drawn pause.
    const uint64_t blink = start + underarmtest::framesFor(0.9);
    stepTo(blink);
    EXPECT_EQ(host.random().drawCount(), draws + 1);
    stepTo(blink + underarmtest::framesFor(0.1));
    EXPECT_EQ(faceShows(), "face_body_3.png");
    // The period is now 0.5 + 2 = 2.5 s: at 2.55 the next blink has begun but still shows the
    // first picture, and at 2.6 it shows the second.
    stepTo(blink + underarmtest::framesFor(2.55));
    EXPECT_EQ(faceShows(), "face_body_1.png");
    stepTo(blink + underarmtest::framesFor(2.6));
    EXPECT_EQ(faceShows(), "face_body_3.png");
}

TEST_F(UnderarmSetUp, OnlyTheBrushAnswersADragAndAMissFliesItHomeStillCurrent) {
    KVTouchableSprite* shower = tool(Scene::kShowerTag);
    const Vec2 showerAt = shower->getPosition();
    player.dragAnchorTo(Scene::kShowerTag, player.targetCentre());
    host.step();
    // The shower is not the current tool, so the drag neither moves it nor makes it visible.
    EXPECT_EQ(shower->getPosition(), showerAt);
    EXPECT_EQ(shower->getOpacity(), 0);

    KVTouchableSprite* brush = tool(Scene::kBathBrushTag);
    const Vec2 home = brush->getPosition();
    // Taken while the brush is at home; the later touches are offsets from this point, so the
    // brush moves by the same distance as the finger.
    const Vec2 grab = player.grabPoint(brush);
    host.input().touchBegan(grab);
    host.step();
    EXPECT_TRUE(player.picture("ui_jt_0.png")->isVisible());
    EXPECT_EQ(brush->getOpacity(), 255);
    EXPECT_EQ(icon(0)->getOpacity(), 0);
    // The dragged tool is raised above the others, which rest at 3, and goes back to 3 once it is
    // home.
    EXPECT_EQ(brush->getLocalZOrder(), 100);
    // Far enough from the target to count as a miss, so letting go sends the brush home and
    // finishes no step.
    host.input().touchMoved(grab + Vec2(200, 200));
    host.step();
    host.input().touchEnded(grab + Vec2(200, 200));
    host.step();
    const uint64_t dropped = host.frame();
    EXPECT_FALSE(player.picture("ui_jt_0.png")->isVisible());
    // Touches are off during the flight home, so the brush cannot be grabbed again before it has
    // landed.
    EXPECT_FALSE(brush->isTouchEnabled());

    // The flight takes 0.2 s: one frame earlier the brush is still on its way, and on the last
    // frame it is exactly at home.
    stepTo(dropped + underarmtest::framesFor(0.2) - 1);
    EXPECT_NE(brush->getPosition(), home);
    host.step();
    EXPECT_EQ(brush->getPosition(), home);
    EXPECT_TRUE(player.isCurrent(Scene::kBathBrushTag));
    EXPECT_EQ(brush->getOpacity(), 0);
    EXPECT_EQ(brush->getLocalZOrder(), 3);
    EXPECT_EQ(icon(0)->getOpacity(), 255);
    EXPECT_EQ(icon(0)->getScale(), 1.0f);
    // Another 60 frames show that the icon does not start to pulse again after a miss, although
    // the brush is still current.
    host.step(60);
    EXPECT_EQ(icon(0)->getScale(), 1.0f);
    // -1 means that no step is under way; a miss must leave it so.
    EXPECT_EQ(scene->currentToolIndex, -1);
}

}  // namespace
