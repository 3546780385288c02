/*
 * Follows key events and accelerometer samples from the dispatcher's queue to the listeners of
 * running nodes. The two helpers bind a listener to a node and append what it hears to a container
 * owned by the test, which must outlive those calls. Events are queued first and show up in the
 * container after the next host step. No handler here can claim an event, so one listener does not
 * hide it from another.
 */
#include <string>
#include <vector>

#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "events_fixture.h"

using engine::Acceleration;
using engine::EventListenerAcceleration;
using engine::EventListenerKeyboard;
using engine::Node;
using eventstest::dispatcher;
using eventstest::EventsTest;
using eventstest::Journal;

namespace {

constexpr int kBack = EventListenerKeyboard::KEY_BACK;
constexpr int kMenu = EventListenerKeyboard::KEY_MENU;

void listenToKeys(Node* node, const std::string& name, Journal& journal) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&journal, name](int key) {
        journal.push_back(name + " pressed " + std::to_string(key));
    };
    listener->onKeyReleased = [&journal, name](int key) {
        journal.push_back(name + " released " + std::to_string(key));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void listenToAcceleration(Node* node, std::vector<Acceleration>& samples) {
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create(
            [&samples](const Acceleration& sample) { samples.push_back(sample); }),
        node);
}

}  // namespace

// `upper` was added later and comes first, and being invisible does not silence it. Two listeners
// on one node keep the order in which they were registered. The detached node is not running, so
// its listener hears nothing.
TEST_F(EventsTest, KeysReachEveryKeyboardListenerOfRunningNodesInSceneGraphOrder) {
    Journal journal;
    Node* lower = addNode(scene);
    Node* upper = addNode(scene);
    upper->setVisible(false);
    Node* detached = Node::create();
    listenToKeys(lower, "lower", journal);
    listenToKeys(upper, "upper", journal);
    listenToKeys(lower, "lower again", journal);
    listenToKeys(detached, "detached", journal);

    // Each call queues a press and a release. With two keys in one frame, every event visits all
    // the listeners before the next one starts.
    host.input().pressKey(kBack);
    host.input().pressKey(kMenu);
    host.step();

    const std::string back = std::to_string(kBack);
    const std::string menu = std::to_string(kMenu);
    EXPECT_EQ(journal,
              (Journal{"upper pressed " + back, "lower pressed " + back, "lower again pressed " + back,
                       "upper released " + back, "lower released " + back, "lower again released " + back,
                       "upper pressed " + menu, "lower pressed " + menu, "lower again pressed " + menu,
                       "upper released " + menu, "lower released " + menu, "lower again released " + menu}));
}

TEST_F(EventsTest, AutoRepeatedKeyPressIsNotDelivered) {
    Journal journal;
    listenToKeys(addNode(scene), "node", journal);

    dispatcher()->queueKeyPressed(kBack, false);
    // The second argument marks a repeat. Both repeats are dropped, leaving one press and one
    // release for the key, whose code is the 6 in the expected journal.
    dispatcher()->queueKeyPressed(kBack, true);
    dispatcher()->queueKeyPressed(kBack, true);
    dispatcher()->queueKeyReleased(kBack);
    host.step();

    EXPECT_EQ(journal, (Journal{"node pressed 6", "node released 6"}));
}

TEST_F(EventsTest, AccelerationSamplesReachRunningListenersOnceEach) {
    // Comes before the samples are injected, since those arriving while the accelerometer is off
    // are lost.
    dispatcher()->setAccelerometerEnabled(true);
    std::vector<Acceleration> running;
    std::vector<Acceleration> removed;
    std::vector<Acceleration> detached;
    listenToAcceleration(addNode(scene), running);
    Node* leaving = addNode(scene);
    listenToAcceleration(leaving, removed);
    // Keeps the node alive once its parent has let go, so what is tested is a listener whose node
    // left the tree, not one whose node was destroyed.
    leaving->retain();
    leaving->removeFromParent();
    leaving->autorelease();
    listenToAcceleration(Node::create(), detached);

    host.input().accelerate(1.5, -0.25, -1.0);
    host.input().accelerate(0.0, 0.6, -0.9);
    // The input phase comes before the frame's time is added.
    const double deliveredAt = host.director()->getGameTime();
    // One frame would be enough for the delivery; the others show that a sample is not handed out
    // again.
    host.step(4);

    ASSERT_EQ(running.size(), 2u);
    EXPECT_DOUBLE_EQ(running[0].x, 1.5);
    EXPECT_DOUBLE_EQ(running[0].y, -0.25);
    EXPECT_DOUBLE_EQ(running[0].z, -1.0);
    EXPECT_DOUBLE_EQ(running[1].y, 0.6);
    EXPECT_EQ(running[0].timestamp, deliveredAt);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(detached.empty());
}

TEST_F(EventsTest, AccelerationSamplesArrivingWhileSwitchedOffAreDropped) {
    std::vector<Acceleration> samples;
    listenToAcceleration(addNode(scene), samples);

    // Switching on before the step does not bring this sample back: what counts is the state when
    // it arrived.
    host.input().accelerate(0.5, 0, 0);
    dispatcher()->setAccelerometerEnabled(true);
    host.step(2);
    EXPECT_TRUE(samples.empty());

    host.input().accelerate(0.7, 0, 0);
    host.step();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_DOUBLE_EQ(samples[0].x, 0.7);

    // The opposite order: this sample arrives while the accelerometer is on, but switching off
    // before the input phase discards it, so the count stays at 1.
    host.input().accelerate(0.9, 0, 0);
    dispatcher()->setAccelerometerEnabled(false);
    host.step();
    EXPECT_EQ(samples.size(), 1u);
}
