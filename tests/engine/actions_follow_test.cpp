/*
 * Checks how a Follow action places a layer so that a followed child sits at the half-screen
 * point, with and without limits from a world rectangle. The fixture builds scene, world and
 * followed node in a 640 x 960 window, which fixes that point at (320, 480). Each test runs the
 * action on the parent and then reads the parent's position.
 */
#include <gtest/gtest.h>

#include "engine/actions/Follow.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::Follow;
using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::Vec2;
using testsupport::TestHost;

namespace {

// Counts its steps, then steps as the base does.
class CountingFollow : public Follow {
public:
    static CountingFollow* create(Node* followed) {
        return engine::createAutoreleasedWith<CountingFollow>(
            [&](CountingFollow& follow) { return follow.initWithTarget(followed, Rect::ZERO); });
    }
    // Replaces the half-screen point after the base set-up has succeeded. (100, 200) differs from
    // the window's own (320, 480), so the result shows that the step really uses this member.
    bool initWithTarget(Node* followed, const Rect& rect) override {
        if (!Follow::initWithTarget(followed, rect))
            return false;
        halfScreenSize_ = Vec2(100, 200);
        return true;
    }
    void step(float dt) override {
        ++steps;
        Follow::step(dt);
    }
    int steps = 0;
};

class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.setFrameSize(engine::Size(640, 960));
        ASSERT_TRUE(host.launchWithScene([this] {
            scene = Scene::create();
            world = Node::create();
            followed = Node::create();
            world->addChild(followed);
            scene->addChild(world);
            return scene;
        }));
        host.step();
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        ASSERT_EQ(window, engine::Size(640, 960));
    }

    TestHost host;
    Scene* scene = nullptr;
    Node* world = nullptr;
    Node* followed = nullptr;
};

}  // namespace

TEST_F(FollowTest, PlacesTheLayerAtTheHalfScreenPointClampedToTheWorld) {
    struct Case {
        Rect world;
        Vec2 followedAt;
        Vec2 expected;
    };
    // The free position is (320, 480) minus the followed position: (1000, 100) gives (-680, 380).
    // With a world, x is held between 640 minus its width and 0, so a width of 20000 allows -19360
    // to 0. At width 500 the limits cross and their mean, 70, is used.
    const Case cases[] = {
        {Rect::ZERO, {1000, 100}, {-680, 380}},               // no clamping
        {Rect(0, 0, 20000, 960), {1000, 100}, {-680, 0}},     // y has no room to move
        {Rect(0, 0, 20000, 960), {100, 100}, {0, 0}},         // held at the left edge
        {Rect(0, 0, 20000, 960), {19900, 100}, {-19360, 0}},  // held at the right edge
        {Rect(0, 0, 500, 2000), {400, 1000}, {70, -520}},     // narrower than the window: the mean
        {Rect(0, 0, 300, 300), {400, 1000}, {7, 9}},          // inside the window: never moved
    };
    for (const Case& c : cases) {
        // The action of the case before would go on moving the layer. The odd start (7, 9) lets
        // the last case tell "not moved" from "moved to zero".
        world->stopAllActions();
        world->setPosition(Vec2(7, 9));
        followed->setPosition(c.followedAt);
        world->runAction(Follow::create(followed, c.world));
        host.step();
        EXPECT_EQ(world->getPosition(), c.expected) << c.world.size.width << " x " << c.world.size.height;
    }
}

TEST_F(FollowTest, ItsStepWorksRightAfterTheRunOnALayerWithNoParent) {
    Node* layer = Node::create();
    Node* hero = Node::create();
    layer->addChild(hero);
    hero->setPosition(Vec2(500, 600));
    Follow* camera = Follow::create(hero, Rect(0, 0, 20000, 2000));

    layer->runAction(camera);
    // The layer is in no scene, so the step is called by hand. A time of 0 is enough, as the place
    // depends on the hero alone: (320 - 500, 480 - 600).
    camera->step(0);

    EXPECT_EQ(layer->getPosition(), Vec2(-180, -120));
}

TEST_F(FollowTest, StepsOncePerPassPausesUnderAPushAndEndsWhenTheFollowedNodeGoes) {
    auto* camera = CountingFollow::create(followed);
    world->runAction(camera);
    followed->setPosition(Vec2(40, 50));
    host.step(3);
    EXPECT_EQ(camera->steps, 3);
    // (100, 200) from CountingFollow minus (40, 50).
    EXPECT_EQ(world->getPosition(), Vec2(60, 150));

    engine::Director::getInstance()->pushScene(Scene::create());
    host.step(3);
    engine::Director::getInstance()->popScene();
    host.step(2);
    EXPECT_EQ(camera->steps, 4);  // held from the push on; back in the frame after the pop
    EXPECT_EQ(world->getNumberOfRunningActions(), 1u);

    // The action has to notice by itself that its node has left. After this only the layer's
    // action count is read, not the camera, which may be released once it has ended.
    followed->removeFromParent();
    host.step();
    EXPECT_EQ(world->getNumberOfRunningActions(), 0u);
}
