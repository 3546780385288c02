// The interval actions: values along the way, exact end values, start values read at the
// first step, and several actions on one property.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions_fixture.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

using actionstest::ActionsTest;
using actionstest::Probe;
using engine::Action;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::RotateBy;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Vec2;

namespace {

// Everything an interval action here may set, read in one go.
struct State {
    Vec2 position;
    float scaleX, scaleY, rotation;
    // An int and not a byte, so that a failed check prints a number and not a character;
    // applyState() casts it back.
    int opacity;

    static State of(const Node* node) {
        return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
                node->getOpacity()};
    }
    // Compares floats exactly on purpose. It serves the end values, which must be hit to the last
    // bit; values along the way are checked with a tolerance.
    bool operator==(const State& o) const {
        return position == o.position && scaleX == o.scaleX && scaleY == o.scaleY && rotation == o.rotation &&
               opacity == o.opacity;
    }
};

// GoogleTest finds this by name in the type's own namespace and uses it in failure messages, which
// would otherwise show the raw bytes of the struct.
void PrintTo(const State& s, std::ostream* os) {
    *os << "pos(" << s.position.x << ", " << s.position.y << ") scale(" << s.scaleX << ", " << s.scaleY
        << ") rot " << s.rotation << " opacity " << s.opacity;
}

void applyState(Node* node, const State& s) {
    node->setPosition(s.position);
    node->setScale(s.scaleX, s.scaleY);
    node->setRotation(s.rotation);
    node->setOpacity(static_cast<uint8_t>(s.opacity));
}

// 0.1, 0.2 and 0.3 have no exact float form, so an action that reached its end by adding up small
// steps would likely miss the exact comparison.
const State kStart{Vec2(0.1f, 0.2f), 0.3f, 0.3f, 10.0f, 100};

}  // namespace

TEST_F(ActionsTest, IntervalActionsGoLinearlyAndEndExactlyOnTheirEndValue) {
    struct Case {
        const char* name;
        std::function<Action*(float duration)> make;
        State halfway;
        State end;
    };
    const Vec2 target(123.456f, -78.9f);
    const State s = kStart;
    // Halfway is the mean of start and end: x of the move-by is 0.1 - 20 = -19.9, the uniform
    // scale (0.3 + 1.1) / 2 = 0.7, the opacity (100 + 150) / 2 = 125. The single jump adds its
    // full height of 20 there, 15.2 + 20 = 35.2, and nothing at the end. A rotate-by isn't reduced
    // to one turn: 10 + 480 stays 490.
    const std::vector<Case> cases = {
        {"move-to",
         [&](float d) { return MoveTo::create(d, target); },
         {(s.position + target) * 0.5f, 0.3f, 0.3f, 10.0f, 100},
         {target, 0.3f, 0.3f, 10.0f, 100}},
        {"move-by",
         [](float d) { return MoveBy::create(d, Vec2(-40.0f, 30.0f)); },
         {Vec2(-19.9f, 15.2f), 0.3f, 0.3f, 10.0f, 100},
         {s.position + Vec2(-40.0f, 30.0f), 0.3f, 0.3f, 10.0f, 100}},
        {"jump-by",
         [](float d) { return engine::JumpBy::create(d, Vec2(-40.0f, 30.0f), 20.0f, 1); },
         {Vec2(-19.9f, 35.2f), 0.3f, 0.3f, 10.0f, 100},
         {s.position + Vec2(-40.0f, 30.0f), 0.3f, 0.3f, 10.0f, 100}},
        {"scale-to uniform",
         [](float d) { return ScaleTo::create(d, 1.1f); },
         {s.position, 0.7f, 0.7f, 10.0f, 100},
         {s.position, 1.1f, 1.1f, 10.0f, 100}},
        {"scale-to per axis",
         [](float d) { return ScaleTo::create(d, 1.1f, -0.7f); },
         {s.position, 0.7f, -0.2f, 10.0f, 100},
         {s.position, 1.1f, -0.7f, 10.0f, 100}},
        {"rotate-by",
         [](float d) { return RotateBy::create(d, 480.0f); },
         {s.position, 0.3f, 0.3f, 250.0f, 100},
         {s.position, 0.3f, 0.3f, 490.0f, 100}},
        {"fade-to",
         [](float d) { return FadeTo::create(d, 150); },
         {s.position, 0.3f, 0.3f, 10.0f, 125},
         {s.position, 0.3f, 0.3f, 10.0f, 150}},
    };
    for (const Case& c : cases) {
        // 0.7 s is 42 frames, and a zero duration must reach the end value in its first step.
        for (float duration : {1.0f, 0.7f, 0.0f}) {
            SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(duration));
            Probe* probe = addProbe();
            applyState(probe, kStart);
            probe->runAction(c.make(duration));
            if (duration == 1.0f) {
                host.step(31);  // the first step, then 30 frames
                State now = State::of(probe);
                EXPECT_NEAR(now.position.x, c.halfway.position.x, 1e-3f);
                EXPECT_NEAR(now.position.y, c.halfway.position.y, 1e-3f);
                EXPECT_NEAR(now.scaleX, c.halfway.scaleX, 1e-5f);
                EXPECT_NEAR(now.scaleY, c.halfway.scaleY, 1e-5f);
                EXPECT_NEAR(now.rotation, c.halfway.rotation, 1e-3f);
                EXPECT_EQ(now.opacity, c.halfway.opacity);
            }
            // 61 steps cover the first step and a full second, so each duration is over by now;
            // the frames left over show that the end value holds.
            host.step(61);
            EXPECT_EQ(State::of(probe), c.end);
        }
    }
}

TEST_F(ActionsTest, RotateToTurnsTheShortestWayAndEndsExactlyOnTheTarget) {
    struct Case {
        float from, to, halfway;
    };
    // The angle isn't wrapped on the way: 350 to 10 passes 360, and 720 to 10 passes 725. Exactly
    // half a turn goes the positive way, so 0 to -180 is at 90 halfway. From -270 to 90 there is
    // nothing to turn, and the value stays at -270 until the end.
    const std::vector<Case> cases = {
        {0.0f, 90.0f, 45.0f},      {350.0f, 10.0f, 360.0f},  {10.0f, 350.0f, 0.0f},
        {0.0f, 180.0f, 90.0f},     {0.0f, -180.0f, 90.0f},   {720.0f, 10.0f, 725.0f},
        {-270.0f, 90.0f, -270.0f}, {45.0f, -135.0f, 135.0f}, {-100.0f, 100.0f, -180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Probe* probe = addProbe();
        probe->setRotation(c.from);
        probe->runAction(RotateTo::create(1.0f, c.to));
        host.step(31);
        EXPECT_NEAR(probe->getRotation(), c.halfway, 1e-3f);
        host.step(30);
        // The target must be stored as given, even where the turn arrives at an equal angle with
        // another number: 0 to -180 turns up towards 180 but ends as -180.
        EXPECT_EQ(probe->getRotation(), c.to);
    }
}

TEST_F(ActionsTest, FadesStartFromTheOpacityReadAtTheirFirstStep) {
    struct Case {
        const char* name;
        int opacity;
        std::function<Action*()> make;
        int halfway, end;
    };
    const std::vector<Case> cases = {
        {"fade-in of an opaque node changes nothing", 255, [] { return FadeIn::create(1.0f); }, 255, 255},
        {"fade-in from 101", 101, [] { return FadeIn::create(1.0f); }, 178, 255},
        {"fade-out from 100", 100, [] { return FadeOut::create(1.0f); }, 50, 0},
        {"fade-to 150 from 0", 0, [] { return FadeTo::create(1.0f, 150); }, 75, 150},
        {"fade-to 105 from 255", 255, [] { return FadeTo::create(1.0f, 105); }, 180, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* probe = addProbe();
        // Differs from most of the start values set below, so an action that read the opacity when
        // it was run would give other results: the fade-in from 101 would stay at 255 and not pass
        // 178.
        probe->setOpacity(255);
        probe->runAction(c.make());
        probe->setOpacity(static_cast<uint8_t>(c.opacity));  // after running it: read at the first step
        host.step(31);
        EXPECT_EQ(probe->getOpacity(), c.halfway);
        host.step(30);
        EXPECT_EQ(probe->getOpacity(), c.end);
    }
}

TEST_F(ActionsTest, StartValuesSetAfterRunningTheActionInTheSameCallBackCount) {
    Probe* probe = addProbe();
    // All four calls happen in one input phase, before that frame's action pass. The first step
    // therefore reads scale 0.3 and x = 50, and being at time 0 it leaves them unchanged.
    duringNextInputPhase([&] {
        probe->runAction(ScaleTo::create(0.2f, 1.0f));
        probe->runAction(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)));
        probe->setScale(0.3f);
        probe->setPosition(Vec2(50.0f, 0.0f));
    });
    EXPECT_EQ(probe->getScale(), 0.3f);
    EXPECT_EQ(probe->getPosition(), Vec2(50.0f, 0.0f));
    // 0.2 s is 12 frames after the first step. The move ends on 50 + 10 = 60; with a start read
    // inside runAction() it would end on 10.
    host.step(12);
    EXPECT_EQ(probe->getScale(), 1.0f);
    EXPECT_EQ(probe->getPosition(), Vec2(60.0f, 0.0f));
}

TEST_F(ActionsTest, SeveralActionsOnOnePropertyTheOneRunLastWinsEachFrame) {
    // A 0.3 s fade to 150 and a longer sequence on the same opacity.
    auto fade = [] { return FadeTo::create(0.3f, 150); };
    // Both are factories because each probe needs an action of its own.
    auto sequence = [] {
        return engine::Sequence::create(FadeTo::create(0.4f, 150), engine::DelayTime::create(1.5f),
                                        FadeOut::create(0.4f), nullptr);
    };
    struct Case {
        const char* name;
        std::function<Action*()> first, second;
    };
    for (const Case& c :
         std::vector<Case>{{"fade then sequence", fade, sequence}, {"sequence then fade", sequence, fade}}) {
        SCOPED_TRACE(c.name);
        Probe* both = addProbe();
        // The control: it runs only the second action, so equal opacities mean that the first one
        // leaves no trace on the other probe.
        Probe* secondAlone = addProbe();
        for (Probe* p : {both, secondAlone})
            p->setOpacity(0);
        both->runAction(c.first());
        both->runAction(c.second());
        secondAlone->runAction(c.second());
        host.step();
        // 18 frames are the 0.3 s of the shorter fade, the time in which both actions write. The
        // two differ clearly along the way: at frame 9 the fade is at 75, the sequence near 56.
        for (int frame = 1; frame <= 18; ++frame) {
            host.step();
            ASSERT_EQ(both->getOpacity(), secondAlone->getOpacity()) << "frame " << frame;
        }
    }
}

TEST_F(ActionsTest, BlinkHidesInTheFirstHalfOfEachSliceAndRestoresTheStartingVisibility) {
    struct Case {
        const char* name;
        bool visibleAtStart;
        int stopAfterFrames;  // 0: runs to its end
    };
    for (const Case& c : std::vector<Case>{{"shown at start", true, 0},
                                           {"hidden at start", false, 0},
                                           {"stopped while hidden", true, 15}}) {
        SCOPED_TRACE(c.name);
        Probe* probe = addProbe();
        probe->setVisible(c.visibleAtStart);
        // The returned pointer is used only in the case that stops early, while the action is
        // still running.
        Action* blink = probe->runAction(engine::Blink::create(1.0f, 5));  // slices of 12 frames
        const int frames = c.stopAfterFrames ? c.stopAfterFrames : 60;
        for (int k = 0; k < frames; ++k) {
            host.step();
            // Frame 0 is the first step and already hides the node, whatever its state before.
            // Each slice hides for frames 0 to 5 and shows for 6 to 11, so a node hidden at the
            // start becomes visible too.
            ASSERT_EQ(probe->isVisible(), k % 12 >= 6) << "frame " << k;
        }
        // The last frame stepped is k = 14, the third of the second slice, so the node is hidden
        // here and stopping has to bring it back.
        if (c.stopAfterFrames)
            probe->stopAction(blink);
        // For the full runs this is the step at 1.0 s that ends the action and puts the starting
        // visibility back.
        host.step();
        EXPECT_EQ(probe->isVisible(), c.visibleAtStart);
        EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    }
}
