/*
 * Draws small scenes through the software renderer and compares pixels of the finished frame with
 * colours worked out by hand. Each test builds its scene inside launchWithScene, then creates a
 * ScreenCapture, then steps the host, so that the step draws the frame the capture is read from.
 * Positions given to pixelAt are in points with y growing upwards, while Image::getPixel counts
 * pixels from the top row down. Colours that come out of tint, opacity or addition are compared
 * with isNear, which leaves room for rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using rendertests::isNear;
using rendertests::kBlack;
using rendertests::kWhite;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

const Color4B kBlue(0, 0, 255, 255);
const Color4B kRed(255, 0, 0, 255);

// ShowAll uses one scale for both axes, the smaller of the two that fit: a 640 × 960 design on a
// 1280 × 720 frame could grow 2 times in width but only 0.75 times in height, so 0.75 is taken.
void setDesignSize(TestHost& host, float width, float height) {
    host.director()->getGLView()->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ShowAll);
}

// Gives the result of blending a colour of this opacity onto the black background. The product is
// formed as an int before the division, so it does not overflow a byte, and the fraction is cut
// off: 200 at opacity 128 is 25600 / 255 = 100. Alpha is 255 because the frame itself stays
// opaque.
Color4B over(Color4B colour, int opacity) {
    auto scaled = [opacity](uint8_t c) { return static_cast<uint8_t>(c * opacity / 255); };
    return Color4B(scaled(colour.r), scaled(colour.g), scaled(colour.b), 255);
}

}  // namespace

TEST(RenderSoftwareRenderer, DrawsARotatedScaledTintedSpriteWhereItsTransformSays) {
    struct Case {
        float x;
        int opacity;
    };
    const Case cases[] = {{200, 255}, {400, 128}};
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([&] {
        setDesignSize(host, 640, 1137.78f);  // 1.125 pixels per point on 720 × 1280
        Scene* scene = Scene::create();
        for (const Case& c : cases) {
            // 40 × 20 points, white above blue; twice the size and turned a quarter clockwise,
            // it stands 40 wide and 80 high, its top (white) to the right.
            Sprite* sprite = Sprite::createWithTexture(rendertests::twoToneTexture(40, 20, kWhite, kBlue));
            sprite->setPosition(Vec2(c.x, 500));
            sprite->setScale(2.0f);
            sprite->setRotation(90.0f);
            sprite->setColor(engine::Color3B(200, 100, 50));
            sprite->setOpacity(static_cast<uint8_t>(c.opacity));
            scene->addChild(sprite);
        }
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    // Each sprite covers 20 points either side of c.x and y from 460 to 540. Without the turn it
    // would be 80 wide and 40 high, so the samples at y 535 and 465 would miss it and those at c.x
    // ± 25 would hit it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        // The tint multiplies channel by channel: white becomes the tint itself, and blue keeps
        // only the tint's blue, 50. At opacity 128 the expected colours are (100, 50, 25) and (0,
        // 0, 25).
        const Color4B tintedWhite = over(Color4B(200, 100, 50, 255), c.opacity);
        const Color4B tintedBlue = over(Color4B(0, 0, 50, 255), c.opacity);
        EXPECT_TRUE(isNear(capture.pixelAt({c.x + 10, 500}), tintedWhite));
        EXPECT_TRUE(isNear(capture.pixelAt({c.x + 10, 535}), tintedWhite));
        EXPECT_TRUE(isNear(capture.pixelAt({c.x - 10, 500}), tintedBlue));
        EXPECT_TRUE(isNear(capture.pixelAt({c.x - 10, 465}), tintedBlue));
        for (Vec2 outside :
             {Vec2(c.x + 25, 500), Vec2(c.x - 25, 500), Vec2(c.x + 10, 545), Vec2(c.x - 10, 455)})
            EXPECT_EQ(capture.pixelAt(outside), kBlack) << outside.x << ", " << outside.y;
    }
}

// The viewport follows from the frame: 720 × 1280 allows scales of 1.125 and 1.333, so 640 × 960
// becomes 720 × 1080 and the 200 rows left over split into bars of 100.
struct ViewportCase {
    Size frame;
    Rect viewportInFramePixels;
};

class RenderShowAll : public ::testing::TestWithParam<ViewportCase> {};

// 640 × 960 shown whole: 1.125 pixels per point on a tall frame, 0.75 on a wide one.
INSTANTIATE_TEST_SUITE_P(Frames, RenderShowAll,
                         ::testing::Values(ViewportCase{{720, 1280}, {0, 100, 720, 1080}},
                                           ViewportCase{{1280, 720}, {400, 0, 480, 720}}));

TEST_P(RenderShowAll, TheWindowFillsTheViewportWithBlackBarsAround) {
    const ViewportCase& c = GetParam();
    TestHost host;
    host.setFrameSize(c.frame);
    ASSERT_TRUE(host.launchWithScene([&] {
        setDesignSize(host, 640, 960);
        Scene* scene = Scene::create();
        scene->addChild(engine::LayerColor::create(kWhite));
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    const engine::Image frame = capture.pixels();
    ASSERT_EQ(frame.getWidth(), static_cast<int>(c.frame.width));
    ASSERT_EQ(frame.getHeight(), static_cast<int>(c.frame.height));
    const int left = static_cast<int>(c.viewportInFramePixels.getMinX());
    const int top = static_cast<int>(c.viewportInFramePixels.getMinY());
    const int right = static_cast<int>(c.viewportInFramePixels.getMaxX());
    const int bottom = static_cast<int>(c.viewportInFramePixels.getMaxY());
    // The maximum edges are exclusive, so right - 1 is the last column inside. Both samples stay
    // one pixel further in, for example (401, 1) and (878, 718) on the wide frame, so that
    // rounding at the edge does not decide the result.
    EXPECT_EQ(frame.getPixel(left + 1, top + 1), kWhite);
    EXPECT_EQ(frame.getPixel(right - 2, bottom - 2), kWhite);
    // Both frames have bars at their corners.
    EXPECT_EQ(frame.getPixel(0, 0), kBlack);
    EXPECT_EQ(frame.getPixel(frame.getWidth() - 1, frame.getHeight() - 1), kBlack);
}

TEST(RenderSoftwareRenderer, ConsecutiveQuadsOfOneTextureGoOutInOneCall) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        engine::Texture2D* red = rendertests::solidTexture(8, 8, kRed);
        engine::Texture2D* blue = rendertests::solidTexture(8, 8, kBlue);
        // Runs of 5 red, 3 blue and 4 red quads.
        for (engine::Texture2D* texture : {red, red, red, red, red, blue, blue, blue, red, red, red, red}) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            // The count is read before the sprite is added, so the centres run 10, 30, 50 and so
            // on: the first blue sprite stands at 110 and the last red one at 230.
            sprite->setPosition(Vec2(20.0f * scene->getChildrenCount() + 10, 100));
            scene->addChild(sprite);
        }
        return scene;
    }));
    ScreenCapture capture;
    host.step();
    // The counter keeps running from frame to frame, so the test takes the difference over one
    // whole frame.
    const uint64_t before = capture.renderer().getGeometryCallCount();

    host.step();

    // A change of texture ends a batch. The second red run cannot join the first, as blue quads
    // come between them in draw order, which makes three calls for twelve quads.
    EXPECT_EQ(capture.renderer().getGeometryCallCount() - before, 3u);
    EXPECT_EQ(capture.pixelAt({10, 100}), kRed);
    EXPECT_EQ(capture.pixelAt({110, 100}), kBlue);
    EXPECT_EQ(capture.pixelAt({230, 100}), kRed);
}

TEST(RenderSoftwareRenderer, TheRectanglePartOutsideTheTextureIsTransparent) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        // The right half of the rectangle lies past the texture's right edge.
        Sprite* sprite =
            Sprite::createWithTexture(rendertests::solidTexture(20, 20, kRed), Rect(10, 0, 20, 20));
        // The sprite covers x 90 to 110. Texture columns 10 to 19 fill it up to x 100, and the
        // rest has no texture behind it.
        sprite->setPosition(Vec2(100, 100));
        scene->addChild(sprite);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    EXPECT_EQ(capture.pixelAt({95, 100}), kRed);
    EXPECT_EQ(capture.pixelAt({105, 100}), kBlack);
}

TEST(RenderSoftwareRenderer, AScreenshotIsAPngOfTheFrameWithItsTopRowFirst) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        Sprite* corner = Sprite::createWithTexture(rendertests::solidTexture(40, 40, kRed));
        corner->setPosition(Vec2(20, 1260));  // the top-left corner of 720 × 1280
        scene->addChild(corner);
        return scene;
    }));
    ScreenCapture capture;
    host.step();
    const std::string path = host.writablePath() + "shot.png";

    ASSERT_TRUE(capture.save(path));

    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(path));
    EXPECT_EQ(shot.getWidth(), 720);
    EXPECT_EQ(shot.getHeight(), 1280);
    // Row 20 from the top is y 1260, the centre of the red sprite. In a file written bottom row
    // first, red would turn up at row 1260 instead.
    EXPECT_EQ(shot.getPixel(20, 20), kRed);
    EXPECT_EQ(shot.getPixel(20, 1260), kBlack);
}

TEST(RenderSoftwareRenderer, AdditiveQuadsAddTheirColourAndNormalBlendingComesBack) {
    // Draws its texture added onto what is there, then hands the renderer back in normal mode.
    struct AdditiveSprite : Sprite {
        // The blend mode stays set on the renderer after a draw, so it has to be put back here;
        // otherwise the sprite drawn next would be added as well.
        void draw(engine::Renderer* renderer, const engine::AffineTransform& world) override {
            renderer->setBlendMode(engine::Renderer::BlendMode::Additive);
            Sprite::draw(renderer, world);
            renderer->setBlendMode(engine::Renderer::BlendMode::Normal);
        }
    };
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        engine::Texture2D* red = rendertests::solidTexture(20, 20, kRed);
        engine::Texture2D* blue = rendertests::solidTexture(20, 20, kBlue);
        auto* added = new AdditiveSprite();
        added->initWithTexture(blue);
        added->autorelease();
        added->setPosition(Vec2(50, 100));
        Sprite* plain = Sprite::createWithTexture(blue);
        plain->setPosition(Vec2(150, 100));
        for (float x : {50.0f, 150.0f}) {
            Sprite* under = Sprite::createWithTexture(red);
            under->setPosition(Vec2(x, 100));
            scene->addChild(under);
        }
        // The additive sprite goes in directly before the plain one, so a mode left behind would
        // show at x 150 as magenta instead of blue.
        scene->addChild(added);
        scene->addChild(plain);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    EXPECT_TRUE(isNear(capture.pixelAt({50, 100}), Color4B(255, 0, 255, 255)));
    EXPECT_TRUE(isNear(capture.pixelAt({150, 100}), kBlue));
}
