/*
 * Pins down in which frame the scheduler fires timers, updates and work posted from other threads.
 * Clock nodes record the frame number of each callback, and the tests step the host a set number
 * of frames and compare the lists. Expected values take a frame as 1/60 s, so 0.1 s is 6 frames. A
 * start frame is read with no step between it and the scheduling call, which makes offset 1 the
 * next frame.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"

using engine::Director;
using engine::Node;
using engine::Scheduler;
using testsupport::TestHost;

namespace {

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
uint64_t frameNow() {
    return Director::getInstance()->getTotalFrames();
}

// Records the frame of every fire of its selectors.
class Clock : public Node {
public:
    static Clock* create() {
        auto* clock = new Clock();
        clock->init();
        clock->autorelease();
        return clock;
    }
    void tickA(float) { a.push_back(frameNow()); }
    void tickB(float) { b.push_back(frameNow()); }
    // Removes the running timer from inside its own callback, and then one that may still be
    // waiting for its turn in the same pass.
    void tickAndStopSelfAndB(float) {
        a.push_back(frameNow());
        unschedule(timer_selector(Clock::tickAndStopSelfAndB));
        unschedule(timer_selector(Clock::tickB));
    }
    void tickAndRescheduleOnce(float) {
        a.push_back(frameNow());
        // Without this check the callback would reschedule itself after every fire and never end.
        if (a.size() == 1)
            scheduleOnce(timer_selector(Clock::tickAndRescheduleOnce), 0.1f);
    }
    void update(float) override { updates.push_back(frameNow()); }

    std::vector<uint64_t> a, b, updates;
};

// Starts each test with a running scene and one Clock already on stage, so its timers count from
// the moment they are scheduled.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.step();  // the first scene is running from here on
        clock = Clock::create();
        host.runningScene()->addChild(clock);
    }
    // Runs `fn` in this frame's timer pass, as a game timer would.
    void duringTimerPassOf(uint64_t frame, std::function<void()> fn) {
        host.atFrame(frame, engine::FramePhase::Timers, std::move(fn));
    }

    TestHost host;
    Clock* clock = nullptr;
};

// Gives the frames of `count` regular fires, leaving out `first` itself: framesFrom(10, 6, 3) is
// 16, 22, 28.
std::vector<uint64_t> framesFrom(uint64_t first, uint64_t every, int count) {
    std::vector<uint64_t> frames;
    for (int i = 1; i <= count; ++i)
        frames.push_back(first + every * static_cast<uint64_t>(i));
    return frames;
}

}  // namespace

// Repeat counts the fires after the first, so repeat 2 gives three. A delay replaces the wait for
// the first fire: with 0.2 s for both, the fires come at 12, 24 and 36. With no delay the first
// fire waits one interval, and with neither it comes in the next frame.
TEST_F(SchedulerTest, FirstFireTimings) {
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        int frames;
        std::vector<uint64_t> expectedOffsets;
    };
    const std::vector<Case> cases = {
        {"one-shot without delay fires in the next frame", 0.0f, 0, 0.0f, 10, {1}},
        {"one-shot with 0.4 s delay", 0.0f, 0, 0.4f, 40, {24}},
        {"0.2 s, repeat 2, delay 0.2 s fires three times", 0.2f, 2, 0.2f, 60, {12, 24, 36}},
        {"0.1 s repeating starts one interval later",
         0.1f,
         Scheduler::REPEAT_FOREVER,
         0.0f,
         30,
         {6, 12, 18, 24, 30}},
        {"repeat 3 stops after four fires", 0.05f, 3, 0.0f, 60, {3, 6, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->a.clear();
        uint64_t start = host.frame();
        clock->schedule(timer_selector(Clock::tickA), c.interval, c.repeat, c.delay);
        host.step(c.frames);
        std::vector<uint64_t> offsets;
        for (uint64_t f : clock->a)
            offsets.push_back(f - start);
        EXPECT_EQ(offsets, c.expectedOffsets);
        // The forever case is still alive here. Left in place, it would be picked up by the next
        // schedule call for the same selector instead of a new timer.
        clock->unschedule(timer_selector(Clock::tickA));
    }
}

TEST_F(SchedulerTest, LongDelayLandsOnItsFrame) {
    uint64_t start = host.frame();
    clock->scheduleOnce(timer_selector(Clock::tickA), 45.0f);
    // 45 s is 2700 frames. The extra step shows that the timer does not fire again, and lets a
    // fire that is one frame late be reported with its frame.
    host.step(2701);
    ASSERT_EQ(clock->a.size(), 1u);
    EXPECT_EQ(clock->a[0], start + 2700);
}

TEST_F(SchedulerTest, SubFrameIntervalKeepsItsRateWhileZeroIntervalFiresOncePerFrame) {
    clock->schedule(timer_selector(Clock::tickA), 0.01f);
    clock->schedule(timer_selector(Clock::tickB), 0.0f);
    uint64_t start = host.frame();
    host.step(36);
    // 36 frames are 0.6 s, which holds 60 intervals of 0.01 s. That is 1.67 per frame, so a frame
    // must fire once or twice to keep the rate.
    EXPECT_EQ(clock->a.size(), 60u);
    EXPECT_EQ(clock->b, framesFrom(start, 1, 36));
    for (uint64_t f = start + 1; f <= start + 36; ++f) {
        auto fires = std::count(clock->a.begin(), clock->a.end(), f);
        EXPECT_TRUE(fires == 1 || fires == 2) << "frame " << f << " fired " << fires;
    }
}

// 6000 frames are 100 s, or 1000 fires exactly 6 frames apart. Rounding errors that added up from
// fire to fire would push a later one into a neighbouring frame.
TEST_F(SchedulerTest, LongRunningTimerDoesNotDrift) {
    clock->schedule(timer_selector(Clock::tickA), 0.1f);
    uint64_t start = host.frame();
    host.step(6000);
    EXPECT_EQ(clock->a, framesFrom(start, 6, 1000));
}

// Both timers are due in frame 6, and the one scheduled first runs first. It drops tickB before
// its turn in that pass, so b stays empty although 30 frames leave room for five fires.
TEST_F(SchedulerTest, TimerStoppingItselfAndALaterTimerMidPass) {
    clock->schedule(timer_selector(Clock::tickAndStopSelfAndB), 0.1f);
    clock->schedule(timer_selector(Clock::tickB), 0.1f);
    host.step(30);
    EXPECT_EQ(clock->a.size(), 1u);
    EXPECT_TRUE(clock->b.empty());
}

TEST_F(SchedulerTest, ReschedulingKeepsThePendingFireAndOnlyChangesTheInterval) {
    uint64_t start = host.frame();
    clock->scheduleOnce(timer_selector(Clock::tickA), 0.5f);
    host.step(10);
    clock->scheduleOnce(timer_selector(Clock::tickA), 0.5f);  // a second request: no new timer
    // Had the second request restarted the wait, the fire would come at start + 40, which these
    // steps still reach.
    host.step(40);
    EXPECT_EQ(clock->a, std::vector<uint64_t>{start + 30});

    clock->a.clear();
    start = host.frame();
    // The one-shot has finished, so this makes a new timer, due after 36 frames.
    clock->schedule(timer_selector(Clock::tickA), 0.6f);
    host.step(36);
    clock->schedule(timer_selector(Clock::tickA), 0.05f);  // count-up speeds up
    host.step(6);
    // The new interval is 3 frames, so after the fire at 36 come 39 and 42.
    EXPECT_EQ(clock->a, (std::vector<uint64_t>{start + 36, start + 39, start + 42}));
}

// During its last fire a one-shot no longer counts as pending, so scheduling the same selector
// there starts afresh: fire at 1, then 0.1 s later at 7.
TEST_F(SchedulerTest, ScheduleFromTheLastFireMakesANewTimer) {
    uint64_t start = host.frame();
    clock->scheduleOnce(timer_selector(Clock::tickAndRescheduleOnce), 0.0f);
    host.step(10);
    EXPECT_EQ(clock->a, (std::vector<uint64_t>{start + 1, start + 7}));
}

TEST_F(SchedulerTest, OneShotScheduledInATimerFiresNextFrame) {
    uint64_t target = host.frame() + 3;
    duringTimerPassOf(target, [this] { clock->scheduleOnce(timer_selector(Clock::tickA), 0.0f); });
    host.step(6);
    // A timer added during the pass is not run in that same pass, even with no delay.
    EXPECT_EQ(clock->a, std::vector<uint64_t>{target + 1});
}

// Tries resuming in each of three phases; the resumed frame itself must stay without a fire,
// though its timer pass is still to come.
TEST_F(SchedulerTest, ATimerResumedBeforeTheTimerPassFirstFiresInTheNextFrame) {
    using engine::FramePhase;
    for (FramePhase phase : {FramePhase::Input, FramePhase::Actions, FramePhase::Updates}) {
        SCOPED_TRACE(static_cast<int>(phase));
        clock->a.clear();
        clock->schedule(timer_selector(Clock::tickA), 0.0f);
        clock->pause();
        host.step(3);
        EXPECT_TRUE(clock->a.empty());
        const uint64_t resumed = host.frame() + 2;
        host.atFrame(resumed, phase, [this] { clock->resume(); });
        // Covers the frame before the resume, the resume frame and the two after it, hence two
        // fires.
        host.step(4);
        EXPECT_EQ(clock->a, (std::vector<uint64_t>{resumed + 1, resumed + 2}));
        clock->unschedule(timer_selector(Clock::tickA));
    }
}

TEST_F(SchedulerTest, NodeOffStageHoldsItsTimeUntilItEnters) {
    Clock* offStage = Clock::create();
    // The node has no parent to hold it while frames pass, so the test keeps its own reference
    // until the end.
    offStage->retain();
    offStage->scheduleOnce(timer_selector(Clock::tickA), 0.3f);
    host.step(60);
    EXPECT_TRUE(offStage->a.empty());
    host.runningScene()->addChild(offStage);
    uint64_t entered = host.frame();
    host.step(30);
    // The 60 frames off stage count for nothing: the full 0.3 s, 18 frames, runs from entry.
    EXPECT_EQ(offStage->a, std::vector<uint64_t>{entered + 18});

    // Exit freezes the clock; a fresh entry resumes it where it stopped.
    offStage->schedule(timer_selector(Clock::tickB), 0.5f);
    host.step(15);
    // Passing false keeps the timers; a removal with cleanup would drop them.
    offStage->removeFromParentAndCleanup(false);
    host.step(100);
    host.runningScene()->addChild(offStage);
    uint64_t reentered = host.frame();
    host.step(20);
    // 15 of the 30 frames had passed before the exit, so 15 remain after the 100 frames away.
    EXPECT_EQ(offStage->b, std::vector<uint64_t>{reentered + 15});
    offStage->release();
}

// The node goes back on stage after the removal, so silence here means that its timers were
// dropped and not merely paused.
TEST_F(SchedulerTest, CleanupDropsTimersAndUpdate) {
    clock->schedule(timer_selector(Clock::tickA), 0.1f);
    clock->scheduleUpdate();
    clock->retain();
    clock->removeFromParent();
    host.runningScene()->addChild(clock);
    host.step(30);
    EXPECT_TRUE(clock->a.empty());
    EXPECT_TRUE(clock->updates.empty());
    clock->release();
}

TEST_F(SchedulerTest, UpdatesRunInEnablingOrderFromTheNextFrame) {
    std::vector<std::string> order;
    // Appends its name on each update and can remove itself in the middle of the pass. The order
    // list belongs to the test, so it must outlive the steps.
    struct Named : Node {
        std::string name;
        std::vector<std::string>* order = nullptr;
        bool removeSelf = false;
        void update(float) override {
            order->push_back(name);
            if (removeSelf)
                removeFromParent();
        }
    };
    auto make = [&](const char* name) {
        auto* n = new Named();
        n->init();
        n->autorelease();
        n->name = name;
        n->order = &order;
        return n;
    };
    Named* first = make("first");
    Named* second = make("second");
    Named* third = make("third");
    // Enabled off stage keeps its place in the order.
    first->scheduleUpdate();
    host.runningScene()->addChild(second);
    second->scheduleUpdate();
    host.runningScene()->addChild(third);
    third->scheduleUpdate();
    host.runningScene()->addChild(first);
    first->scheduleUpdate();  // enabling twice keeps the first place
    host.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));

    order.clear();
    second->removeSelf = true;
    host.step();
    host.step();
    // In its last frame second still logs its name, and removing itself does not make the pass
    // skip third. The frame after runs without it.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

TEST_F(SchedulerTest, HandOffRunsInTheNextFramesPassInArrivalOrder) {
    std::vector<std::pair<int, uint64_t>> runs;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            scheduler()->post([&runs, i] { runs.push_back({i, frameNow()}); });
        // Posted from inside the pass: waits for the next frame.
        scheduler()->post([&runs] { scheduler()->post([&runs] { runs.push_back({9, frameNow()}); }); });
    });
    // Joining before any step puts every post of the worker in the queue ahead of the pass, and
    // means that no second thread is left when runs is written.
    worker.join();
    uint64_t posted = host.frame();
    host.step(3);
    std::vector<std::pair<int, uint64_t>> expected = {
        {0, posted + 1}, {1, posted + 1}, {2, posted + 1}, {9, posted + 2}};
    // The outer task runs at posted + 1 along with the first three, and the one it posts runs a
    // frame later.
    EXPECT_EQ(runs, expected);
}

TEST_F(SchedulerTest, StoppedAnimationHoldsTimersAndHandOffs) {
    int handOffs = 0;
    clock->scheduleOnce(timer_selector(Clock::tickA), 0.4f);
    host.step(12);
    Director::getInstance()->stopAnimation();
    scheduler()->post([&] { ++handOffs; });
    host.step(100);
    EXPECT_TRUE(clock->a.empty());
    EXPECT_EQ(handOffs, 0);
    Director::getInstance()->startAnimation();
    uint64_t restarted = host.frame();
    host.step(12);
    EXPECT_EQ(handOffs, 1);
    // 12 of the 24 frames passed before the stop, so the other 12 count from the restart and the
    // 100 steps between add nothing.
    EXPECT_EQ(clock->a, std::vector<uint64_t>{restarted + 12});
}
