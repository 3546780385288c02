#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "sceneframework/TQPopLayer.h"
#include "support/TestHost.h"
#include "support/TouchProbe.h"

using engine::Touch;
using testsupport::TestHost;
using testsupport::TouchProbe;
using TQUI::TQPopLayer;

// The modal backdrop swallows every touch while it is visible on the stage, and removes itself
// on the first one unless told not to.
namespace {

// Records each callback with the layer's running state at that moment.
class Watcher : public engine::Ref {
public:
    void entered(engine::Node* node) { calls.push_back({"enter", node, node->isRunning()}); }
    void exited(engine::Node* node) { calls.push_back({"exit", node, node->isRunning()}); }

    struct Call {
        std::string what;
        engine::Node* node;
        bool running;
    };
    std::vector<Call> calls;
};

class PopLayer : public testing::Test {
protected:
    void SetUp() override {
        host.setFrameSize({640, 960});
        ASSERT_TRUE(host.launchWithScene([this] {
            engine::Scene* scene = engine::Scene::create();
            below = engine::Node::create();
            scene->addChild(below);
            return scene;
        }));
        host.step();
        probe = std::make_unique<TouchProbe>(below, "below");
    }
    TQPopLayer* addPopLayer(engine::Node* parent) {
        TQPopLayer* layer = TQPopLayer::create();
        parent->addChild(layer);
        return layer;
    }
    void tap() {
        host.input().tap({320, 480});
        host.step();
    }
    int belowTouched() const {
        std::vector<Touch::Phase> phases = probe->phases();
        return static_cast<int>(std::count(phases.begin(), phases.end(), Touch::Phase::Began));
    }

    TestHost host;
    engine::Node* below = nullptr;
    std::unique_ptr<TouchProbe> probe;
};

TEST_F(PopLayer, WithoutSelfDismissItStaysAndSwallowsEveryTap) {
    TQPopLayer* layer = addPopLayer(host.runningScene());
    layer->setIsSelfDismiss(false);
    for (int i = 0; i < 5; ++i)
        tap();
    EXPECT_EQ(layer->getParent(), host.runningScene());
    EXPECT_EQ(belowTouched(), 0);
}

TEST_F(PopLayer, ByDefaultTheFirstTapRemovesItAndIsStillSwallowed) {
    TQPopLayer* layer = addPopLayer(host.runningScene());
    layer->retain();
    tap();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(belowTouched(), 0);
    tap();
    EXPECT_EQ(belowTouched(), 1);
    layer->release();
}

TEST_F(PopLayer, HiddenOrOffStageItLetsTouchesThrough) {
    const std::vector<std::pair<const char*, std::function<TQPopLayer*()>>> cases = {
        {"hidden",
         [this] {
             TQPopLayer* layer = addPopLayer(host.runningScene());
             layer->setVisible(false);
             return layer;
         }},
        {"under a hidden ancestor",
         [this] {
             engine::Node* holder = engine::Node::create();
             host.runningScene()->addChild(holder);
             holder->setVisible(false);
             return addPopLayer(holder);
         }},
        {"never added", [] { return TQPopLayer::create(); }},
    };
    int expected = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        tap();
        EXPECT_EQ(belowTouched(), ++expected);
    }
}

TEST_F(PopLayer, TheLayersOwnChildrenListFormBlocksNothing) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* afterTheEnd = engine::Node::create();
    TQPopLayer* layer = TQPopLayer::create(first, second, nullptr, afterTheEnd);
    ASSERT_NE(layer, nullptr);
    host.runningScene()->addChild(layer);
    EXPECT_EQ(layer->getChildren(), (std::vector<engine::Node*>{first, second}));
    tap();
    EXPECT_EQ(belowTouched(), 1);
    EXPECT_EQ(layer->getParent(), host.runningScene());
}

TEST_F(PopLayer, EnterAndExitCallTheTargetWithTheLayerAfterItsOwnStep) {
    Watcher watcher;
    TQPopLayer* layer = TQPopLayer::create();
    layer->setTarget(&watcher);
    layer->setOnEnterSelector(node_call_selector(Watcher::entered));
    layer->setOnExitSelector(node_call_selector(Watcher::exited));
    host.runningScene()->addChild(layer);
    layer->removeFromParent();

    ASSERT_EQ(watcher.calls.size(), 2u);
    EXPECT_EQ(watcher.calls[0].what, "enter");
    EXPECT_EQ(watcher.calls[0].node, layer);
    EXPECT_TRUE(watcher.calls[0].running);
    EXPECT_EQ(watcher.calls[1].what, "exit");
    EXPECT_EQ(watcher.calls[1].node, layer);
    EXPECT_FALSE(watcher.calls[1].running);
}

}  // namespace
