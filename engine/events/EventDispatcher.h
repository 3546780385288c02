#pragma once

#include <atomic>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;

// Delivers touches, keys and accelerometer samples to listeners registered for nodes.
//
//   auto* listener = EventListenerTouchOneByOne::create();
//   listener->setSwallowTouches(true);
//   listener->onTouchBegan = [this](Touch* touch) { return isHit(touch->getLocation()); };
//   listener->onTouchEnded = [this](Touch*) { press(); };
//   auto* dispatcher = Director::getInstance()->getEventDispatcher();
//   dispatcher->addEventListenerWithSceneGraphPriority(listener, this);   // inactive until `this` enters
//   ...
//   dispatcher->queueTouchInFramePixels(Touch::Phase::Began, 0, Vec2(350, 610));   // platform side
//
// Order: listeners are asked topmost-drawn first — the reverse of the director's scene-graph
// order, hidden nodes included, recomputed for every event — and the listeners of one node in
// registration order. Only listeners of running nodes outside a frozen scene take part, and
// only when enabled and not paused. A listener added during a dispatch waits for the next
// event; one removed, disabled or paused during it is not called again for that event. The
// listener's node is kept alive while its callback runs.
//
// Touches: each touch is its own event. Began asks one-by-one listeners in order until a
// swallowing one claims it; moved, ended and cancelled go to the claimers only, in the current
// order. All-at-once listeners come after them, in the same order, with every phase of a touch
// that no swallowing listener claimed or holds a claim on. Keys go
// to every keyboard listener. A sample goes once to every acceleration listener while the
// accelerometer is on; samples that arrive while it is off are dropped.
//
// Threads: the queue… entry points may be called from any thread; they hand the event to the
// director's next input phase. Everything else runs on the game loop.
// Ownership: the director creates the dispatcher. It retains every registered listener until
// the listener is removed; a node's listeners are removed when the node is destroyed.
class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Registration. A null listener or node, a listener already registered, or one without its
    // callbacks is refused with a log line. A listener of a node that does not run starts paused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Idempotent.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    // Called by the node's pause and resume (exit and enter). Paused listeners keep their claims.
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);
    // Registered listeners of `type` whose node is in the running scene or under the
    // notification node, in the order an event would reach them.
    std::vector<EventListener*> getListenersInDispatchOrder(EventListener::Type type) const;
    // The listeners of `type` registered for `node`, in registration order.
    std::vector<EventListener*> getListenersForTarget(const Node* node, EventListener::Type type) const;

    // Platform entry points, any thread: delivered in the next input phase, in arrival order.
    void queueTouchInFramePixels(Touch::Phase phase, int id, const Vec2& framePixel);
    void queueTouchInView(Touch::Phase phase, int id, const Vec2& locationInView);
    // Auto-repeated presses are not delivered.
    void queueKeyPressed(int keyCode, bool autoRepeat);
    void queueKeyReleased(int keyCode);
    // In units of g.
    void queueAcceleration(double x, double y, double z);

    // Dispatch now, on the game loop (the input phase runs these).
    void dispatchTouch(Touch::Phase phase, int id, const Vec2& locationInView);
    void dispatchKeyPressed(int keyCode) { dispatchKey(keyCode, true); }
    void dispatchKeyReleased(int keyCode) { dispatchKey(keyCode, false); }
    void dispatchAcceleration(double x, double y, double z);

    // The device's accelerometer switch (off until someone turns it on) and its sampling
    // interval in seconds, stored for the platform to read. Any thread.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerInterval(double seconds) { accelerometerInterval_ = seconds; }
    double getAccelerometerInterval() const { return accelerometerInterval_; }

private:
    struct TouchRecord {
        Touch* touch = nullptr;
        std::vector<EventListener*> claimers;
    };

    void beginTouch(int id, const Vec2& locationInView);
    void continueTouch(Touch::Phase phase, int id, const Vec2& locationInView);
    void dispatchToAllAtOnce(Touch::Phase phase, Touch* touch);
    static bool isHeldBySwallower(const std::vector<EventListener*>& claimers);
    void claim(int touchId, EventListener* listener);
    void dropClaims(const EventListener* listener);
    std::vector<EventListener*> inDispatchOrder(const std::vector<EventListener*>& listeners) const;
    void dispatchKey(int keyCode, bool pressed);
    bool isListening(const EventListener* listener) const;
    void setPausedForTarget(const Node* node, bool paused);

    // Per node, in registration order.
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersByNode_;
    // Fingers down, by touch id.
    std::map<int, TouchRecord> touches_;
    std::atomic<bool> accelerometerEnabled_{false};
    std::atomic<double> accelerometerInterval_{1.0 / 60.0};
};

}  // namespace engine
