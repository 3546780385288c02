/*
 * Plays taps and drags over small node trees and checks which touch listeners are asked, in which
 * order, and what claiming, declining and swallowing mean for those behind. A table of node pairs
 * feeds two parameterized tests, one with a swallowing probe on top and one with a probe that lets
 * the touch through; the later tests build their own nodes. The probes of a test write into one
 * shared journal, so the order between listeners becomes the order of lines in a single list that
 * is compared as a whole.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "events_fixture.h"

using engine::Node;
using engine::Scene;
using engine::Vec2;
using eventstest::EventsTest;
using eventstest::Journal;
using testsupport::TouchProbe;

namespace {

const Vec2 kPoint(100, 200);

// Two listening nodes, `top` expected to be asked before `bottom`.
struct OrderCase {
    std::string name;
    // Must attach both nodes below the given scene and return them as {top, bottom}. The tests
    // unpack the pair by position, so a swapped pair turns the expectation round.
    std::function<std::pair<Node*, Node*>(Scene*)> build;
};

class TouchOrder : public EventsTest, public ::testing::WithParamInterface<OrderCase> {};

const OrderCase kOrderCases[] = {
    {"LaterSiblingAtTheSameZ",
     [](Scene* scene) {
         Node* bottom = Node::create();
         Node* top = Node::create();
         scene->addChild(bottom);
         // Both have z 0, so the later arrival is on top.
         scene->addChild(top);
         return std::make_pair(top, bottom);
     }},
    {"HigherZSiblingAddedFirst",
     [](Scene* scene) {
         Node* top = Node::create();
         Node* bottom = Node::create();
         // 3 beats 1 although this node arrives first.
         scene->addChild(top, 3);
         scene->addChild(bottom, 1);
         return std::make_pair(top, bottom);
     }},
    {"ChildBeforeItsParent",
     [](Scene* scene) {
         Node* bottom = Node::create();
         Node* top = Node::create();
         scene->addChild(bottom);
         // A child with z 0 lies above its parent.
         bottom->addChild(top);
         return std::make_pair(top, bottom);
     }},
    {"ParentBeforeItsNegativeZChild",
     [](Scene* scene) {
         Node* top = Node::create();
         Node* bottom = Node::create();
         scene->addChild(top);
         // A negative z puts the child behind its own parent, so the parent is asked first.
         top->addChild(bottom, -1);
         return std::make_pair(top, bottom);
     }},
    {"HigherGlobalZAddedEarlier",
     [](Scene* scene) {
         Node* top = Node::create();
         Node* bottom = Node::create();
         // Global z is compared first: 10 against 0 wins over the other node's local z of 5 and
         // its later arrival.
         top->setGlobalZOrder(10);
         scene->addChild(top);
         scene->addChild(bottom, 5);
         return std::make_pair(top, bottom);
     }},
    {"ResetLocalZMakesTheLatestArrival",
     [](Scene* scene) {
         Node* top = Node::create();
         Node* bottom = Node::create();
         scene->addChild(top);
         scene->addChild(bottom);
         // The value stays 0, but setting it makes the node count as newly arrived, which moves it
         // past the sibling added after it.
         top->setLocalZOrder(0);
         return std::make_pair(top, bottom);
     }},
    {"InvisibleNodeOnTop",
     [](Scene* scene) {
         Node* bottom = Node::create();
         Node* top = Node::create();
         scene->addChild(bottom);
         scene->addChild(top);
         // Being invisible takes neither the node nor its listener out of the order.
         top->setVisible(false);
         return std::make_pair(top, bottom);
     }},
    {"NodeUnderAnInvisibleParent",
     [](Scene* scene) {
         Node* bottom = Node::create();
         Node* hidden = Node::create();
         Node* top = Node::create();
         scene->addChild(bottom);
         scene->addChild(hidden);
         hidden->addChild(top);
         // The same holds when it is the parent that is hidden.
         hidden->setVisible(false);
         return std::make_pair(top, bottom);
     }},
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages.
void PrintTo(const OrderCase& orderCase, std::ostream* out) {
    *out << orderCase.name;
}

// Becomes the suffix of the test name, so case names have to be unique and free of spaces and
// punctuation.
std::string caseName(const ::testing::TestParamInfo<OrderCase>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(TouchOrder, SwallowingClaimerOnTopHidesTheTouchFromTheOneBelow) {
    auto [top, bottom] = GetParam().build(scene);
    Journal journal;
    // The lower probe is created first, so the expected order can't come from the order of
    // creation.
    TouchProbe below(bottom, "bottom", &journal);
    TouchProbe above(top, "top", &journal);

    host.step(input.drag(kPoint, kPoint + Vec2(10, 0), 1));

    EXPECT_EQ(journal, (Journal{"top began", "top moved", "top ended"}));
}

TEST_P(TouchOrder, ClaimerThatLetsTheTouchThroughSharesEveryPhaseInOrder) {
    auto [top, bottom] = GetParam().build(scene);
    Journal journal;
    TouchProbe below(bottom, "bottom", &journal);
    // The two extra arguments replace the defaults, under which a probe claims and swallows.
    TouchProbe above(top, "top", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);

    host.step(input.drag(kPoint, kPoint + Vec2(10, 0), 1));

    EXPECT_EQ(journal, (Journal{"top began", "bottom began", "top moved", "bottom moved", "top ended",
                                "bottom ended"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchOrder, ::testing::ValuesIn(kOrderCases), caseName);

TEST_F(EventsTest, ListenerThatDeclinesIsPassedAndGetsNoLaterPhase) {
    Journal journal;
    TouchProbe below(addNode(scene), "bottom", &journal);
    // Declining ends its part in the touch: no "top ended" follows, and the touch goes on to the
    // node below.
    TouchProbe above(addNode(scene), "top", &journal, TouchProbe::DECLINES);

    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"top began", "bottom began", "bottom ended"}));
}

TEST_F(EventsTest, ListenersOfOneNodeAreAskedInRegistrationOrder) {
    Node* node = addNode(scene);
    Journal journal;
    TouchProbe first(node, "first", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    TouchProbe second(node, "second", &journal);
    // Not asked at all, because the second probe claims and swallows before its turn.
    TouchProbe third(node, "third", &journal);

    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"first began", "second began", "first ended", "second ended"}));
}

TEST_F(EventsTest, ChangedZOrderTakesEffectAtTheNextTouch) {
    Node* left = addNode(scene);
    Node* right = addNode(scene);
    Journal journal;
    TouchProbe leftProbe(left, "left", &journal);
    TouchProbe rightProbe(right, "right", &journal);
    // Each raises the other above itself.
    leftProbe.onBegan([&](engine::Touch*) { right->setLocalZOrder(left->getLocalZOrder() + 1); });
    rightProbe.onBegan([&](engine::Touch*) { left->setLocalZOrder(right->getLocalZOrder() + 1); });

    // Both start at z 0, so right is asked first and lifts left to 1, yet still gets its own end.
    // The second tap goes to left, which lifts right to 2, and the third goes to right again.
    host.step(input.tap(kPoint));
    host.step(input.tap(kPoint));
    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"right began", "right ended", "left began", "left ended", "right began",
                                "right ended"}));
}

TEST_F(EventsTest, AtEqualGlobalZTheEnteredNotificationSubtreeIsAskedBeforeTheScene) {
    Node* root = Node::create();
    host.director()->setNotificationNode(root);
    Node* holder = Node::create();
    Node* overlay = Node::create();
    holder->addChild(overlay);
    // Entered by hand, which lets the overlay's listener take part; the sibling added below
    // without this call stays silent.
    holder->onEnter();
    root->addChild(holder);
    Node* notEntered = Node::create();
    root->addChild(notEntered);
    // Above everything else in the scene, and at the same global z as the overlay.
    Node* sceneNode = addNode(scene, 100);
    // With different global z values the test would pass or fail for another reason than the one
    // in its name.
    ASSERT_EQ(sceneNode->getGlobalZOrder(), overlay->getGlobalZOrder());
    Journal journal;
    TouchProbe sceneProbe(sceneNode, "scene", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    TouchProbe overlayProbe(overlay, "overlay", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);
    TouchProbe idleProbe(notEntered, "not entered", &journal, TouchProbe::CLAIMS, TouchProbe::LETS_THROUGH);

    host.step(input.tap(kPoint));
    // The first tap reached both; from here on the overlay keeps the touch from the scene node.
    overlayProbe.listener()->setSwallowTouches(true);
    host.step(input.tap(kPoint));

    EXPECT_EQ(journal, (Journal{"overlay began", "scene began", "overlay ended", "scene ended",
                                "overlay began", "overlay ended"}));
    // Balances the manual onEnter before the holder is detached.
    holder->onExit();
    root->removeChild(holder);
}
