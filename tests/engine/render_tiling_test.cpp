/*
 * Checks how a sprite fills a rectangle larger than its texture, where each axis either repeats
 * the texture or stretches its edge pixels. The first two tests read window pixels on both sides
 * of a seam, using a texture whose four quarters differ in colour, so that a wrong tile or a
 * flipped axis shows. The last one swaps in a RecordingRenderer and counts quads instead, to show
 * that the cost depends on what the window shows and not on the sprite's length.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Rect;
using engine::Scene;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;
using rendertests::RecordingRenderer;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// 20 × 20: red top left, blue top right, green bottom left, white bottom right.
Texture2D* quartersTexture(Texture2D::Wrap wrapS, Texture2D::Wrap wrapT) {
    engine::Image image(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, y < 10 ? (x < 10 ? kRed : kBlue) : (x < 10 ? kGreen : kWhite));
    }
    Texture2D* texture = Texture2D::createWithImage(image, "quarters", 1.0f);
    Texture2D::TexParams params;
    // Nearest takes one texel without mixing, so samples close to a seam keep exact colours and
    // can be compared with EXPECT_EQ.
    params.magFilter = params.minFilter = Texture2D::Filter::Nearest;
    params.wrapS = wrapS;
    params.wrapT = wrapT;
    texture->setTexParameters(params);
    return texture;
}

// The sprite's node origin stands at (100, 100) of the window.
void launchWithSprite(TestHost& host, Texture2D::Wrap wrapS, Texture2D::Wrap wrapT, const Rect& rect) {
    host.setFrameSize(engine::Size(640, 960));
    // A failed ASSERT leaves only this helper, which must return void for that, and the calling
    // test goes on.
    ASSERT_TRUE(host.launchWithScene([=] {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(quartersTexture(wrapS, wrapT), rect);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(100, 100));
        scene->addChild(sprite);
        return scene;
    }));
}

}  // namespace

TEST(RenderTiling, RepeatTilesAcrossTheSeamAndClampStretchesTheEdgeRow) {
    TestHost host;
    launchWithSprite(host, Texture2D::Wrap::Repeat, Texture2D::Wrap::ClampToEdge, Rect(0, 0, 40, 30));
    ScreenCapture capture;
    host.step();

    // The seam between the two tiles is at x 120; the top rows are at y 120 to 130.
    EXPECT_EQ(capture.pixelAt({118, 125}), kBlue);
    // Column 22 wraps to 2 and lies in the left half, while column 18 is still in the right half.
    // With the top at y 130, y 125 is row 5.
    EXPECT_EQ(capture.pixelAt({122, 125}), kRed);
    // Below the texture's bottom edge (y under 110) its last row goes on.
    EXPECT_EQ(capture.pixelAt({118, 105}), kWhite);
    // At y 105 the row is 25, past the last one, so it is held at row 19, in the green and white
    // half.
    EXPECT_EQ(capture.pixelAt({122, 105}), kGreen);
}

TEST(RenderTiling, RepeatDownwardsAndClampToTheRight) {
    TestHost host;
    launchWithSprite(host, Texture2D::Wrap::ClampToEdge, Texture2D::Wrap::Repeat, Rect(0, 0, 30, 40));
    ScreenCapture capture;
    host.step();

    // The seam is at y 120: the first tile's bottom above it, the second tile's top below.
    EXPECT_EQ(capture.pixelAt({105, 122}), kGreen);
    // The top is at y 140, so y 118 is row 22 and wraps to row 2, which is red at column 5.
    EXPECT_EQ(capture.pixelAt({105, 118}), kRed);
    // Right of the texture (x over 120) its last column goes on.
    EXPECT_EQ(capture.pixelAt({125, 122}), kWhite);
    EXPECT_EQ(capture.pixelAt({125, 118}), kBlue);
}

TEST(RenderTiling, AStripThousandsOfWindowsLongDrawsOnlyTheTilesTheWindowShows) {
    TestHost host;
    host.setFrameSize(engine::Size(640, 960));
    Sprite* strips[2] = {};
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        // The long strip is 12,800,000 points, which a float still holds exactly. Drawn in full it
        // would take 20,000 tiles of 640, the short one 2.
        const float lengths[2] = {20000.0f * 640, 2.0f * 640};
        for (int i = 0; i < 2; ++i) {
            engine::Image image(640, 10);
            for (int x = 0; x < 640; ++x) {
                for (int y = 0; y < 10; ++y)
                    image.setPixel(x, y, kRed);
            }
            Texture2D* texture = Texture2D::createWithImage(image, "ground", 1.0f);
            Texture2D::TexParams params;
            params.wrapS = Texture2D::Wrap::Repeat;
            texture->setTexParameters(params);
            strips[i] = Sprite::createWithTexture(texture, Rect(0, 0, lengths[i], 10));
            strips[i]->setAnchorPoint(Vec2(0, 0));
            scene->addChild(strips[i]);
        }
        return scene;
    }));
    host.step();
    RecordingRenderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);

    for (float scroll : {0.0f, -320.0f}) {
        std::size_t quads[2] = {};
        for (int i = 0; i < 2; ++i) {
            // Only one strip is visible at a time, so the recorded quads belong to it alone.
            for (Sprite* strip : strips)
                strip->setVisible(strip == strips[i]);
            strips[i]->setPosition(Vec2(scroll, 100));
            // The recorder keeps adding to its list, so it is emptied before the frame that is
            // counted.
            renderer.quads.clear();
            host.step();
            quads[i] = renderer.quads.size();
        }
        EXPECT_EQ(quads[0], quads[1]) << "scrolled by " << scroll;
        // At scroll 0 the window shows the first tile; at -320 it shows the strip from 320 to 960,
        // which touches two.
        EXPECT_LE(quads[0], 2u);
    }
    // The director holds a plain pointer to a local object, so it is cleared before the renderer
    // goes out of scope. The loop uses EXPECT, not ASSERT, so a failed check cannot skip this
    // line.
    engine::Director::getInstance()->setRenderer(nullptr);
}
