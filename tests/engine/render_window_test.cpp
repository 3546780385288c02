/*
 * Draws one frame through a windowed renderer and checks that the picture keeps its 720 × 1280
 * size when read back, while the window itself is held to a maximum height and the same aspect
 * ratio.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "engine/base/AffineTransform.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "render_fixtures.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Size;
using testsupport::TestHost;

// SDL's dummy video driver gives a window without a display, so the windowed path runs here too.
TEST(RenderWindow, AWindowDrawsItsFrameOnACanvasOfTheFrameSizeShownScaledToFit) {
    TestHost host;
    // SDL picks its video driver when video starts, so this must come before createWindow.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = engine::SdlRenderer::createWindow("salon", Size(720, 1280));
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->getWindow(), nullptr);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(renderer->getWindow(), &windowWidth, &windowHeight);

    renderer->beginFrame();
    renderer->drawSolidQuad(Size(360, 1280), engine::AffineTransform::IDENTITY, Color4B(255, 0, 0, 255));
    renderer->endFrame();

    const engine::Image frame = renderer->readPixels();
    EXPECT_EQ(frame.getWidth(), 720);
    EXPECT_EQ(frame.getHeight(), 1280);
    // The quad covers x 0 to 359, so x 100 is red and x 600 keeps the black background.
    EXPECT_EQ(frame.getPixel(100, 640), Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame.getPixel(600, 640), rendertests::kBlack);
    EXPECT_LE(windowHeight, 1280);
    EXPECT_NEAR(static_cast<float>(windowWidth) / windowHeight, 720.0f / 1280.0f, 0.01f);
    const engine::Vec2 middle = renderer->windowToFramePixel(windowWidth / 2, windowHeight / 2);
    // Halving whole window pixels and scaling them up loses a little, hence the tolerance of 2.
    EXPECT_NEAR(middle.x, 360, 2);
    EXPECT_NEAR(middle.y, 640, 2);
}
