/*
 * Runs the dispatcher through real frames while handlers add, remove, pause or switch off the
 * listeners, nodes and scenes involved, and checks who still hears the touch. Each test registers
 * listeners as probes or raw one-by-one listeners, queues touches on the injector, and steps the
 * host, which delivers them. The recorded calls are then compared in exact order. Where several
 * listeners write into one journal, their order relative to each other is checked too. Among
 * siblings with equal z, the node added last hears a touch first, so the order of the setup lines
 * matters.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "events_fixture.h"

using engine::EventListener;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::Vec2;
using eventstest::dispatcher;
using eventstest::EventsTest;
using eventstest::Journal;
using eventstest::WatchedNode;
using testsupport::TouchProbe;

namespace {

const Vec2 kPoint(100, 200);

// A listener writing "<name> <phase>" for every call, claiming every touch.
EventListenerTouchOneByOne* journalingListener(const std::string& name, Journal& journal, bool swallow) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The name is copied because the parameter refers to the caller's string, which may be a
    // temporary. The journal is held by reference and must outlive every call to the listener.
    listener->onTouchBegan = [&journal, name](Touch*) {
        journal.push_back(name + " began");
        return true;
    };
    listener->onTouchMoved = [&journal, name](Touch*) { journal.push_back(name + " moved"); };
    listener->onTouchEnded = [&journal, name](Touch*) { journal.push_back(name + " ended"); };
    return listener;
}

}  // namespace

// A tap delivers Began and Ended in one frame. The two probes created inside the first Began miss
// that Began and also its Ended, since they never claimed the touch. On the second tap all three
// hear it by z: 10, 0, then -10.
TEST_F(EventsTest, ListenerAddedDuringATouchWaitsForTheNextTouch) {
    Journal journal;
    std::vector<std::unique_ptr<TouchProbe>> added;
    TouchProbe adder(addNode(scene), "adder", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    adder.onBegan([&](Touch*) {
        // The handler runs for both taps; this keeps the second one from adding another pair.
        if (!added.empty())
            return;
        added.push_back(std::make_unique<TouchProbe>(addNode(scene, 10), "above", &journal,
                                                     TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH));
        added.push_back(std::make_unique<TouchProbe>(addNode(scene, -10), "below", &journal));
    });

    host.step(input.tap(kPoint));
    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"adder began", "adder ended", "above began", "adder began", "below began",
                                "above ended", "adder ended", "below ended"}));
}

// The claim made by returning true still counts after the node has left the tree. The touch stays
// swallowed for its whole life, so `below` hears neither Began nor the later moves and end, and
// the removed listener gets nothing more either.
TEST_F(EventsTest, SwallowerRemovingItsOwnNodeInBeganStillHidesTheTouch) {
    bool destroyed = false;
    Journal journal;
    TouchProbe below(addNode(scene), "below", &journal);
    Node* node = WatchedNode::create(&destroyed);
    scene->addChild(node);
    auto* listener = journalingListener("self", journal, true);
    // Replaces the handler the helper installed. Its Moved and Ended handlers stay in place and
    // would show up in the journal if they were called.
    listener->onTouchBegan = [&](Touch*) {
        journal.push_back("self began");
        node->removeFromParent();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

    host.step(input.drag(kPoint, kPoint + Vec2(5, 5), 2));

    EXPECT_EQ(journal, (Journal{"self began"}));
    EXPECT_TRUE(destroyed);
}

struct RemovalCase {
    Touch::Phase phase;
    Journal expected;
};

class NodeRemovedInItsOwnHandler : public EventsTest, public ::testing::WithParamInterface<RemovalCase> {};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so it has to stay in the namespace of RemovalCase.
void PrintTo(const RemovalCase& removal, std::ostream* out) {
    *out << TouchProbe::phaseName(removal.phase);
}

// Pins down when a node dies that removes itself in a handler: it must still be usable until the
// handler returns, and be gone before the next listener hears the same phase. Both moments are
// sampled into flags during dispatch, because after the step they could no longer be told apart.
TEST_P(NodeRemovedInItsOwnHandler, DiesRightAfterTheHandlerAndIsNotTouchedAgain) {
    const Touch::Phase removalPhase = GetParam().phase;
    bool destroyed = false;
    Journal journal;
    TouchProbe below(addNode(scene), "below", &journal);
    bool destroyedWhenBelowHeard = false;
    // `below` was added first and so hears each phase after `self`, which makes its handler the
    // earliest point at which the destruction can be observed.
    below.on(removalPhase, [&](Touch*) { destroyedWhenBelowHeard = destroyed; });
    Node* node = WatchedNode::create(&destroyed);
    scene->addChild(node);
    auto* listener = journalingListener("self", journal, false);
    bool usableAfterRemoval = false;
    // Builds the handler for one phase. `phase` and `entry` are captured by value because they are
    // parameters of this outer lambda and end with it; the rest are locals of the test, which live
    // through all the steps.
    auto removeIn = [&](Touch::Phase phase, const std::string& entry) {
        return [&, phase, entry](Touch*) {
            journal.push_back(entry);
            if (phase != removalPhase)
                return;
            node->removeFromParent();
            // The handler carries on with its node, as dialogs and pop layers do.
            usableAfterRemoval = !destroyed && !node->isRunning() && node->getParent() == nullptr;
        };
    };
    listener->onTouchMoved = removeIn(Touch::Phase::Moved, "self moved");
    listener->onTouchEnded = removeIn(Touch::Phase::Ended, "self ended");
    // Began has to return a bool, unlike the other two handlers, so the common handler is wrapped.
    // It claims the touch even when it has just removed the node.
    listener->onTouchBegan = [began = removeIn(Touch::Phase::Began, "self began")](Touch* touch) {
        began(touch);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // Without this frame the pool's reference could keep the node alive past its handler, and
    // `destroyedWhenBelowHeard` would stay false.
    host.step();  // the pool lets go: the scene is the node's only owner

    input.touchBegan(kPoint);
    host.step();
    input.touchMoved(kPoint + Vec2(3, 0));
    host.step();
    input.touchEnded(kPoint + Vec2(6, 0));
    host.step();

    EXPECT_EQ(journal, GetParam().expected);
    EXPECT_TRUE(usableAfterRemoval);
    EXPECT_TRUE(destroyedWhenBelowHeard);
}

// The entries of `self` stop after the phase in which it removes its node, while `below` hears all
// three phases because `self` does not swallow. Removal in Moved, for example, leaves "self moved"
// in the journal but no "self ended".
INSTANTIATE_TEST_SUITE_P(
    Phases, NodeRemovedInItsOwnHandler,
    ::testing::Values(
        RemovalCase{Touch::Phase::Began, {"self began", "below began", "below moved", "below ended"}},
        RemovalCase{Touch::Phase::Moved,
                    {"self began", "below began", "self moved", "below moved", "below ended"}},
        RemovalCase{Touch::Phase::Ended,
                    {"self began", "below began", "self moved", "below moved", "self ended", "below ended"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) {
        // The returned text becomes part of the test's name, so it must be unique among the cases
        // and hold only letters, digits and underscores.
        return std::string(TouchProbe::phaseName(info.param.phase));
    });

// One way to silence a listener. `stop` receives both the listener and its node, and each case
// uses the one it needs.
struct StopCase {
    std::string name;
    std::function<void(EventListener*, Node*)> stop;
};

class ListenerStoppedDuringDispatch : public EventsTest, public ::testing::WithParamInterface<StopCase> {};

void PrintTo(const StopCase& stop, std::ostream* out) {
    *out << stop.name;
}

// `upper` hears Began first and stops `lower` from inside that call, while the same Began is still
// on its way. `upper` lets touches through, so the silence of `lower` comes from being stopped and
// not from swallowing. The later Ended skips it as well, as it never claimed the touch.
TEST_P(ListenerStoppedDuringDispatch, IsNotCalledForThatTouch) {
    Node* lowerNode = addNode(scene);
    Journal journal;
    TouchProbe lower(lowerNode, "lower", &journal);
    TouchProbe upper(addNode(scene), "upper", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    upper.onBegan([&](Touch*) { GetParam().stop(lower.listener(), lowerNode); });

    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"upper began", "upper ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ListenerStoppedDuringDispatch,
    ::testing::Values(StopCase{"Removed",
                               [](EventListener* l, Node*) { dispatcher()->removeEventListener(l); }},
                      StopCase{"Disabled", [](EventListener* l, Node*) { l->setEnabled(false); }},
                      StopCase{"NodePaused", [](EventListener*, Node* n) { n->pause(); }},
                      StopCase{"NodeLeftTheTree",
                               [](EventListener*, Node* n) {
                                   // The extra reference keeps the node alive when its parent lets
                                   // go, and autorelease hands that reference to the pool. The
                                   // case therefore covers a node that has left the tree but still
                                   // exists during the dispatch.
                                   n->retain();
                                   n->removeFromParent();
                                   n->autorelease();
                               }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(EventsTest, ClaimerPausedMidTouchGetsNoEndedAndWorksAgainAfterResume) {
    Node* node = addNode(scene);
    TouchProbe probe(node, "probe");

    // A hold of 2 spans 3 frames, with Began in the first and Ended in the last. Stepping one
    // frame less stops just before Ended, which then falls due while the node is paused.
    host.step(input.hold(kPoint, 2) - 1);
    node->pause();
    host.step();
    node->resume();
    host.step(input.tap(kPoint));

    // The first Began has no partner, not even a Cancelled. The other two entries are the complete
    // tap after the resume.
    EXPECT_EQ(probe.phases(),
              (std::vector<Touch::Phase>{Touch::Phase::Began, Touch::Phase::Began, Touch::Phase::Ended}));
}

TEST_F(EventsTest, ListenerUnderAPushedSceneGetsNothingUntilPoppedThenOneListenerWorks) {
    TouchProbe probe(addNode(scene), "probe");
    // A scene change is requested here and given a frame of its own, so the tap that follows meets
    // the pushed scene. The same is done after the pop.
    host.director()->pushScene(Scene::create());
    host.step();

    host.step(input.tap(kPoint));
    EXPECT_TRUE(probe.records().empty());

    host.director()->popScene();
    host.step();
    host.step(input.tap(kPoint));

    // Leaving and re-entering the running scene must not register the listener a second time.
    EXPECT_EQ(dispatcher()->getListenersInDispatchOrder(EventListener::Type::TouchOneByOne).size(), 1u);
    EXPECT_EQ(probe.phases(), (std::vector<Touch::Phase>{Touch::Phase::Began, Touch::Phase::Ended}));
}

TEST_F(EventsTest, SceneFrozenByASwitchRequestGetsNoFurtherTouches) {
    TouchProbe probe(addNode(scene), "probe", nullptr, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    probe.onBegan([&](Touch*) { host.director()->replaceScene(Scene::create()); });

    // All three events are queued before one step, so they share an input phase. The handler of
    // the first asks for the scene switch, and from then on even the Ended of the touch the probe
    // has claimed is held back.
    input.touchBegan(kPoint, 0);
    input.touchBegan(kPoint, 1);
    input.touchEnded(kPoint, 0);
    host.step();

    ASSERT_EQ(probe.records().size(), 1u);
    EXPECT_EQ(probe.records()[0].id, 0);
}

TEST_F(EventsTest, EachTouchOfAMultiTouchIsClaimedOnItsOwn) {
    std::vector<std::string> calls;
    auto* listener = EventListenerTouchOneByOne::create();
    auto note = [&calls](const char* phase, Touch* touch) {
        calls.push_back(std::string(phase) + " " + std::to_string(touch->getId()));
    };
    listener->onTouchBegan = [note](Touch* touch) {
        note("began", touch);
        // Touch 2 is refused, so its moves and its end must not arrive, while touches 0 and 1
        // carry on.
        return touch->getId() != 2;
    };
    listener->onTouchMoved = [note](Touch* touch) { note("moved", touch); };
    listener->onTouchEnded = [note](Touch* touch) { note("ended", touch); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, addNode(scene));

    for (int id : {0, 1, 2})
        input.touchBegan(kPoint, id);
    host.step();
    for (int id : {2, 1, 0})
        input.touchMoved(kPoint + Vec2(1, 1), id);
    input.touchEnded(kPoint, 1);
    host.step();
    input.touchEnded(kPoint, 0);
    input.touchEnded(kPoint, 2);
    host.step();

    // Moves arrive in the order they were queued, 2, 1, 0, with the refused touch left out: 1
    // comes before 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"began 0", "began 1", "began 2", "moved 1", "moved 0",
                                               "ended 1", "ended 0"}));
}

// Id 4 starts a second time with no Ended between. The listener that claimed the first touch gets
// a Cancelled before the new Began, so its handlers see every touch closed before the next one
// opens, and a log line records the event.
TEST_F(EventsTest, TouchThatBeginsAgainBeforeEndingIsCancelledFirst) {
    TouchProbe probe(addNode(scene), "probe");

    input.touchBegan(kPoint, 4);
    host.step();
    input.touchBegan(kPoint + Vec2(50, 0), 4);
    host.step();

    EXPECT_EQ(probe.phases(),
              (std::vector<Touch::Phase>{Touch::Phase::Began, Touch::Phase::Cancelled, Touch::Phase::Began}));
    EXPECT_TRUE(host.logs().hasLineContaining("engine: touch 4 began again before it ended"));
}
