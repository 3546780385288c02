/*
 * Checks that the director's notification node is drawn after the running scene when both use the
 * same global Z. A small blue overlay sits over a full-window red layer, and one captured frame is
 * sampled inside and outside the overlay.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/LayerColor.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Scene;
using engine::Vec2;
using testsupport::ScreenCapture;
using testsupport::TestHost;

TEST(RenderDrawOrder, AtEqualGlobalZTheEnteredNotificationSubtreeIsDrawnOverTheScene) {
    const Color4B sceneRed(255, 0, 0, 255);
    const Color4B overlayBlue(0, 0, 255, 255);
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        // The scene's topmost child, over the whole window.
        scene->addChild(LayerColor::create(sceneRed), 100);
        return scene;
    }));
    Node* root = Node::create();
    host.director()->setNotificationNode(root);
    Node* holder = Node::create();
    LayerColor* overlay = LayerColor::create(overlayBlue, 100, 100);
    holder->addChild(overlay);
    // Entered by hand before it is attached; the onExit() at the end of the test balances this
    // call before the holder is removed.
    holder->onEnter();
    root->addChild(holder);
    ScreenCapture capture;

    host.step();

    EXPECT_EQ(capture.pixelAt({50, 50}), overlayBlue);
    // Beyond the overlay's 100 × 100 points the scene still shows.
    EXPECT_EQ(capture.pixelAt({150, 150}), sceneRed);
    holder->onExit();
    root->removeChild(holder);
}
