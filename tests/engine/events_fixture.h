/*
 * Gives each events test a freshly launched host with one empty running scene, along with nodes
 * that can report their own destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/InputInjector.h"
#include "support/TestHost.h"
#include "support/TouchProbe.h"

namespace eventstest {

using Journal = std::vector<std::string>;

// A plain node that reports its destruction.
class WatchedNode : public engine::Node {
public:
    // `destroyed` may be null; otherwise the bool must outlive the node, whose destructor writes
    // through the pointer. The node comes back autoreleased, so it needs a parent or a retain to
    // outlast the pool.
    static WatchedNode* create(bool* destroyed = nullptr) {
        auto* node = new WatchedNode();
        node->init();
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    ~WatchedNode() override {
        if (destroyed_)
            *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

inline engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// A host running one plain scene from frame 1 on.
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([this] {
            scene = engine::Scene::create();
            return scene;
        }));
        host.step();
        ASSERT_EQ(host.runningScene(), scene);
    }

    // A child of `parent` at local z `z`.
    engine::Node* addNode(engine::Node* parent, int z = 0) {
        engine::Node* node = WatchedNode::create();
        parent->addChild(node, z);
        return node;
    }

    testsupport::TestHost host;
    // Has to stay below `host`: members are initialised in the order they are declared, and this
    // one binds to what host.input() returns.
    testsupport::InputInjector& input = host.input();
    engine::Scene* scene = nullptr;
};

}  // namespace eventstest
