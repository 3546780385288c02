/*
 * Hangs one scene inside another and checks that touches, timers, actions and the director's stack
 * treat it as described below. The fixture launches a parent scene, and the tests add overlays to
 * it at z 10. Time moves only through host.step, so results are compared by frame number or by
 * position before and after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "support/TestHost.h"
#include "support/TouchProbe.h"

using engine::Scene;
using testsupport::TestHost;
using testsupport::TouchProbe;

// A scene may hang inside another scene as an ordinary node (an overlay over a running game);
// only the director's stack refuses such a scene.
namespace {

// Notes the frame of every fire in one list shared by its instances, so a single comparison shows
// both when a timer fired and that no other one did.
class Fires : public engine::Node {
public:
    static Fires* create() {
        auto* node = new Fires();
        node->init();
        node->autorelease();
        return node;
    }
    void fire(float) { fired.push_back(engine::Director::getInstance()->getTotalFrames()); }
    static std::vector<uint64_t> fired;
};
std::vector<uint64_t> Fires::fired;

// Launches a fresh parent scene for each test; the launch callback stores it in the fixture, so
// parent is null until SetUp has run.
class SceneAsChild : public testing::Test {
protected:
    void SetUp() override {
        // The list is static and would otherwise carry fires over from an earlier test.
        Fires::fired.clear();
        ASSERT_TRUE(host.launchWithScene([this] {
            parent = Scene::create();
            return parent;
        }));
        host.step();
    }
    engine::Director* director() const { return host.director(); }

    TestHost host;
    Scene* parent = nullptr;
};

// Both probes write to one journal, so a touch that leaked through to the layer at z 3 would show
// up as an extra entry.
TEST_F(SceneAsChild, ASwallowingListenerOfAChildSceneAtZTenTakesTheTapBeforeTheParentsLayer) {
    std::vector<std::string> journal;
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, 3);
    Scene* overlay = Scene::create();
    parent->addChild(overlay, 10);
    TouchProbe back(layer, "layer", &journal);
    TouchProbe front(overlay, "overlay", &journal);

    host.input().tap({320, 480});
    host.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay began", "overlay ended"}));
}

TEST_F(SceneAsChild, AChildScenesOneShotFiresThirtyFramesAfterItsInputPhaseUnlessRemovedFirst) {
    Scene* kept = nullptr;
    Scene* removed = nullptr;
    uint64_t added = 0;
    // The event runs in the input phase of the next step; until then both scene pointers are null.
    director()->queueInputEvent([&] {
        added = director()->getTotalFrames();
        for (Scene** scene : {&kept, &removed}) {
            *scene = Scene::create();
            Fires* timer = Fires::create();
            (*scene)->addChild(timer);
            parent->addChild(*scene, 10);
            // 0.5 s is 30 frames at 60 per second, counted from the frame in which the event ran.
            timer->scheduleOnce(timer_selector(Fires::fire), 0.5f);
        }
    });
    host.step();
    // One frame has passed since scheduling, so this timer is still pending when its scene goes.
    removed->removeFromParentAndCleanup(true);
    host.step(40);
    // The 40 steps run past frame added + 30. A second entry would mean that the removed scene's
    // timer had survived.
    EXPECT_EQ(Fires::fired, std::vector<uint64_t>{added + 30});
    // Emptied, the kept overlay may stay in its parent.
    kept->removeAllChildrenWithCleanup(true);
    host.step();
    EXPECT_EQ(kept->getParent(), parent);
    EXPECT_EQ(host.runningScene(), parent);
}

TEST_F(SceneAsChild, AChildScenesActionsPauseUnderAPushAndResumeAfterThePop) {
    Scene* overlay = Scene::create();
    engine::Node* mover = engine::Node::create();
    overlay->addChild(mover);
    parent->addChild(overlay, 10);
    mover->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
    host.step(10);
    const float before = mover->getPositionX();
    EXPECT_GT(before, 0.0f);

    director()->pushScene(Scene::create());
    host.step(30);
    // Without the pause, 30 more frames would have carried the node about 30 units further.
    EXPECT_FLOAT_EQ(mover->getPositionX(), before);
    director()->popScene();
    host.step(10);
    EXPECT_GT(mover->getPositionX(), before);
}

// Both calls are made before a single step, so the stack check also covers a scene change that
// would only take effect in the next frame.
TEST_F(SceneAsChild, PushingOrReplacingWithAParentedSceneLeavesTheStackAndLogsOnce) {
    Scene* overlay = Scene::create();
    parent->addChild(overlay, 10);
    director()->pushScene(overlay);
    director()->replaceScene(overlay);
    host.step();
    EXPECT_EQ(host.sceneStack(), std::vector<Scene*>{parent});
    EXPECT_EQ(host.runningScene(), parent);
    EXPECT_EQ(overlay->getParent(), parent);
    EXPECT_EQ(host.logs().countLines("engine: pushScene refused a scene that is a child of another node"),
              1u);
    EXPECT_EQ(host.logs().countLines("engine: replaceScene refused a scene that is a child of another node"),
              1u);
}

}  // namespace
