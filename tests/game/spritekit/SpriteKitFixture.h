#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "support/TestHost.h"

// Shared by the sprite toolkit's and the framework widgets' tests; header-only.
namespace spritekittest {

// A scene holding one full-window layer, run headless on a 640 x 960 frame with a 640 x 960
// design size and content scale 1, so a picture file of w x h pixels makes a w x h sprite and a
// touch point is a window point. Test pictures are written into a folder on the search path.
class SpriteKitTest : public testing::Test {
protected:
    void SetUp() override {
        pictures = host.folder() + "/pictures/";
        std::filesystem::create_directories(pictures);
        engine::FileUtils::getInstance()->addSearchPath(pictures);
        host.setFrameSize({640, 960});
        ASSERT_TRUE(host.launchWithScene([this] {
            engine::Scene* scene = engine::Scene::create();
            layer = engine::Layer::create();
            scene->addChild(layer);
            return scene;
        }));
        host.step();
    }

    // A plain picture of `width` x `height` points.
    void writePicture(const std::string& name, int width, int height) const {
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, engine::Color4B(40, 160, 90, 255));
        }
        ASSERT_TRUE(picture.saveToPNG(pictures + name));
    }

    static engine::Application& application() { return *engine::Application::getInstance(); }

    testsupport::TestHost host;
    engine::Layer* layer = nullptr;
    std::string pictures;
};

// The centre of a node's content, in window points.
inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The listeners of `type` registered for `node`.
inline std::size_t listenersOf(const engine::Node* node, engine::EventListener::Type type) {
    std::size_t count = 0;
    for (engine::EventListener* listener :
         engine::Director::getInstance()->getEventDispatcher()->getListenersInDispatchOrder(type)) {
        if (listener->getAssociatedNode() == node)
            ++count;
    }
    return count;
}

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

inline void expectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x) << "origin x";
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y) << "origin y";
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width) << "width";
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height) << "height";
}

}  // namespace spritekittest
