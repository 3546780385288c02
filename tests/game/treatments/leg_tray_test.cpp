/*
 * Checks the leg treatment's tray by calling the scene's own methods and then stepping the host to
 * exact frames: first the page slides, then the hand-over from each finished tool to the next, and
 * last the ending. A hand-over reads the toolFinished flags, so the tests set up that state before
 * calling afterToolMoveToTarget. The lotion's hand-over starts the celebration, which leads to the
 * stored pass and the result scene. That last test also has a short branch for a relaunched
 * process, where the pass must still be known.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/ui/Layer.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "salon/UI_CheerfulBalloon.h"

using engine::Vec2;
using legtest::framesFor;

// The tray's pages, the hand-over from tool to tool and the end of the treatment.
namespace {

// Counted from the frame whose input phase starts the slide: at +17 the new page's first tool
// still refuses touches, at +18 it is current and the pictures have arrived.
constexpr int kSlideFrames = 18;
// Counted from the frame of the lotion's hand-over: at +101 the pass is not stored yet, at +102 it
// is.
constexpr int kCelebrationFrames = 102;

class LegTray : public legtest::LegSceneTest {
protected:
    // Calls `page`'s slide in the input phase of the next frame; returns that frame.
    uint64_t slideInNextFrame(int page) {
        // Running the call inside a known frame's input phase gives the callers an exact frame to
        // count the slide from.
        const uint64_t f = host.frame() + 1;
        host.atFrame(f, engine::FramePhase::Input, [this, page] { leg->moveInPageTool(page); });
        host.step();
        return f;
    }
};

TEST_F(LegTray, PageTwoSlidesInAndItsFirstToolBecomesCurrent) {
    openLeg();
    const Vec2 barAt = leg->trayBar->getPosition();
    leg->HomeChangePrompt(1, nullptr);  // as the soap's step leaves them
    const uint64_t f = slideInNextFrame(2);
    stepToFrame(f + kSlideFrames - 1);
    EXPECT_FALSE(leg->creamTool->isTouchEnabled());
    host.step();
    // Steps 0 to 3 all end at x = -960, whatever their home x was, and keep their own y.
    for (int step = 0; step < 4; ++step)
        EXPECT_VEC2_NEAR(tool(step)->getPosition(), Vec2(-960, home(step).y), 1e-3f);
    EXPECT_VEC2_NEAR(leg->soapTrayIcon->getPosition(), Vec2(-960, home(0).y), 1e-3f);
    for (int step = 5; step < 8; ++step)
        EXPECT_VEC2_NEAR(tool(step)->getPosition(), home(step), 1e-3f);
    EXPECT_VEC2_NEAR(leg->waxTrayIcon->getPosition(), home(5), 1e-3f);
    EXPECT_VEC2_NEAR(leg->maskTrayIcon->getPosition(), Vec2(544, 100), 1e-3f);
    EXPECT_VEC2_NEAR(leg->creamTool->getPosition(), home(4), 1e-3f);
    EXPECT_EQ(leg->trayBar->getPosition(), barAt);

    expectCurrent(leg->creamTool);
    ASSERT_EQ(legtest::bursts(leg->creamTool).size(), 1u);
    ASSERT_NE(leg->prompt1, nullptr);
    ASSERT_NE(leg->prompt2, nullptr);
    EXPECT_VEC2_NEAR(leg->prompt1->getPosition(),
                     legtest::carried(leg->creamPatch1, Vec2(44, 168), leg->legBody), 1e-3f);
    EXPECT_VEC2_NEAR(leg->prompt2->getPosition(),
                     legtest::carried(leg->creamPatch2, Vec2(50, 168), leg->legBody), 1e-3f);
    expectPulsing(leg->creamTool, 0.9f);
}

class LegLastPage : public legtest::LegSceneTest, public testing::WithParamInterface<int> {};

TEST_P(LegLastPage, AnyOtherPageIsPageThreeWithTheSecondShowerCurrentAndTheLotionTinted) {
    openLeg();
    leg->moveInPageTool(2);
    // The slide is called between frames, so it begins in the next one: 1 + 18 steps reach its
    // end.
    host.step(kSlideFrames + 1);
    leg->moveInPageTool(GetParam());
    host.step(kSlideFrames + 1);
    for (int step = 4; step < 8; ++step)
        EXPECT_VEC2_NEAR(tool(step)->getPosition(), Vec2(-960, home(step).y), 1e-3f);
    EXPECT_VEC2_NEAR(leg->waxTrayIcon->getPosition(), Vec2(-960, home(5).y), 1e-3f);
    EXPECT_VEC2_NEAR(leg->maskTrayIcon->getPosition(), Vec2(-960, home(7).y), 1e-3f);
    EXPECT_VEC2_NEAR(leg->secondShowerTool->getPosition(), home(8), 1e-3f);
    EXPECT_VEC2_NEAR(leg->lotionTool->getPosition(), home(9), 1e-3f);
    expectCurrent(leg->secondShowerTool);
    EXPECT_EQ(leg->lotionTool->getColor(), legtest::kTint);
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled());
}

// 5 stands for a number past the third page; it has to end in the same state as 3.
INSTANTIATE_TEST_SUITE_P(Pages, LegLastPage, testing::Values(3, 5));

class LegHandOver : public legtest::LegSceneTest, public testing::WithParamInterface<int> {};

TEST_P(LegHandOver, OnlyAFinishedStepHandsOverToTheNextTool) {
    openLeg();
    const int step = GetParam();
    KVTouchableSprite* current = tool(step);
    KVTouchableSprite* next = tool(step + 1);
    // Switched on by hand, so that the call for the unfinished step has something it could change.
    current->setTouchEnabled(true);
    leg->afterToolMoveToTarget(current);
    EXPECT_TRUE(current->isTouchEnabled()) << "an unfinished step hands nothing over";
    EXPECT_FALSE(next->isTouchEnabled());

    handOver(step);
    EXPECT_FALSE(current->isTouchEnabled());
    EXPECT_EQ(next->getColor(), engine::Color3B::WHITE);
    // The lotion is turned white like any next tool but stays closed to touches, so the step
    // before it expects the opposite of the others.
    const bool locked = step + 1 == GR_LegScene::kLotionStep;
    EXPECT_EQ(next->isTouchEnabled(), !locked);
    engine::Node* pulsing = next;
    // The wax strip and the mask are shown on the tray by separate icons, so the burst and the
    // pulse are looked for there and not on the tool.
    if (next == leg->waxStripTool)
        pulsing = leg->waxTrayIcon;
    if (next == leg->maskTool)
        pulsing = leg->maskTrayIcon;
    EXPECT_EQ(static_cast<engine::Sprite*>(pulsing)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(legtest::bursts(pulsing).size(), 1u);
    expectPulsing(pulsing, next == leg->showerTool ? 0.7f : 0.9f);
    EXPECT_EQ(host.findFirst<UI_CheerfulBalloon>(), nullptr);
}

// Range leaves out its end, so the last step tested is kToolCount - 2 and tool(step + 1) still
// exists.
INSTANTIATE_TEST_SUITE_P(Steps, LegHandOver, testing::Range(0, GR_LegScene::kToolCount - 1));

class LegEnd : public legtest::LegSceneTest {};

TEST_F(LegEnd, TheLotionsHandOverCelebratesStoresThePassAndShowsTheResult) {
    // In a relaunched process the test just starts the game and asks for the pass, which can then
    // come only from what the first run stored.
    if (!testsupport::TestHost::relaunchStep().empty()) {
        launchGame();
        EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelFirst(1));
        return;
    }
    openLeg();
    leg->lotionTool->setTouchEnabled(true);
    const Vec2 legOnScreen = legtest::worldCentre(leg->legBody);
    engine::Sprite* face = leg->customerFace;
    // The leg scene is gone by the time the face is read again below; the extra reference keeps
    // the sprite valid until the matching release.
    face->retain();
    leg->toolFinished[GR_LegScene::kLotionStep] = true;
    const uint64_t f = host.frame() + 1;
    host.atFrame(f, engine::FramePhase::Input, [this] { leg->afterToolMoveToTarget(leg->lotionTool); });
    host.step();
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled());
    std::vector<UI_CheerfulBalloon*> celebrations = host.findAll<UI_CheerfulBalloon>();
    ASSERT_EQ(celebrations.size(), 1u);
    EXPECT_EQ(celebrations[0]->getParent(), leg->uiLayer);
    EXPECT_EQ(celebrations[0]->getLocalZOrder(), 160);
    EXPECT_EQ(legtest::effectsPlayed("cheer.mp3"), 1u);
    for (int step = 1; step < GR_LegScene::kLotionStep; ++step)
        EXPECT_FALSE(tool(step)->isTouchEnabled()) << "no tool becomes current: " << step;

    stepToFrame(f + kCelebrationFrames - 1);
    EXPECT_FALSE(host.store()->getBoolForKey("LEVEL_1_PASSED_1", false));
    host.step();
    // Reading the file again proves that the pass was written out and not merely held in memory.
    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey("LEVEL_1_PASSED_1", false));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 1);

    ASSERT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    EXPECT_EQ(host.findFirst<GR_LegScene>(), nullptr);
    EXPECT_FALSE(host.findByPicture("ui_bg_2.jpg").empty());
    ASSERT_EQ(host.findByPicture("leg_body.png").size(), 1u);
    // The leg must not jump when the scenes change, so its centre on the screen is compared with
    // the one taken before the hand-over.
    EXPECT_VEC2_NEAR(legtest::worldCentre(host.findByPicture("leg_body.png").front()), legOnScreen, 1e-3f);
    const std::string shown = face->getTextureName();
    host.step(framesFor(6.0));
    EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(face->getTextureName(), shown) << "no blink on the result scene";
    face->release();

    legtest::doneOpensStageTwo(host);
    // Has to come last, since the second process depends on the pass being on disk; 0 means that
    // its own checks held.
    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

}  // namespace
