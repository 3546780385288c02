/*
 * Checks the director's mode in which a frame draws only when asked to. Counting the renderer's
 * geometry calls shows whether a frame drew, node positions show that updates went on, and
 * captured pixels show which picture stands. The tests also cover the final frame after end() and
 * render targets filled during a frame that is not shown, which must come out the same as in a
 * drawn one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/MoveBy.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::FramePhase;
using engine::Image;
using engine::RenderTexture;
using engine::Scene;
using engine::Sprite;
using engine::Vec2;
using rendertests::isNear;
using testsupport::ScreenCapture;
using testsupport::TestHost;

// Drawing on request: the frames a host does not show skip only their drawing.
namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

Sprite* square(const Color4B& color, const Vec2& position) {
    Sprite* sprite = Sprite::createWithTexture(rendertests::solidTexture(20, 20, color));
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

TEST(FramesOnRequest, OnlyRequestedFramesDrawWhileEveryOtherPhaseRuns) {
    TestHost host;
    Sprite* mover = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        mover = square(kRed, Vec2(100, 100));
        scene->addChild(mover);
        return scene;
    }));
    ScreenCapture capture;
    // Draws the square once before the mode is switched on, so there is a last picture to be left
    // standing.
    host.step();
    host.director()->setDrawsOnRequestOnly(true);
    const uint64_t drawCalls = capture.renderer().getGeometryCallCount();
    mover->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));

    // 30 frames of 1/60 s are half of the one-second move, so the square should be near x = 130;
    // the check for more than 125 leaves room for a frame or two.
    host.step(30);
    EXPECT_EQ(capture.renderer().getGeometryCallCount(), drawCalls);
    EXPECT_GT(mover->getPositionX(), 125.0f) << "the actions ran";
    EXPECT_TRUE(isNear(capture.pixelAt(Vec2(100, 100)), kRed)) << "the last drawn frame stays";

    host.director()->requestDraw();
    host.step();
    // One more frame brings the square to about x = 131. It is 20 wide and so reaches from about
    // 121 to 141, and x = 95, which it covered at the start, is black again.
    EXPECT_TRUE(isNear(capture.pixelAt(Vec2(131, 100)), kRed));
    EXPECT_TRUE(isNear(capture.pixelAt(Vec2(95, 100)), rendertests::kBlack));

    // A request is used up by the frame it draws.
    const uint64_t afterRequest = capture.renderer().getGeometryCallCount();
    host.step();
    EXPECT_EQ(capture.renderer().getGeometryCallCount(), afterRequest);

    // A frame shown while the animation is stopped shows the frozen scene.
    host.director()->stopAnimation();
    // Set directly, not by an action, so the change does not depend on the stopped animation.
    mover->setPosition(Vec2(300, 300));
    host.director()->requestDraw();
    host.step();
    EXPECT_TRUE(isNear(capture.pixelAt(Vec2(300, 300)), kRed));
}

TEST(FramesOnRequest, TheFrameThatEndsTheDirectorDrawsWhenTheHostSavesTheLastFrame) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        scene->addChild(square(kRed, Vec2(100, 100)));
        return scene;
    }));
    ScreenCapture capture;
    host.director()->setDrawsOnRequestOnly(true);
    host.director()->setDrawsFinalFrame(true);
    // Five frames without a request give an undrawn baseline; otherwise the red found at the end
    // could come from an earlier frame.
    host.step(5);
    EXPECT_FALSE(isNear(capture.pixelAt(Vec2(100, 100)), kRed)) << "nothing drawn yet";

    // Ended by the game, unforeseen by the host.
    host.atFrame(host.frame() + 1, FramePhase::Updates, [&] { host.director()->end(); });
    // end() runs in the update phase of this very frame and no draw was requested, so only the
    // final-frame setting can bring the square to the screen.
    host.step();

    EXPECT_TRUE(host.director()->hasEnded());
    EXPECT_TRUE(isNear(capture.pixelAt(Vec2(100, 100)), kRed));
}

TEST(FramesOnRequest, ARenderTargetCapturedInAnUndrawnFrameMatchesOneCapturedInADrawnFrame) {
    TestHost host;
    Scene* shown = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        shown = Scene::create();
        shown->addChild(square(kRed, Vec2(40, 40)));
        Sprite* turned = square(kBlue, Vec2(70, 50));
        // Rotation and partial opacity bring slanted edges and blending into the picture, where
        // two ways of drawing would be most likely to differ.
        turned->setRotation(30.0f);
        turned->setOpacity(200);
        shown->addChild(turned);
        return shown;
    }));
    ScreenCapture capture;
    host.step();
    // As the game shares a picture: drawn in a frame, saved at its end.
    auto captureInNextFrame = [&](const std::string& name) {
        host.atFrame(host.frame() + 1, FramePhase::Updates, [&, name] {
            RenderTexture* target = RenderTexture::create(120, 100);
            target->begin();
            target->visitNode(shown);
            target->end();
            target->saveToFile(name, nullptr);
        });
        // The callback runs within this step, while the locals it refers to still exist, and the
        // file can be read only afterwards because the save completes at the end of the frame.
        host.step();
        Image saved;
        EXPECT_TRUE(saved.initWithImageFile(host.writablePath() + name)) << name;
        return saved;
    };

    const Image inDrawnFrame = captureInNextFrame("drawn.png");
    host.director()->setDrawsOnRequestOnly(true);
    const Image inUndrawnFrame = captureInNextFrame("undrawn.png");

    ASSERT_EQ(inDrawnFrame.getWidth(), 120);
    // Image rows count from the top: in a target 100 high, the square centred on y = 40 lies
    // around row 60.
    EXPECT_EQ(inDrawnFrame.getPixel(40, 60), kRed);
    // The whole buffers are compared byte for byte, without the slack used for single colours.
    EXPECT_TRUE(inUndrawnFrame.getData() == inDrawnFrame.getData());
}
