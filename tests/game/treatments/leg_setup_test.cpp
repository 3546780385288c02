/*
 * Opens the leg scene and compares what it built with fixed numbers. LegSetUp checks the resting
 * layout for two frame sizes before any time is stepped, LegOpening samples the first animations
 * at chosen moments, and LegWithoutPictures takes single pictures away to see how much of the
 * scene still gets built. Missing pictures have to be arranged before the game is launched or the
 * leg opened, since that is when they are loaded. Heights written as Hb or H minus a number are
 * measured from the upper edge, while node positions count from the lower one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "salon/GR_Element.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "sceneframework/TQBgLayer.h"

using engine::Vec2;
using legtest::framesFor;

// The leg scene as it opens: its layers, the customer on the bed, the tray and the top bar,
// the soap's turn, and what it does without the pictures it needs.
namespace {

// The parameter is the frame size passed to openLeg.
class LegSetUp : public legtest::LegSceneTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(LegSetUp, LaysOutTheLayersTheLegAndTheTray) {
    openLeg(GetParam());
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    // The design width is 640 for both frames, so only H may differ between the two runs and the
    // fixed x values below hold for each.
    ASSERT_EQ(W, 640.0f);

    // Layers, in the running scene's child order.
    const std::vector<engine::Node*>& layers = host.runningScene()->getChildren();
    // The background and the eight layers listed below. The loop skips the background by reading
    // layers[i + 1].
    ASSERT_EQ(layers.size(), 9u);
    auto* background = dynamic_cast<TQBgLayer*>(layers[0]);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_FALSE(testsupport::NodeFinder::byPicture(background, "ui_bg_2.jpg").empty());
    const std::vector<std::pair<engine::Node*, int>> expected = {
        {leg, 1},          {leg->bodyLayer, 2},   {leg->toolLayer, 3},   {leg->miniGameLayer, 4},
        {leg->uiLayer, 5}, {leg->spareLayer2, 8}, {leg->spareLayer1, 9}, {leg->shakeLayer, 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layers[i + 1], expected[i].first) << i;
        EXPECT_EQ(layers[i + 1]->getLocalZOrder(), expected[i].second) << i;
    }
    EXPECT_EQ(leg->spareLayer1->getChildrenCount(), 0u);
    EXPECT_EQ(leg->spareLayer2->getChildrenCount(), 0u);
    EXPECT_EQ(leg->shakeLayer->getChildrenCount(), 0u);

    // The customer on the bed.
    engine::Sprite* bed = host.findByPicture("ui_chuang.png").at(0);
    const float Hb = leg->legBody->getContentSize().height;
    // The leg's centre lies left of the screen's centre by a hundredth of the bed's width: a bed
    // 600 wide gives 320 - 6 = 314.
    EXPECT_VEC2_NEAR(legtest::worldCentre(leg->legBody),
                     Vec2(0.5f * W - 0.01f * bed->getContentSize().width, 490), 1e-3f);
    EXPECT_VEC2_NEAR(leg->customerFace->getPosition(), Vec2(233, Hb - 145.11f), 1e-3f);
    EXPECT_FLOAT_EQ(leg->customerFace->getRotation(), -3.43f);
    EXPECT_FLOAT_EQ(leg->customerFace->getScale(), 0.43f);
    const Vec2 hairPoints[] = {{256, 464}, {177, 551}, {294, 507}, {180, 444}, {193, 613}};
    ASSERT_EQ(leg->hairs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* hair = static_cast<GR_Element*>(leg->hairs->getObjectAtIndex(i));
        EXPECT_EQ(hair->getParent(), leg->legBody);
        EXPECT_VEC2_NEAR(hair->getPosition(), Vec2(hairPoints[i].x, Hb - hairPoints[i].y), 1e-3f);
        // The last two hairs are mirrored and shrunk, which anything attached to them inherits.
        EXPECT_FLOAT_EQ(hair->getScaleX(), i > 2 ? -0.8f : 1.0f) << i;
        EXPECT_FLOAT_EQ(hair->getScaleY(), i > 2 ? 0.8f : 1.0f) << i;
    }
    // These exist from the start and are merely transparent, so later steps and hints can already
    // use their positions. The casts give the list a single element type.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(leg->creamPatch1), static_cast<engine::Node*>(leg->creamPatch2),
          static_cast<engine::Node*>(leg->redMark1), static_cast<engine::Node*>(leg->redMark2)})
        EXPECT_EQ(hidden->getOpacity(), 0);

    // The tray: homes, pages and states.
    const Vec2 homes[] = {{76.8f, 100},  {192, 120}, {409.6f, 80}, {544, 80},  {51.2f, 140},
                          {243.2f, 100}, {384, 191}, {544, 220},   {192, 160}, {448, 180}};
    for (int step = 0; step < GR_LegScene::kToolCount; ++step) {
        KVTouchableSprite* t = tool(step);
        ASSERT_NE(t, nullptr) << step;
        EXPECT_VEC2_NEAR(home(step), homes[step], 1e-4f);
        // The first four tools start at home. The others wait at x 960, past the right edge of the
        // 640 wide screen, but already at their home height, so a level move is enough to bring
        // them in.
        EXPECT_VEC2_NEAR(t->getPosition(), step < 4 ? homes[step] : Vec2(960, homes[step].y), 1e-4f);
        // Only the tool whose turn it is takes touches, and the scene opens with step 0.
        EXPECT_EQ(t->isTouchEnabled(), step == 0) << step;
        // Steps 0, 5 and 7 start fully transparent and untinted, while the others are opaque and
        // carry the waiting tint.
        const bool transparent = step == 0 || step == 5 || step == 7;
        EXPECT_EQ(t->getOpacity(), transparent ? 0 : 255) << step;
        EXPECT_EQ(t->getColor(), transparent ? engine::Color3B::WHITE : legtest::kTint) << step;
    }
    for (engine::Sprite* icon : {leg->waxTrayIcon, leg->maskTrayIcon}) {
        EXPECT_VEC2_NEAR(icon->getPosition(), Vec2(960, 100), 1e-4f);
        EXPECT_EQ(icon->getColor(), legtest::kTint);
    }
    ASSERT_EQ(leg->lotionTool->getChildrenCount(), 1u);
    engine::Node* badge = leg->lotionTool->getChildren().front();
    const engine::Size& lotion = leg->lotionTool->getContentSize();
    EXPECT_EQ(badge->getTag(), 2050);
    EXPECT_VEC2_NEAR(badge->getPosition(), Vec2(0.8f * lotion.width, 0.3f * lotion.height), 1e-4f);
    // The touch area is twice as wide as the picture, with half a width added on each side: a
    // strip 100 wide takes touches from -50 to 150.
    EXPECT_EQ(leg->waxStripTool->getRect(), engine::Rect(-0.5f * leg->waxStripTool->getContentSize().width, 0,
                                                         2 * leg->waxStripTool->getContentSize().width,
                                                         leg->waxStripTool->getContentSize().height));

    // The top: ad strip, gift and the hidden done item.
    const float adHeight = leg->adStrip->getContentSize().height;
    EXPECT_EQ(leg->adStrip->getAnchorPoint(), Vec2(0, 1));
    EXPECT_VEC2_NEAR(leg->adStrip->getPosition(), Vec2(0, H), 1e-3f);
    // Stretched only sideways to fill the screen: a strip 320 wide gets a scale of 2 across.
    EXPECT_FLOAT_EQ(leg->adStrip->getScaleX(), W / leg->adStrip->getContentSize().width);
    // The position is read from the gift's parent. Half the gift's width as x puts its left side
    // on the screen's edge.
    EXPECT_VEC2_NEAR(leg->miniGameButton->getParent()->getPosition(),
                     Vec2(0.5f * leg->miniGameButton->getContentSize().width, H - 2 * adHeight), 1e-3f);
    const engine::Size& done = leg->doneItem->getContentSize();
    EXPECT_FALSE(leg->doneItem->isVisible());
    // Flush with the right edge and 20 below the ad strip. For an item of 100 by 60, a strip 90
    // high and H = 960, this gives (590, 820).
    EXPECT_VEC2_NEAR(leg->doneItem->getPosition(),
                     Vec2(W - 0.5f * done.width, H - adHeight - 0.5f * done.height - 20), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Frames, LegSetUp, testing::Values(engine::Size(640, 960), engine::Size(720, 1280)),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             // The casts drop the decimals that std::to_string would print for a
                             // float, as the point is not allowed in a test name. The result reads
                             // 640x960.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

class LegOpening : public legtest::LegSceneTest {};

TEST_F(LegOpening, TheSoapsTurnPulsesItsTrayIconAndBlinksTwoArrows) {
    openLeg();
    // Read before any frame is stepped, so the arrows are part of the opening itself and not of a
    // later timer.
    std::vector<GR_PromptSp*> arrows = legtest::hintsUnder(leg->legBody);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0], leg->prompt1);
    EXPECT_EQ(arrows[1], leg->prompt2);
    const Vec2 spots[] = {{186, 306}, {284, 298}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(arrows[i]->getTextureName(), "common/ui_jt.png");
        EXPECT_EQ(arrows[i]->getTag(), 2040 + i);
        EXPECT_EQ(arrows[i]->getLocalZOrder(), 30);
        EXPECT_EQ(arrows[i]->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(arrows[i]->getScale(), 1.0f);
        EXPECT_VEC2_NEAR(arrows[i]->getPosition(), spots[i], 1e-4f);
    }
    ASSERT_EQ(legtest::bursts(leg->soapTrayIcon).size(), 1u);
    engine::ParticleSystem* burst = legtest::bursts(leg->soapTrayIcon).front();
    EXPECT_EQ(burst->getLocalZOrder(), 11);
    const engine::Size& icon = leg->soapTrayIcon->getContentSize();
    EXPECT_VEC2_NEAR(burst->getPosition(), Vec2(icon.width / 2, icon.height / 2), 1e-4f);

    stepToActionTime(0.1);
    // Sampled at 0.1, 0.3 and 0.5 s, the arrow is down, up and down again, so it repeats every 0.4
    // s. It moves although the done item is still hidden.
    EXPECT_FLOAT_EQ(leg->doneArrow->getPositionY(), -15.0f);
    stepToActionTime(0.3);
    EXPECT_FLOAT_EQ(leg->doneArrow->getPositionY(), 0.0f);
    stepToActionTime(0.4);
    // The arrows are still opaque at 0.4 s, gone at 0.9 s and back at 1.3 s. The icon's pulse runs
    // on its own timing, so the samples of the two are interleaved.
    EXPECT_EQ(leg->prompt1->getOpacity(), 255);
    EXPECT_FLOAT_EQ(leg->soapTrayIcon->getScale(), 1.0f);
    stepToActionTime(0.5);
    EXPECT_FLOAT_EQ(leg->doneArrow->getPositionY(), -15.0f);
    stepToActionTime(0.9);
    EXPECT_EQ(leg->prompt1->getOpacity(), 0);
    EXPECT_EQ(leg->prompt2->getOpacity(), 0);
    stepToActionTime(1.0);
    EXPECT_FLOAT_EQ(leg->soapTrayIcon->getScale(), 1.0f);
    stepToActionTime(1.3);
    EXPECT_EQ(leg->prompt1->getOpacity(), 255);
    stepToActionTime(1.4);
    EXPECT_FLOAT_EQ(leg->soapTrayIcon->getScale(), 0.9f);
    host.step(framesFor(1.0));
    EXPECT_TRUE(legtest::bursts(leg->soapTrayIcon).empty()) << "the burst removes itself once done";
}

TEST_F(LegOpening, TheIconReachesItsSmallestScaleWhenItsFirstPulseEnds) {
    openLeg();
    // The first pulse takes 0.7 s, which is 42 frames. As an action's first frame counts as time
    // zero, the smallest scale is reached at entered + 43, and one frame earlier the icon is still
    // slightly larger.
    stepToFrame(entered + 42);
    EXPECT_GT(leg->soapTrayIcon->getScale(), 0.9f);
    host.step();
    EXPECT_FLOAT_EQ(leg->soapTrayIcon->getScale(), 0.9f);
}

class LegWithoutPictures : public legtest::LegSceneTest {};

TEST_F(LegWithoutPictures, WithoutTheLegTheSceneIsNotBuiltAndTheIntroStays) {
    useAssetsWithout({"leg_body.png"});
    launchGame();
    // Without the leg's picture scene() gives null instead of a half-built scene, so callers must
    // check the result before they run it.
    EXPECT_EQ(GR_LegScene::scene(), nullptr);
    EXPECT_TRUE(host.logs().hasLineContaining("\"leg_body.png\""));
    EXPECT_TRUE(host.logs().hasLine("GR_LegScene: the leg treatment could not be built"));

    // The same failure met through the game's own path: the intro's start button is tapped, and a
    // second later the intro must still be there because there was no scene to switch to.
    host.director()->replaceScene(GR_SelectLevelTipLayer::scene(1));
    host.step();
    engine::Sprite* start = host.findByPicture("ui_tsjm_button_3.png").at(0);
    tap(legtest::worldCentre(start));
    host.step(framesFor(1.0));
    EXPECT_NE(host.findFirst<GR_SelectLevelTipLayer>(), nullptr);
    EXPECT_EQ(host.findFirst<GR_LegScene>(), nullptr);
}

TEST_F(LegWithoutPictures, WithoutTheHairPictureTheLegHasNoHairsAndTheTweezersNoHints) {
    useAssetsWithout({"leg_problem_ctm.png"});
    openLeg();
    // The array itself exists and is empty, so code that walks the hairs needs no special case.
    EXPECT_EQ(leg->hairs->count(), 0);
    // A single line, although five hairs would have used the picture.
    EXPECT_EQ(host.logs().linesContaining("\"leg_problem_ctm.png\" cannot be loaded").size(), 1u);
    const std::size_t before = legtest::hintsUnder(host.runningScene()).size();
    leg->showPrompt(leg->tweezersTool);
    // Compared with the count before the call, because the soap's arrows from the opening are
    // still on the leg.
    EXPECT_EQ(legtest::hintsUnder(host.runningScene()).size(), before);
    EXPECT_EQ(leg->promptArray->count(), 0);
}

TEST_F(LegWithoutPictures, WithoutTheTipsBoardTheLockStaysAndWithoutTheBurstThePulseRunsAlone) {
    useAssetsWithout({"unlock/xiaobanzi1.png"});
    openLeg();
    EXPECT_TRUE(legtest::bursts(leg->soapTrayIcon).empty()) << "this asset folder has no particle files";
    // The pulse does not depend on the burst, so it runs although no particles were created.
    EXPECT_GT(leg->soapTrayIcon->getNumberOfRunningActions(), 0u);
    leg->unlockFuncCallBack();
    host.step();
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_TRUE(host.logs().hasLine("GR_LegScene: the lotion's lock tip could not be built"));
    // The badge is the visible part of the lock, and failing to build the tip must not remove it.
    EXPECT_NE(leg->lotionTool->getChildByTag(2050), nullptr);
}

}  // namespace
