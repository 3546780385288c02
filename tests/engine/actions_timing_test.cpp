// When actions take their first step, how long they last, and how they hold while their
// node is off stage or its scene is frozen.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "actions_fixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"

using actionstest::ActionsTest;
using actionstest::frameNow;
using actionstest::Probe;
using engine::CallFunc;
using engine::DelayTime;
using engine::Director;
using engine::MoveBy;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

namespace {

// Logs the frame and progress of every update it gets.
class ProgressLog : public engine::ActionInterval {
public:
    // One update: the frame it came in and the progress it was given.
    struct Sample {
        uint64_t frame;
        float t;
    };
    // The vector is borrowed, not owned, so it must outlive every update. The test steps past the
    // end of the action before its vector goes out of scope.
    static ProgressLog* create(float duration, std::vector<Sample>* samples) {
        auto* action = new ProgressLog();
        action->initWithDuration(duration);
        action->samples_ = samples;
        action->autorelease();
        return action;
    }
    void update(float t) override { samples_->push_back({frameNow(), t}); }

private:
    std::vector<Sample>* samples_ = nullptr;
};

// Over 0.3 s, or 18 frames, this is 10 units a frame.
const Vec2 kMoveTarget(180.0f, 0.0f);

}  // namespace

TEST_F(ActionsTest, FirstStepComesAtTheNextActionPassOrLaterInTheSameOne) {
    struct Case {
        const char* origin;
        // Calls `run` from the origin and steps until it ran.
        std::function<void(testsupport::TestHost&, Probe*, std::function<void()>)> runFrom;
        // 0 when the origin comes before or inside the action pass of its frame, 1 when that pass
        // is already over and the first step has to wait for the next frame.
        uint64_t firstStepAfterRunFrame;
    };
    const std::vector<Case> cases = {
        {"input phase",
         [](testsupport::TestHost& host, Probe*, auto run) {
             Director::getInstance()->queueInputEvent(run);
             host.step();
         },
         0},
        {"action call-back",
         [](testsupport::TestHost& host, Probe* probe, auto run) {
             // The new action joins a pass that is under way and must still be reached by it,
             // hence no frame of delay.
             probe->runAction(CallFunc::create(run));
             host.step();
         },
         0},
        {"timer",
         [](testsupport::TestHost& host, Probe* probe, auto run) {
             probe->runFromTimer(run);
             host.step();
         },
         1},
        {"update",
         [](testsupport::TestHost& host, Probe* probe, auto run) {
             // Both are captured by value because the probe keeps this handler after the
             // surrounding function has returned.
             probe->onUpdate = [probe, run] {
                 // Unscheduled first, so the second of the two frames stepped below cannot run the
                 // action again.
                 probe->unscheduleUpdate();
                 run();
             };
             probe->scheduleUpdate();
             host.step(2);
         },
         1},
        {"between frames", [](testsupport::TestHost&, Probe*, auto run) { run(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        Probe* probe = addProbe();
        uint64_t runFrame = 0;
        // Notes the frame at the moment of the call, so the expectations hold however many frames
        // the origin itself used up.
        c.runFrom(host, probe, [&runFrame, probe] {
            runFrame = frameNow();
            probe->runAction(MoveTo::create(0.3f, kMoveTarget));
        });
        // 19 steps are needed, and one more frame for the origins that start late. The rest is
        // slack in which an extra step after the end would show up in the count.
        host.step(25);

        // t = 0 at the first step, one step per frame, exactly on target 18 frames later.
        ASSERT_EQ(probe->positions.size(), 19u);
        EXPECT_EQ(probe->positions.front().first, runFrame + c.firstStepAfterRunFrame);
        EXPECT_EQ(probe->positions.front().second, Vec2::ZERO);
        EXPECT_EQ(probe->positions.back().first, runFrame + c.firstStepAfterRunFrame + 18);
        EXPECT_EQ(probe->positions.back().second, kMoveTarget);
        EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, DurationsOfWholeFramesEndAfterExactlyThatManyFramesWithTZeroAndOne) {
    struct Case {
        float duration;
        uint64_t frames;
    };
    // 0.1 s is 6 frames and so 7 updates: t = 0, five values between, and t = 1. The 45 s case
    // runs for 2700 frames, where a small rounding error added up per frame could shift the end.
    for (const Case& c : std::vector<Case>{{0.0f, 0}, {0.1f, 6}, {0.4f, 24}, {1.2f, 72}, {45.0f, 2700}}) {
        SCOPED_TRACE(c.duration);
        std::vector<ProgressLog::Sample> samples;
        Probe* probe = addProbe();
        // Run in the input phase, so the first update comes in that same frame and the returned
        // number can be used as the start.
        uint64_t first =
            duringNextInputPhase([&] { probe->runAction(ProgressLog::create(c.duration, &samples)); });
        host.step(static_cast<int>(c.frames) + 5);

        ASSERT_EQ(samples.size(), c.frames + 1);
        EXPECT_EQ(samples.front().frame, first);
        // An action of no length gets a single update. It is both first and last, and it reports
        // the end, t = 1, never 0.
        EXPECT_EQ(samples.front().t, c.frames == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(samples.back().frame, first + c.frames);
        EXPECT_EQ(samples.back().t, 1.0f);
        for (std::size_t i = 1; i < samples.size(); ++i)
            EXPECT_GT(samples[i].t, samples[i - 1].t);
    }
}

TEST_F(ActionsTest, CountDownOfFourSecondsChainedByCallBacksEndsExactly240FramesAfterItsFirstStep) {
    Probe* probe = addProbe();
    // The sequences call this function again through a reference, so it has to live until the last
    // of them has fired. The number left is captured by value, since each link needs its own.
    std::function<void(int)> countDown = [&](int left) {
        if (left == 0) {
            events.record("start");
            return;
        }
        events.record("tick");
        // Each link is started from the call-back of the one before and takes its first step in
        // that same pass. If it waited for the next frame, the three later links would each lose
        // one and the end would come at 243.
        probe->runAction(Sequence::create(
            DelayTime::create(1.0f), CallFunc::create([&countDown, left] { countDown(left - 1); }), nullptr));
    };
    uint64_t first = duringNextInputPhase([&] { countDown(4); });
    host.step(250);

    EXPECT_EQ(events.of("tick"), (std::vector<uint64_t>{first, first + 60, first + 120, first + 180}));
    EXPECT_EQ(events.of("start"), std::vector<uint64_t>{first + 240});
}

TEST_F(ActionsTest, ActionsOfANodeOffStageWaitAndCountTimeFromItsEntry) {
    Probe* probe = Probe::create();
    // The node has no parent yet, and the test goes on using it while it is in and out of the
    // scene.
    probe->retain();
    probe->runAction(MoveTo::create(0.3f, kMoveTarget));
    host.step(10);
    EXPECT_TRUE(probe->positions.empty());
    EXPECT_EQ(probe->getNumberOfRunningActions(), 1u);

    uint64_t entry = duringNextInputPhase([&] { scene->addChild(probe); });
    host.step(9);  // t = 9/18
    // Added in the input phase, so the step at t = 0 falls in the frame of entry. The 10 frames
    // waited before it count for nothing.
    ASSERT_EQ(probe->positions.front().first, entry);
    probe->removeFromParentAndCleanup(false);
    host.step(30);
    EXPECT_EQ(probe->positions.back().first, entry + 9) << "no steps while off stage";

    // 10 of the 19 steps were taken before the removal. The frame of re-entry takes the next one,
    // t = 10/18, and so the last, t = 18/18, comes 8 frames later.
    uint64_t reentry = duringNextInputPhase([&] { scene->addChild(probe); });
    host.step(20);
    EXPECT_EQ(probe->positions.size(), 19u) << "the time off stage did not pass";
    EXPECT_EQ(probe->positions.back().first, reentry + 8);
    EXPECT_EQ(probe->getPosition(), kMoveTarget);
    probe->release();
}

TEST_F(ActionsTest, ANodeEnteredFromAnActionCallBackTakesItsFirstStepLaterInThatSamePass) {
    Probe* waiting = Probe::create();
    waiting->runAction(MoveTo::create(0.3f, kMoveTarget));  // listed before the call-back that adds it
    uint64_t entry = 0;
    // A pass that simply walked its list would already be beyond the waiting node when this
    // call-back adds it, and would leave its first step to the next frame.
    addProbe()->runAction(CallFunc::create([&] {
        entry = frameNow();
        scene->addChild(waiting);
    }));
    host.step(25);

    ASSERT_EQ(waiting->positions.size(), 19u);
    EXPECT_EQ(waiting->positions.front().first, entry);
    EXPECT_EQ(waiting->positions.back().first, entry + 18);
}

TEST_F(ActionsTest, ActionsOfAFrozenOutgoingSceneAreNotSteppedUntilTheSwitch) {
    Probe* probe = addProbe();
    probe->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    host.step(5);
    const std::size_t stepsBefore = probe->positions.size();
    // Replacing the scene drops the scene's hold on the node, and its records are read after that.
    probe->retain();

    // The request comes ahead of the action pass of its frame. Without the freeze, the move would
    // get one more step in that frame, before the switch.
    uint64_t request =
        duringNextInputPhase([] { Director::getInstance()->replaceScene(engine::Scene::create()); });
    host.step(3);

    EXPECT_EQ(probe->positions.size(), stepsBefore) << "frozen in frame " << request << ", then cleaned up";
    EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    probe->release();
}
