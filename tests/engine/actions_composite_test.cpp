// Sequences, spawns and repeats on one time line; instant actions alone and in sequences.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actions_fixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

using actionstest::ActionsTest;
using actionstest::Events;
using actionstest::frameNow;
using actionstest::Probe;
using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::MoveBy;
using engine::MoveTo;
using engine::Repeat;
using engine::RepeatForever;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

namespace {

const Vec2 kA(30.0f, 0.0f);
const Vec2 kB(50.0f, 50.0f);

// The last position the probe was given in each frame, by offset from `first`.
std::map<uint64_t, Vec2> positionsByOffset(const Probe* probe, uint64_t first) {
    std::map<uint64_t, Vec2> byOffset;
    // Later entries of a frame overwrite earlier ones. Where a move ends on kA and a zero-length
    // move then sets kB in the same frame, only kB is kept.
    for (const auto& [frame, position] : probe->positions)
        byOffset[frame - first] = position;
    return byOffset;
}

}  // namespace

TEST_F(ActionsTest, CompositesRunOnOneTimeLineWithZeroLengthMembersInTheStepThatReachesThem) {
    // The factory takes the event log as an argument, so each case marks into its own log and not
    // into the fixture's, which would mix the cases.
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(Events&)> make;
        // Event name → frames after the first step.
        std::map<std::string, std::vector<uint64_t>> events;
        // Frame after the first step → last position set in it.
        std::map<uint64_t, Vec2> positions;
    };
    const std::vector<Case> cases = {
        {"zero-length members at a boundary",
         [](Events& e) {
             // 0.5 s is 30 frames. The first move ends there, and "a", the jump to kB, the empty
             // delay and "b" all run in that same step. The last move then starts from kB and ends
             // at frame 60 on (60, 50).
             return Sequence::create(MoveTo::create(0.5f, kA), e.mark("a"), MoveTo::create(0.0f, kB),
                                     DelayTime::create(0.0f), e.mark("b"), MoveBy::create(0.5f, Vec2(10, 0)),
                                     e.mark("end"), nullptr);
         },
         {{"a", {30}}, {"b", {30}}, {"end", {60}}},
         {{0, Vec2::ZERO}, {30, kB}, {60, kB + Vec2(10, 0)}}},
        {"only instant members, all in the first step",
         [](Events& e) { return Sequence::create(e.mark("a"), e.mark("b"), e.mark("c"), nullptr); },
         {{"a", {0}}, {"b", {0}}, {"c", {0}}},
         {}},
        {"a member reads its start values when reached",
         [](Events&) {
             // The second move has to read (10, 0) at frame 30 to end on (10, 10). Had it read its
             // start when created or run, it would end on (0, 10).
             return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)),
                                     nullptr);
         },
         {},
         {{30, Vec2(10, 0)}, {60, Vec2(10, 10)}}},
        {"nested sequences",
         [](Events& e) {
             // An inner sequence takes its full length on the outer time line: "a" at 15 frames,
             // "b" 15 later at 30, and "c" after another 0.5 s at 60.
             return Sequence::create(
                 Sequence::create(DelayTime::create(0.25f), e.mark("a"), nullptr),
                 Sequence::create(DelayTime::create(0.25f), e.mark("b"), DelayTime::create(0.5f), nullptr),
                 e.mark("c"), nullptr);
         },
         {{"a", {15}}, {"b", {30}}, {"c", {60}}},
         {}},
        {"a spawn lasts its longest member; a shorter one ends and holds",
         [](Events& e) {
             // The one-second delay sets the length, so "after" waits for frame 60. The move ends
             // at frame 30, and since that is the last expected position, the check below also
             // shows it writes nothing while the spawn runs on.
             return Sequence::create(
                 Spawn::create(e.mark("together"), MoveTo::create(0.5f, kA),
                               Sequence::create(DelayTime::create(1.0f), e.mark("long"), nullptr), nullptr),
                 e.mark("after"), nullptr);
         },
         {{"together", {0}}, {"long", {60}}, {"after", {60}}},
         {{0, Vec2::ZERO}, {30, kA}}},
        {"repeat n restarts each round from where the last ended",
         [](Events& e) {
             // Each round is 15 frames and moves by 10 from the current place, so rounds start at
             // 0, 15 and 30 and the third ends at frame 45 on x = 30.
             return Sequence::create(
                 Repeat::create(
                     Sequence::create(e.mark("round"), MoveBy::create(0.25f, Vec2(10, 0)), nullptr), 3),
                 e.mark("end"), nullptr);
         },
         {{"round", {0, 15, 30}}, {"end", {45}}},
         {{15, Vec2(10, 0)}, {45, Vec2(30, 0)}}},
        {"repeat n of a zero-length action runs every round in one step",
         [](Events& e) { return Repeat::create(e.mark("z"), 4); },
         {{"z", {0, 0, 0, 0}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events events;
        Probe* probe = addProbe();
        // The action is run in the input phase and gets its first step later in that same frame,
        // so the returned frame is offset 0 for both events and positions.
        uint64_t first = duringNextInputPhase([&] { probe->runAction(c.make(events)); });
        // The longest case ends at frame 60; the ten frames beyond it would show a late event or
        // position.
        host.step(70);

        for (const auto& [name, offsets] : c.events) {
            std::vector<uint64_t> frames;
            for (uint64_t frame : events.of(name))
                frames.push_back(frame - first);
            EXPECT_EQ(frames, offsets) << name;
        }
        std::map<uint64_t, Vec2> positions = positionsByOffset(probe, first);
        for (const auto& [offset, position] : c.positions)
            EXPECT_EQ(positions[offset], position) << offset;
        // rbegin() needs a map with entries. Cases without expected positions skip this, and for
        // the others the lookups above have inserted each expected offset.
        if (!c.positions.empty()) {
            EXPECT_EQ(positions.rbegin()->first, c.positions.rbegin()->first) << "no steps after the end";
        }
        EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    }
}

// runAction() only registers the action. Even a call-back or a move of zero length has no effect
// until the next frame's pass, so code after runAction() in the same call-back still sees the old
// state.
TEST_F(ActionsTest, ALoneInstantActionRunsAtTheNextActionPassNotInsideRunAction) {
    Probe* probe = addProbe();
    probe->runAction(events.mark("call"));
    probe->runAction(MoveTo::create(0.0f, kA));
    EXPECT_TRUE(events.of("call").empty());
    EXPECT_EQ(probe->getPosition(), Vec2::ZERO);

    const uint64_t before = host.frame();
    host.step();
    EXPECT_EQ(events.of("call"), std::vector<uint64_t>{before + 1});
    EXPECT_EQ(probe->getPosition(), kA);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverStartsEveryCycleAtAnExactMultipleOfItsDuration) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(Events&)> cycle;
        // A cycle lasts framesNum / framesDen frames.
        uint64_t framesNum, framesDen;
    };
    const std::vector<Case> cases = {
        {"0.1 s",
         [](Events& e) { return Sequence::create(e.mark("cycle"), DelayTime::create(0.1f), nullptr); }, 6, 1},
        {"1.45 s",
         [](Events& e) { return Sequence::create(e.mark("cycle"), DelayTime::create(1.45f), nullptr); }, 87,
         1},
        {"a frame and a half",
         [](Events& e) { return Sequence::create(e.mark("cycle"), DelayTime::create(0.025f), nullptr); }, 3,
         2},
        {"four 0.1 s scales and a 2 s hold (144 frames)",
         [](Events& e) {
             return Sequence::create(e.mark("cycle"), ScaleTo::create(0.1f, 1.1f),
                                     ScaleTo::create(0.1f, 1.0f), ScaleTo::create(0.1f, 1.1f),
                                     ScaleTo::create(0.1f, 1.0f), DelayTime::create(2.0f), nullptr);
         },
         144, 1},
    };
    const uint64_t cycles = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events events;
        Probe* probe = addProbe();
        uint64_t first =
            duringNextInputPhase([&] { probe->runAction(RepeatForever::create(c.cycle(events))); });
        // The first step has already been taken, so this runs exactly 100 cycles more; for 3/2
        // frames a cycle that is 150 frames. Cycle 100 starts on the last of them, which gives 101
        // marks.
        host.step(static_cast<int>(cycles * c.framesNum / c.framesDen));

        const std::vector<uint64_t>& starts = events.of("cycle");
        // Fatal, because the loop below indexes up to starts[cycles].
        ASSERT_EQ(starts.size(), cycles + 1);
        for (uint64_t i = 0; i <= cycles; ++i) {
            // Rounds up to the first frame at or after the exact start. With 3/2 frames a cycle,
            // cycle 1 is due at 1.5 and seen at frame 2, cycle 2 at frame 3, cycle 3 at 4.5 and
            // seen at 5. An error carried from cycle to cycle would show within the hundred.
            const uint64_t wholeFramesCeil = (i * c.framesNum + c.framesDen - 1) / c.framesDen;
            ASSERT_EQ(starts[i], first + wholeFramesCeil) << "cycle " << i;
        }
        // An endless action never finishes by itself, and its marks point to this iteration's
        // event log. It has to stop before that log goes out of scope, or the next case's steps
        // would call into a dead object.
        probe->stopAllActions();
    }
}

TEST_F(ActionsTest, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
    Probe* probe = addProbe();
    probe->runAction(RepeatForever::create(MoveBy::create(0.025f, Vec2(1.0f, 0.0f))));
    host.step();  // the first step, t = 0
    // At frame 2 the first round is over by half a frame, so x must be 1 + 1/3. If the rest were
    // dropped, each round would take two whole frames and x would fall behind.
    for (int frames = 1; frames <= 90; ++frames) {
        host.step();
        // 1.5 frames a round: the position grows by 2/3 a frame whatever the round boundaries.
        ASSERT_NEAR(probe->getPositionX(), frames / 1.5, 1e-3) << "frame " << frames;
    }
}

// A cycle without length can't use up the frame's time, so repeating until the time is spent would
// never return. One run per step is the rule, for a single action and for a whole sequence.
TEST_F(ActionsTest, RepeatForeverOfZeroLengthActionsRunsThemOncePerStep) {
    Probe* probe = addProbe();
    probe->runAction(RepeatForever::create(events.mark("alone")));
    probe->runAction(RepeatForever::create(Sequence::create(events.mark("a"), events.mark("b"), nullptr)));
    const uint64_t before = host.frame();
    host.step(5);
    const std::vector<uint64_t> everyFrame = {before + 1, before + 2, before + 3, before + 4, before + 5};
    for (const char* name : {"alone", "a", "b"})
        EXPECT_EQ(events.of(name), everyFrame) << name;
}

TEST_F(ActionsTest, FactoriesGiveNullForMissingPartsAndSayWhy) {
    struct Case {
        const char* name;
        std::function<engine::Action*()> make;
        const char* logLine;
    };
    // In the first case the null stands in the middle of the list, where it must count as a
    // missing member and not as the end of the arguments.
    const std::vector<Case> cases = {
        {"sequence with a null member",
         [] { return Sequence::create(MoveBy::create(1.0f, kA), nullptr, DelayTime::create(1.0f), nullptr); },
         "engine: Sequence refused a null member"},
        {"spawn with a null member", [] { return Spawn::create(std::vector<FiniteTimeAction*>{nullptr}); },
         "engine: Spawn refused a null member"},
        {"repeat of nothing", [] { return Repeat::create(nullptr, 2); },
         "engine: Repeat refused a null action"},
        {"repeat forever of nothing", [] { return RepeatForever::create(nullptr); },
         "engine: Repeat refused a null action"},
        {"call-back without a function", [] { return CallFunc::create(std::function<void()>()); },
         "engine: CallFunc refused an empty function"},
        {"call-back without a target", [] { return CallFunc::create(nullptr, nullptr); },
         "engine: CallFunc refused a missing target or selector"},
        {"node call-back without a function",
         [] { return engine::CallFuncWithNode::create(std::function<void(engine::Node*)>()); },
         "engine: CallFuncWithNode refused an empty function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both repeat cases expect the same line, so a line left from the case before could hide a
        // missing one.
        host.logs().clear();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_TRUE(host.logs().hasLine(c.logLine));
    }
}
