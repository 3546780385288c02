/*
 * Tests the switches a layer offers for touches, keys and acceleration, each of which ties a
 * dispatcher listener to the layer's virtual handlers. JournalLayer overrides those handlers to
 * write into a journal, often shared with a probe or further layers, so that one list shows who
 * heard what and in which order. Listener counts taken from the dispatcher show whether a switch
 * really registered or removed something. As with plain nodes, a sibling added later hears events
 * earlier.
 */
#include <string>
#include <vector>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Layer.h"
#include "events_fixture.h"

using engine::Acceleration;
using engine::EventListener;
using engine::Layer;
using engine::Scene;
using engine::Touch;
using engine::Vec2;
using eventstest::dispatcher;
using eventstest::EventsTest;
using eventstest::Journal;
using testsupport::TouchProbe;

namespace {

const Vec2 kPoint(100, 200);
constexpr int kBack = engine::EventListenerKeyboard::KEY_BACK;

// A layer whose handlers write "<name> <what>" into a journal.
class JournalLayer : public Layer {
public:
    // The constructor is private, so layers come only from here, initialised and autoreleased. A
    // caller that does not add the layer to a parent has to retain it before the next frame.
    static JournalLayer* create(const std::string& name, Journal& journal) {
        auto* layer = new JournalLayer(name, journal);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(Touch*) override {
        note("began");
        return true;
    }
    void onTouchMoved(Touch*) override { note("moved"); }
    void onTouchEnded(Touch*) override { note("ended"); }
    void onTouchCancelled(Touch*) override { note("cancelled"); }
    void onKeyPressed(int key) override { note("pressed " + std::to_string(key)); }
    void onKeyReleased(int key) override { note("released " + std::to_string(key)); }
    void onAcceleration(const Acceleration& sample) override { note("tilt " + std::to_string(sample.x)); }

private:
    JournalLayer(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void note(const std::string& what) { journal_.push_back(name_ + " " + what); }

    std::string name_;
    // Kept by reference, so the journal must outlive every event the layer can hear.
    Journal& journal_;
};

// Counts over the whole dispatcher, so the listeners of probes in the scene are included.
std::size_t listenerCount(EventListener::Type type) {
    return dispatcher()->getListenersInDispatchOrder(type).size();
}

}  // namespace

TEST_F(EventsTest, LayerCoversTheWindowFromItsOrigin) {
    Layer* layer = Layer::create();
    // Position refers to the layer's lower left corner, yet scaling is done about its centre. At
    // scale 0.5 the corner therefore moves inwards from 0 to a quarter of the window, as the last
    // check shows.
    layer->setPosition(Vec2::ZERO);
    scene->addChild(layer);
    const engine::Size window = host.director()->getWinSize();

    EXPECT_EQ(layer->getContentSize(), window);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2::ZERO), Vec2::ZERO);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(window.width, window.height)),
              Vec2(window.width, window.height));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2::ZERO), Vec2(window.width / 4, window.height / 4));
}

TEST_F(EventsTest, LayerTouchSwitchRegistersOneSwallowingListenerBoundToItsHandlers) {
    Journal journal;
    TouchProbe below(addNode(scene), "below", &journal);
    auto* layer = JournalLayer::create("layer", journal);
    scene->addChild(layer);

    layer->setTouchEnabled(true);
    // Switching on twice must not add a second listener: the count of 2 is one for the layer and
    // one for `below`. A duplicate would also write each journal entry twice.
    layer->setTouchEnabled(true);
    host.step(host.input().drag(kPoint, kPoint + Vec2(0, 20), 1));
    EXPECT_EQ(listenerCount(EventListener::Type::TouchOneByOne), 2u);
    EXPECT_EQ(journal, (Journal{"layer began", "layer moved", "layer ended"}));

    journal.clear();
    // With the layer's listener gone, the same tap falls through to `below`, which the layer had
    // been hiding.
    layer->setTouchEnabled(false);
    host.step(host.input().tap(kPoint));
    EXPECT_EQ(listenerCount(EventListener::Type::TouchOneByOne), 1u);
    EXPECT_EQ(journal, (Journal{"below began", "below ended"}));
}

// Choosing a mode is only a setting. Neither call may register a listener or turn touches on.
TEST_F(EventsTest, LayerTouchModeRegistersNothing) {
    Layer* layer = Layer::create();
    scene->addChild(layer);

    layer->setTouchMode(Layer::TouchMode::AllAtOnce);
    layer->setTouchMode(Layer::TouchMode::OneByOne);

    EXPECT_EQ(listenerCount(EventListener::Type::TouchOneByOne), 0u);
    EXPECT_FALSE(layer->isTouchEnabled());
}

TEST_F(EventsTest, LayerThatStopsSwallowingLetsTouchesThrough) {
    Journal journal;
    TouchProbe below(addNode(scene), "below", &journal);
    auto* layer = JournalLayer::create("layer", journal);
    // Set before touches are enabled and before the layer enters the scene, so it has to carry
    // over to the listener registered afterwards. The layer still claims the touch and hears its
    // end, ahead of `below`.
    layer->setSwallowsTouches(false);
    layer->setTouchEnabled(true);
    scene->addChild(layer);

    host.step(host.input().tap(kPoint));

    EXPECT_EQ(journal, (Journal{"layer began", "below began", "layer ended", "below ended"}));
}

TEST_F(EventsTest, LayerEnabledBeforeItEntersListensOnlyOnceEntered) {
    Journal journal;
    auto* layer = JournalLayer::create("layer", journal);
    layer->setTouchEnabled(true);
    // Nothing owns the layer while it has no parent, and the step below would let the pool destroy
    // it. The reference is given back once the scene holds the layer.
    layer->retain();

    host.step(host.input().tap(kPoint));
    EXPECT_TRUE(journal.empty());

    scene->addChild(layer);
    layer->release();
    host.step(host.input().tap(kPoint));
    EXPECT_EQ(journal, (Journal{"layer began", "layer ended"}));
}

// `covered` sits in the scene under the pushed one and stays silent although its keypad is on. The
// two layers of the running scene both hear each event, `tip` first because it was added last;
// neither can keep the key from the other.
TEST_F(EventsTest, EveryKeypadLayerOfTheRunningSceneHearsOneBackPress) {
    Journal journal;
    auto* covered = JournalLayer::create("covered", journal);
    covered->setKeypadEnabled(true);
    scene->addChild(covered);
    Scene* game = Scene::create();
    auto* gameLayer = JournalLayer::create("game", journal);
    auto* tip = JournalLayer::create("tip", journal);
    game->addChild(gameLayer);
    game->addChild(tip);
    gameLayer->setKeypadEnabled(true);
    tip->setKeypadEnabled(true);
    host.director()->pushScene(game);
    host.step();

    host.input().pressKey(kBack);
    host.step();
    tip->setKeypadEnabled(false);
    // Queues a press without a release, so with `tip` switched off exactly one more entry follows,
    // from `game`.
    host.input().keyDown(kBack);
    host.step();

    EXPECT_EQ(journal, (Journal{"tip pressed 6", "game pressed 6", "tip released 6", "game released 6",
                                "game pressed 6"}));
}

TEST_F(EventsTest, LayerAccelerometerSwitchTurnsTheDeviceOnAndDeliversSamples) {
    Journal journal;
    auto* layer = JournalLayer::create("layer", journal);
    scene->addChild(layer);
    ASSERT_FALSE(dispatcher()->isAccelerometerEnabled());

    layer->setAccelerometerEnabled(true);
    host.input().accelerate(0.5, 0, 0);
    host.step();
    // Turns off only this layer's listening: the second sample is not journaled, while the
    // dispatcher's accelerometer stays on.
    layer->setAccelerometerEnabled(false);
    host.input().accelerate(0.25, 0, 0);
    host.step();

    EXPECT_TRUE(dispatcher()->isAccelerometerEnabled());
    // std::to_string writes a double with six decimals, hence 0.500000.
    EXPECT_EQ(journal, (Journal{"layer tilt 0.500000"}));
}
