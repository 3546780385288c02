/*
 * Pins down how the host drives the engine's main loop: how frames are counted, when scenes,
 * updates, hooks and lifecycle events take their turn, and what the wall clock does meanwhile.
 * Tests launch a scene or an application, which is frame 0, and then advance by explicit steps.
 * Hooks and callbacks record the frame and phase they ran in, and the recorded places are compared
 * after the steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::FramePhase;
using testsupport::TestHost;

namespace {

// Records the dt of every update it gets.
class DtRecorder : public engine::Node {
public:
    static DtRecorder* create() {
        auto* node = new DtRecorder();
        node->init();
        node->autorelease();
        return node;
    }
    void update(float dt) override { dts.push_back(dt); }
    std::vector<float> dts;
};

struct PhaseSeen {
    uint64_t frame;
    FramePhase phase;
    // EXPECT_EQ needs this, both for single values and for vectors of them.
    bool operator==(const PhaseSeen& other) const { return frame == other.frame && phase == other.phase; }
};

// Names a place in the loop, not a time: it has to be called from inside a hook or callback to
// give the phase that is under way.
PhaseSeen now() {
    auto* director = engine::Director::getInstance();
    return {director->getTotalFrames(), director->getCurrentPhase()};
}

// Notes where each lifecycle callback ran.
class LifecycleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        // Launching only hands the scene over; it runs from the first frame's switch point on.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { calls.emplace_back("background", now()); }
    void applicationWillEnterForeground() override { calls.emplace_back("foreground", now()); }
    std::vector<std::pair<std::string, PhaseSeen>> calls;
};

}  // namespace

TEST(HostStepping, LaunchIsFrameZeroAndEveryStepIsOneSixtiethOfASecond) {
    TestHost host;
    DtRecorder* recorder = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        auto* scene = engine::Scene::create();
        recorder = DtRecorder::create();
        scene->addChild(recorder);
        // Without this the node gets no update calls and the list stays empty.
        recorder->scheduleUpdate();
        return scene;
    }));
    EXPECT_EQ(host.frame(), 0u);
    EXPECT_EQ(host.runningScene(), nullptr);

    host.step();
    EXPECT_EQ(host.frame(), 1u);
    ASSERT_NE(host.runningScene(), nullptr);

    // 1 + 9 steps make frame 10, and the nine updates are those of frames 2 to 10.
    host.step(9);
    EXPECT_EQ(host.frame(), 10u);
    // The first scene enters at frame 1's switch point, so its updates start in frame 2.
    EXPECT_EQ(recorder->dts, std::vector<float>(9, static_cast<float>(1.0 / 60.0)));
}

TEST(HostStepping, StepUntilStopsWhenTheConditionHoldsOrAtTheLimit) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));

    // The condition is tested before any step, so one that holds already costs no frame.
    EXPECT_TRUE(host.stepUntil([&] { return host.frame() == 0; }, 5));
    EXPECT_EQ(host.frame(), 0u);

    EXPECT_TRUE(host.stepUntil([&] { return host.frame() == 12; }, 20));
    EXPECT_EQ(host.frame(), 12u);

    // From 12 to 17 takes exactly the five allowed steps, so the condition is tested once more
    // after the last of them.
    EXPECT_TRUE(host.stepUntil([&] { return host.frame() == 17; }, 5));
    EXPECT_EQ(host.frame(), 17u);

    EXPECT_FALSE(host.stepUntil([] { return false; }, 5));
    // 17 plus the full limit of 5: a condition that stays false uses up all steps.
    EXPECT_EQ(host.frame(), 22u);
}

TEST(HostStepping, PhaseHooksRunOnceJustBeforeTheirPhase) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    std::vector<PhaseSeen> seen;
    auto note = [&] { seen.push_back(now()); };
    // Registered ahead of the input hook, but the phase decides when a hook runs, not the order of
    // registration.
    host.atFrame(3, FramePhase::SceneSwitch, note);
    host.atFrame(3, FramePhase::Input, note);
    host.atFrame(3, FramePhase::Timers, [&] {
        note();
        // A hook may add another for a later phase of the frame that is already running.
        host.atFrame(3, FramePhase::Draw, note);
    });
    host.atFrame(5, FramePhase::Drain, note);

    // Runs past frame 5, so a hook that fired again in a later frame would add an entry to the
    // list.
    host.step(6);

    EXPECT_EQ(seen, (std::vector<PhaseSeen>{{3, FramePhase::Input},
                                            {3, FramePhase::Timers},
                                            {3, FramePhase::SceneSwitch},
                                            {3, FramePhase::Draw},
                                            {5, FramePhase::Drain}}));
}

TEST(HostStepping, TheFirstSceneAppearsAtFrameOnesSwitchPoint) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    engine::Scene* atSwitch = nullptr;
    engine::Scene* atDraw = nullptr;
    // Hooks run before their phase does its work, so this one still sees no scene, while the draw
    // hook sees the new one.
    host.atFrame(1, FramePhase::SceneSwitch, [&] { atSwitch = host.runningScene(); });
    host.atFrame(1, FramePhase::Draw, [&] { atDraw = host.runningScene(); });

    host.step();

    EXPECT_EQ(atSwitch, nullptr);
    EXPECT_NE(atDraw, nullptr);
}

TEST(HostStepping, LifecycleEventsReachTheApplicationInTheNextInputPhase) {
    TestHost host;
    LifecycleApp app;
    ASSERT_TRUE(host.launch(app));
    // Puts the loop at frame 2, which makes frame 3 the next one to deliver events.
    host.step(2);

    host.enterBackground();
    host.enterForeground();
    // The calls above only queue the events; the application hears of them in the step that
    // follows, in the order they were raised.
    EXPECT_TRUE(app.calls.empty());
    host.step();

    ASSERT_EQ(app.calls.size(), 2u);
    EXPECT_EQ(app.calls[0].first, "background");
    EXPECT_EQ(app.calls[1].first, "foreground");
    EXPECT_EQ(app.calls[0].second, (PhaseSeen{3, FramePhase::Input}));
    EXPECT_EQ(app.calls[1].second, (PhaseSeen{3, FramePhase::Input}));
}

TEST(HostStepping, TheViewHasTheChosenFrameSizeFromLaunch) {
    TestHost host;
    // Has to come before the launch, since the size is read while the scene is being built.
    host.setFrameSize(engine::Size(1080, 2160));
    engine::Size seenAtLaunch;
    ASSERT_TRUE(host.launchWithScene([&] {
        seenAtLaunch = engine::Director::getInstance()->getGLView()->getFrameSize();
        return engine::Scene::create();
    }));

    EXPECT_EQ(seenAtLaunch, engine::Size(1080, 2160));
    EXPECT_EQ(engine::GLView::getDefaultFrameSize(), engine::Size(1080, 2160));
    EXPECT_EQ(host.director()->getRenderer(), nullptr);
}

TEST(HostStepping, TheWallClockMovesOnlyWhenTold) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    EXPECT_EQ(engine::WallClock::now(), TestHost::DEFAULT_WALL_CLOCK);

    // 600 steps are ten seconds of game time, and the wall clock doesn't follow them.
    host.step(600);
    EXPECT_EQ(engine::WallClock::now(), TestHost::DEFAULT_WALL_CLOCK);

    host.advanceWallClock(45);
    EXPECT_EQ(engine::WallClock::now(), TestHost::DEFAULT_WALL_CLOCK + 45);
    // Sets an absolute value, where advanceWallClock adds to the current one.
    host.setWallClock(1000);
    EXPECT_EQ(engine::WallClock::now(), 1000);
}

TEST(HostStepping, OtherThreadsReadTheWallClockWhileTheLoopMovesIt) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    std::atomic<bool> done{false};
    // These two are plain variables: the reader alone touches them while it runs, and the main
    // thread looks only after join(). The stop flag is used by both at once and must be atomic.
    int64_t lastSeen = 0;
    bool everBackwards = false;
    std::thread reader([&] {
        while (!done) {
            const int64_t now = engine::WallClock::now();
            everBackwards = everBackwards || now < lastSeen;
            lastSeen = now;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        host.advanceWallClock(1);
        host.step();
    }
    // Must be set before join(), which would otherwise wait forever for the reader's loop.
    done = true;
    reader.join();
    EXPECT_FALSE(everBackwards);
    EXPECT_EQ(engine::WallClock::now(), TestHost::DEFAULT_WALL_CLOCK + 2000);
}
