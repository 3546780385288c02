// Stopping actions, tags, copies, and what stays alive while call-backs tear the tree down.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions_fixture.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

using actionstest::ActionsTest;
using actionstest::frameNow;
using actionstest::Probe;
using engine::Action;
using engine::CallFunc;
using engine::CallFuncWithNode;
using engine::DelayTime;
using engine::MoveBy;
using engine::Node;
using engine::Ref;
using engine::Sequence;
using engine::Vec2;

namespace {

// Ten units to the right. Four rounds of it in the repeat case below add up to 40.
const Vec2 kStep(10.0f, 0.0f);

// A call-back target outside the scene graph; it reports into counters that outlive it.
class Listener : public Ref {
public:
    Listener(int* calls, std::vector<Node*>* nodes) : calls_(calls), nodes_(nodes) {}
    void called() { ++*calls_; }
    void calledWith(Node* node) { nodes_->push_back(node); }

private:
    int* calls_;
    std::vector<Node*>* nodes_;
};

}  // namespace

TEST_F(ActionsTest, AnActionStoppedDuringThePassIsNotSteppedAgainNotEvenLaterInThatPass) {
    // One way to stop the move from inside a call-back on the same node. The last field says
    // whether that also ends the sequence making the call, which decides if its final call-back
    // still fires.
    struct Case {
        const char* how;
        std::function<void(Probe*, Action* later)> stop;
        bool stopsTheCallingSequence;
    };
    const std::vector<Case> cases = {
        {"stop that action", [](Probe* p, Action* later) { p->stopAction(later); }, false},
        {"stop by tag", [](Probe* p, Action*) { p->stopActionByTag(7); }, false},
        {"stop all", [](Probe* p, Action*) { p->stopAllActions(); }, true},
        {"remove the target with cleanup", [](Probe* p, Action*) { p->removeFromParent(); }, true},
        {"remove the target's parent with cleanup",
         [](Probe* p, Action*) { p->getParent()->removeFromParent(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Node* holder = Node::create();
        // Two of the cases take nodes off the scene, so the test holds its own references. The
        // recorded positions and the action count can then still be read after a removal.
        holder->retain();
        scene->addChild(holder);
        Probe* probe = addProbe(holder);
        probe->retain();
        Action* later = MoveBy::create(1.0f, kStep);
        // The tag exists for the stop-by-tag case, which looks the move up by this number instead
        // of by pointer.
        later->setTag(7);
        int toldAfterStop = 0;
        // The sequence must be run before the move. Actions are stepped in the order they were
        // added, so the stop happens while the move is still waiting for its turn in the same
        // pass.
        probe->runAction(Sequence::create(DelayTime::create(0.1f),
                                          CallFunc::create([&] { c.stop(probe, later); }),
                                          CallFunc::create([&] { ++toldAfterStop; }), nullptr));
        probe->runAction(later);
        // At 60 frames a second the 0.1 s delay is 6 frames. Step 1 is t = 0 and step 6 is 5
        // frames in, so the stopping call-back is due on the very next step and has not fired when
        // the count is taken.
        host.step(6);  // the first steps, then 5 frames of the move
        const std::size_t stepsOfLater = probe->positions.size();
        host.step();  // the stop comes before the move's step in this pass
        // Ten more frames give a move that was merely skipped once the chance to show up as extra
        // positions.
        host.step(10);

        EXPECT_EQ(probe->positions.size(), stepsOfLater);
        // Stopping just the move leaves the sequence to finish, so its last call-back fires once.
        // The other three ways end the sequence from within its own step, and the call-back after
        // the stop must stay silent.
        EXPECT_EQ(toldAfterStop, c.stopsTheCallingSequence ? 0 : 1);
        EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
        probe->release();
        holder->removeFromParent();
        holder->release();
    }
}

TEST_F(ActionsTest, ACallBackMayRemoveTheTargetsParentAndTheTargetDiesRightAfterIt) {
    // A call-back removes the layer its node sits in; the rest of that sequence never runs.
    bool destroyed = false;
    bool destroyedBeforeNextAction = false;
    Node* modal = Node::create();
    scene->addChild(modal);
    Probe* child = addProbe(modal);
    // The probe reports its own destruction through this flag, because the pointer itself cannot
    // be used once the node is gone.
    child->destroyed = &destroyed;
    Probe* bystander = addProbe();
    host.step();  // the pool lets go: the tree owns the nodes from here on
    int told = 0;
    // Call-backs take no time, so the whole chain would run in one step. The count is 1 because
    // the second call-back ends the sequence in the middle of that step, before the third
    // call-back and the move get a turn.
    child->runAction(
        Sequence::create(CallFunc::create([&] { ++told; }),
                         CallFuncWithNode::create([](Node* node) { node->getParent()->removeFromParent(); }),
                         CallFunc::create([&] { ++told; }), MoveBy::create(1.0f, kStep), nullptr));
    child->runAction(MoveBy::create(1.0f, kStep));
    // Added after the child's actions, so it runs later in the same pass and copies the flag at
    // that moment. It catches a node whose death is put off to the end of the pass or the frame,
    // which the plain flag checked after three frames would miss.
    bystander->runAction(CallFunc::create([&] { destroyedBeforeNextAction = destroyed; }));

    host.step(3);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(destroyedBeforeNextAction);
    // The layer is gone from the scene as well, leaving the bystander as its one child.
    EXPECT_EQ(scene->getChildren(), std::vector<Node*>{bystander});
}

TEST_F(ActionsTest, ActionsHoldTheirTargetWhileTheyExistAndLetGoWhenDone) {
    // The baseline has to be read before the first node is made, since the last line compares
    // against it.
    const std::size_t liveBefore = Ref::liveCount();
    bool destroyed = false;
    Probe* probe = addProbe();
    probe->destroyed = &destroyed;
    // Both actions last 0.2 s, which is 12 frames. That leaves them unfinished after the 2 frames
    // stepped before the removal.
    probe->runAction(Sequence::create(MoveBy::create(0.1f, kStep), DelayTime::create(0.1f), nullptr));
    probe->runAction(
        engine::Spawn::create(engine::FadeOut::create(0.2f), engine::RotateBy::create(0.2f, 90.0f), nullptr));
    host.step(2);
    probe->removeFromParentAndCleanup(false);  // off stage: its actions are held, not stopped
    // 20 frames would be enough to finish both actions if time passed for them off stage. With no
    // parent and no reference held by the test, the actions are what keeps the node alive here.
    host.step(20);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 2u);

    scene->addChild(probe);
    host.step(20);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    // By now both actions have ended and released the node, so the scene holds the last reference
    // and the removal destroys it at once.
    probe->removeFromParent();
    EXPECT_TRUE(destroyed);
    // One more frame lets the autorelease pool drain before the live objects are counted.
    host.step();
    EXPECT_EQ(Ref::liveCount(), liveBefore);
}

TEST_F(ActionsTest, TagsFindAndStopTheFirstRunningActionWithThatTag) {
    Probe* probe = addProbe();
    // Sets the tag before the action is run and passes the action on, so it can be written inline.
    auto tagged = [](Action* action, int tag) {
        action->setTag(tag);
        return action;
    };
    Action* first = probe->runAction(tagged(MoveBy::create(1.0f, kStep), 1));
    Action* second = probe->runAction(tagged(engine::FadeTo::create(1.0f, 0), 1));
    Action* other = probe->runAction(tagged(engine::RotateBy::create(1.0f, 90.0f), 2));

    EXPECT_EQ(probe->getActionByTag(1), first);
    EXPECT_EQ(probe->getActionByTag(2), other);
    EXPECT_EQ(probe->getActionByTag(3), nullptr);
    // Two running actions carry tag 1. One call stops just the earlier one, and the next lookup
    // then finds the later.
    probe->stopActionByTag(1);
    EXPECT_EQ(probe->getActionByTag(1), second);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 2u);

    // The first step is t = 0, so 31 steps bring the one-second actions to t = 0.5. That is far
    // enough for the fade and the rotation to show.
    host.step(31);
    EXPECT_EQ(probe->getPosition(), Vec2::ZERO) << "the stopped one never stepped";
    EXPECT_LT(probe->getOpacity(), 255);
    EXPECT_GT(probe->getRotation(), 0.0f);
}

TEST_F(ActionsTest, CallBacksKeepTheirTargetAndGetTheNodeRunningThem) {
    int calls = 0;
    std::vector<Node*> nodes;
    // Made with new and not autoreleased, so the test owns the first reference until it releases
    // it below.
    auto* listener = new Listener(&calls, &nodes);
    Probe* probe = addProbe();
    probe->runAction(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create(listener, call_selector(Listener::called)),
        CallFuncWithNode::create(listener, node_call_selector(Listener::calledWith)), nullptr));
    listener->release();  // the call-backs are its only owners now
    Node* seen = nullptr;
    // The function form gets the node in the same way as the target-and-selector form above.
    probe->runAction(CallFuncWithNode::create([&seen](Node* node) { seen = node; }));
    // The delay ends on the 7th step, well after the listener was released. Had the call-backs not
    // retained it, they would now call a destroyed object.
    host.step(8);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nodes, std::vector<Node*>{probe});
    EXPECT_EQ(seen, probe);
}

TEST_F(ActionsTest, ACopyRunsLikeItsOriginalAndTheSameActionCannotRunTwice) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const std::vector<Case> cases = {
        {"move-to", [] { return engine::MoveTo::create(0.5f, Vec2(40, 40)); }},
        {"move-by and back",
         [] {
             // From (10, 20) this goes to (-30, 50) and back to (10, 20). The later check on cases
             // named "and back" relies on that.
             auto* by = MoveBy::create(0.25f, Vec2(-40, 30));
             return Sequence::create(by, static_cast<engine::FiniteTimeAction*>(by->reverse()), nullptr);
         }},
        {"scale-to", [] { return engine::ScaleTo::create(0.5f, 2.0f, 0.5f); }},
        {"rotate-to", [] { return engine::RotateTo::create(0.5f, -170.0f); }},
        {"rotate-by and back",
         [] {
             auto* by = engine::RotateBy::create(0.25f, 100.0f);
             return Sequence::create(by, static_cast<engine::FiniteTimeAction*>(by->reverse()), nullptr);
         }},
        {"fades",
         [] {
             return Sequence::create(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.1f),
                                     engine::FadeTo::create(0.1f, 9), nullptr);
         }},
        {"spawn",
         [] {
             return engine::Spawn::create(engine::MoveTo::create(0.3f, Vec2(5, 5)),
                                          engine::ScaleTo::create(0.5f, 3.0f), nullptr);
         }},
        {"blink", [] { return engine::Blink::create(0.5f, 3); }},
        {"jump-by", [] { return engine::JumpBy::create(0.5f, Vec2(30, 0), 20.0f, 2); }},
        {"repeat", [] { return engine::Repeat::create(MoveBy::create(0.1f, kStep), 4); }},
        {"repeat forever",
         [] { return engine::RepeatForever::create(engine::RotateBy::create(0.3f, 45.0f)); }},
    };
    // Each case runs on two fresh probes that start from the same place, because the relative
    // actions add to wherever their node is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* original = addProbe();
        Probe* copy = addProbe();
        original->setPosition(Vec2(10, 20));
        copy->setPosition(Vec2(10, 20));
        Action* action = c.make();
        original->runAction(action);
        // The clone is taken while the original is already attached to its node but has not been
        // stepped yet.
        copy->runAction(action->clone());
        // Cleared for each case, so the refusal found below belongs to this action and not to an
        // earlier one.
        host.logs().clear();
        copy->runAction(action);
        EXPECT_TRUE(host.logs().hasLine("engine: addAction refused an action that is already running"));
        // The longest finite case lasts 0.5 s, or 31 steps counting the one at t = 0, so 40 frames
        // also compare the end state. Values must be exactly equal, not merely close.
        for (int frame = 0; frame < 40; ++frame) {
            host.step();
            ASSERT_EQ(copy->getPosition(), original->getPosition()) << frame;
            ASSERT_EQ(copy->getScaleX(), original->getScaleX()) << frame;
            ASSERT_EQ(copy->getScaleY(), original->getScaleY()) << frame;
            ASSERT_EQ(copy->getRotation(), original->getRotation()) << frame;
            ASSERT_EQ(copy->getOpacity(), original->getOpacity()) << frame;
            ASSERT_EQ(copy->isVisible(), original->isVisible()) << frame;
        }
        // Chosen by the text of the case name, so renaming a case can switch this check on or off.
        if (std::string(c.name).find("and back") != std::string::npos) {
            EXPECT_EQ(original->getPosition(), Vec2(10, 20));
            EXPECT_EQ(original->getRotation(), 0.0f);
        }
        // The endless case would otherwise keep running while the next ones are stepped.
        original->stopAllActions();
        copy->stopAllActions();
    }
}
