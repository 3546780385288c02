/*
 * Checks the size, opacity and blending of plain colour layers, first through their getters and
 * then in captured frames. The drawing tests keep pointers to nodes owned by the running scene,
 * change them after launch and step the host, so each sampled pixel reflects the changed value.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using rendertests::isNear;
using rendertests::kBlack;
using rendertests::kWhite;
using testsupport::ScreenCapture;
using testsupport::TestHost;

TEST(RenderColorLayer, ItsOpacityIsTheAlphaAndItsSizeTheWindowUnlessGiven) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));

    LayerColor* backdrop = LayerColor::create(Color4B(10, 20, 30, 0));
    EXPECT_EQ(backdrop->getOpacity(), 0);
    EXPECT_EQ(backdrop->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(backdrop->getContentSize(), host.director()->getWinSize());
    // With both cascades off, children keep their own opacity and colour whatever the layer's are.
    EXPECT_FALSE(backdrop->isCascadeOpacityEnabled());
    EXPECT_FALSE(backdrop->isCascadeColorEnabled());
    EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 128), 200, 100)->getContentSize(), Size(200, 100));
    // Without arguments the layer is fully transparent, so it shows nothing until its opacity is
    // raised.
    EXPECT_EQ(LayerColor::create()->getOpacity(), 0);
}

TEST(RenderColorLayer, ADimmingBackdropDarkensWhatIsBelowAndLeavesItsChildrenOpaque) {
    TestHost host;
    LayerColor* backdrop = nullptr;
    Sprite* badge = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(kWhite));
        backdrop = LayerColor::create(Color4B(0, 0, 0, 0));
        badge = Sprite::createWithTexture(rendertests::solidTexture(20, 20, kWhite));
        badge->setPosition(Vec2(100, 100));
        backdrop->addChild(badge);
        scene->addChild(backdrop);
        return scene;
    }));
    ScreenCapture capture;

    backdrop->setOpacity(150);
    host.step();

    // If opacity cascaded, the badge would be displayed at 150 and the white at (100, 100) would
    // turn grey.
    EXPECT_EQ(badge->getDisplayedOpacity(), 255);
    // Black at 150 over white leaves 255 × (1 - 150 / 255) = 105 in each channel; isNear allows
    // for rounding.
    EXPECT_TRUE(isNear(capture.pixelAt({300, 300}), Color4B(105, 105, 105, 255)));
    EXPECT_EQ(capture.pixelAt({100, 100}), kWhite);
}

TEST(RenderColorLayer, DrawsItsContentSizeFromItsOrigin) {
    TestHost host;
    LayerColor* bar = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        bar = LayerColor::create(Color4B(255, 0, 0, 255), 200, 20);
        bar->setPosition(Vec2(50, 400));
        scene->addChild(bar);
        return scene;
    }));
    ScreenCapture capture;
    host.step();
    // The bar runs from x = 50 to 250 and from y = 400 to 420, so 240 falls inside it and 260
    // outside.
    EXPECT_EQ(capture.pixelAt({240, 410}), Color4B(255, 0, 0, 255));
    EXPECT_EQ(capture.pixelAt({260, 410}), kBlack);

    // The bar grows to the right only, to x = 350; its left edge stays at 50, which keeps x = 45
    // black.
    bar->setContentSize(Size(300, 20));
    host.step();
    EXPECT_EQ(capture.pixelAt({260, 410}), Color4B(255, 0, 0, 255));
    EXPECT_EQ(capture.pixelAt({45, 410}), kBlack);
}
