/*
 * Opens the trial scenes in turn within one launch, tries each by touch or tilt, and checks that
 * leaving it frees what it made. A baseline of live objects is taken on an empty scene first, and
 * trial() compares against it after each visit. The last scene ends the director, so it is run by
 * hand at the end. The closing loop looks through the loads that failed during the whole run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "devscenes/HelloWorld.h"
#include "devscenes/HelloWorld2.h"
#include "devscenes/LabelTest.h"
#include "devscenes/SpineTestA.h"
#include "devscenes/SpineTestB.h"
#include "devscenes/SpineTestC.h"
#include "devscenes/SpineTestD.h"
#include "devscenes/SpineTestE.h"
#include "engine/base/Ref.h"
#include "engine/platform/FailedLoads.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeletal/SkeletonNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "game/devscenes/DevScenesTestSupport.h"
#include "support/NodeFinder.h"

using devscenestest::centreOf;
using engine::Vec2;

namespace {

constexpr double kPi = 3.14159265358979;

// A developer trying the trial scenes one after the other, as `salon --scene` opens them.
class TrialScenesPlaythrough : public devscenestest::TrialSceneTest {
protected:
    // Opens the scene, lets `play` try it, then leaves it for an empty scene: one frame later
    // every object of the trial is gone.
    void trial(engine::Scene* (*createScene)(), const std::function<void()>& play) {
        // A null scene ends just this helper. Likewise a fatal failure inside play returns from
        // play alone, so the count on leaving is still checked.
        engine::Scene* scene = createScene();
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
        play();
        EXPECT_EQ(leaveForAnEmptyScene(), baseline_);
    }
    // Has to run before the first trial. It takes the same steps as leaving a trial does, so the
    // empty scene itself counts equally on both sides.
    void settle() { baseline_ = leaveForAnEmptyScene(); }
    // Live objects one frame after the switch, not counting pictures only the cache still holds.
    std::size_t leaveForAnEmptyScene() {
        // The order matters: the step after the switch lets the old scene go, and only then are
        // its pictures held by nothing but the cache. Clearing the cache earlier would leave out
        // those the scene still used.
        host.director()->replaceScene(engine::Scene::create());
        host.step();
        host.director()->getTextureCache()->removeAllTextures();
        host.step();
        return engine::Ref::liveCount();
    }

private:
    std::size_t baseline_ = 0;
};

}  // namespace

TEST_F(TrialScenesPlaythrough, EveryTrialSceneOneAfterTheOther) {
    launchWith([] { return engine::Scene::create(); });
    // The launch's staggered sound preloading is over by then.
    host.step(180);
    settle();

    trial(&HelloWorld::createScene, [&] {
        auto items = testsupport::NodeFinder::allOfType<engine::MenuItemLabel>(host.runningScene());
        ASSERT_EQ(items.size(), 9u);
        const std::string before = host.dumpTree();
        for (int pick : {0, 4, 8})
            host.step(host.input().tap(centreOf(items[static_cast<std::size_t>(pick)])));
        // The first, middle and last items are tapped, and none of them may change the tree.
        EXPECT_EQ(host.dumpTree(), before);
    });

    trial(&HelloWorld2::createScene, [&] {
        host.step(host.input().tap({320, 460}));
        EXPECT_TRUE(host.logs().hasLine("------  Touche Attachment balloon_body"));
        host.step(host.input().drag({64, 50}, {200, 120}, 5));
        EXPECT_EQ(host.findFirst<KVTouchableSprite>()->getPosition(), Vec2(200, 120));
    });

    trial(&LabelTest::createScene, [&] {
        host.input().accelerate(0.1, -0.2, 0.98);
        host.step(2);
        // The log prints six decimals, so the reading -0.2 must appear as -0.200000.
        EXPECT_TRUE(host.logs().hasLine("acc: x = 0.100000, y = -0.200000, z = 0.980000"));
        EXPECT_EQ(host.findFirst<LabelTest>()->timeLabel->getString(),
                  std::to_string(host.wallClock()) + "m");
    });

    trial(&SpineTestA::createScene, [&] {
        host.step(720);
        EXPECT_TRUE(host.logs().hasLine("jumped!"));
        EXPECT_STREQ(skeleton()->getCurrentAnimationName(0), "run");
        for (int tap = 0; tap < 4; ++tap)
            host.step(host.input().tap({320, 700}));
        // Four taps leave the bones drawn with the time scale back at 1.
        EXPECT_TRUE(skeleton()->getDebugBones());
        EXPECT_EQ(skeleton()->getTimeScale(), 1.0f);
    });

    trial(&SpineTestB::createScene, [&] {
        auto strokes = testsupport::NodeFinder::allOfType<engine::MenuItemLabel>(host.runningScene());
        ASSERT_EQ(strokes.size(), 4u);
        const char* names[] = {"swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"};
        for (std::size_t stroke = 0; stroke < strokes.size(); ++stroke) {
            host.step(host.input().tap(centreOf(strokes[stroke])));
            EXPECT_STREQ(skeleton()->getCurrentAnimationName(0), names[stroke]);
            // Lets each stroke play for 60 frames before the next tap, so the switch happens in
            // the middle of a running animation.
            host.step(60);
        }
    });

    trial(&SpineTestD::createScene, [&] {
        auto* slider = host.findFirst<SpineTestD>();
        host.step(host.input().drag({120, 100}, {600, 100}, 8));
        EXPECT_EQ(slider->direction, 1);
        host.step(host.input().drag({520, 100}, {40, 100}, 8));
        EXPECT_EQ(slider->direction, 0);
        // After one drag each way the track must stand at 1.0, with the second drag having turned
        // the direction back to 0.
        EXPECT_NEAR(skeleton()->getTrackTime(0), 1.0, 1e-6);
    });

    trial(&SpineTestE::createScene, [&] {
        host.input().touchBegan({320, 480});
        // Walks once round a circle of radius 150 about (320, 330) in 10 degree steps. The touch
        // began at its top, (320, 330 + 150); the steps run from 100 to 450 degrees, which is the
        // top again.
        for (int step = 1; step <= 36; ++step) {
            const double radians = (90 + 10 * step) * kPi / 180;
            host.step();
            host.input().touchMoved(Vec2(static_cast<float>(320 + 150 * std::cos(radians)),
                                         static_cast<float>(330 + 150 * std::sin(radians))));
        }
        host.input().touchEnded({320, 480});
        host.step(2);
        // A full turn is 2π radians and each radian moves the track by 0.1, so it ends near 0.628.
        EXPECT_NEAR(skeleton()->getTrackTime(0), 2 * kPi * 0.1, 1e-3);
    });

    // Not run through trial(), because its close button ends the director and trial() goes on
    // stepping afterwards. That is also why it comes last.
    engine::Scene* dress = SpineTestC::createScene();
    ASSERT_NE(dress, nullptr);
    host.director()->replaceScene(dress);
    host.step();
    for (int tap = 0; tap < 3; ++tap)
        host.step(host.input().tap({320, 700}));
    // Three taps leave the bones hidden, where four left them drawn in the first skeleton trial.
    EXPECT_FALSE(skeleton()->getDebugBones());
    const engine::Size close = host.findFirst<engine::MenuItemImage>()->getContentSize();
    // The button sits in the lower right corner, so its centre is half its size in from both
    // edges: one of 40 × 40 is tapped at (620, 20).
    host.step(host.input().tap({640 - close.width / 2, close.height / 2}));
    EXPECT_TRUE(host.director()->hasEnded());

    // The sounds the launch preloads are not shipped; every file of the trials is.
    for (const std::string& name : engine::FailedLoads::getInstance().names())
        EXPECT_EQ(name.substr(name.size() - 4), ".mp3") << name;
}
