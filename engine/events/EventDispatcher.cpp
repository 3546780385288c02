/*
 * Takes touches, keys and accelerometer samples, queues them with the director, and delivers them
 * to listeners attached to nodes, front node first. A touch is offered to one-by-one listeners
 * when it begins; those that accept become its claimers and receive its later phases, while
 * all-at-once listeners get it unless a swallowing claimer holds it. Registered listeners are
 * retained per node, and live touches are retained by id. Because callbacks may remove listeners
 * or nodes, each dispatch works on a retained snapshot and tests a listener again just before
 * calling it.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

Director* director() {
    return Director::getInstance();
}

// The listeners of one dispatch, kept alive while their callbacks may remove them.
class ListenerSnapshot {
public:
    explicit ListenerSnapshot(std::vector<EventListener*> listeners) : listeners_(std::move(listeners)) {
        for (EventListener* listener : listeners_)
            listener->retain();
    }
    ~ListenerSnapshot() {
        for (EventListener* listener : listeners_)
            listener->release();
    }
    // A copy would release the same listeners a second time without having retained them.
    ListenerSnapshot(const ListenerSnapshot&) = delete;
    ListenerSnapshot& operator=(const ListenerSnapshot&) = delete;
    const std::vector<EventListener*>& listeners() const { return listeners_; }

private:
    std::vector<EventListener*> listeners_;
};

// Runs a listener's callback with its node kept alive; a node whose last owner let go inside
// the callback dies when it returns. The callback is copied so it may replace itself.
template <class Callback, class... Args>
auto callWithNodeAlive(const EventListener* listener, Callback callback, Args&&... args) {
    RefGuard keepNode(listener->getAssociatedNode());
    return callback(std::forward<Args>(args)...);
}

// Began has no case because its callback returns whether the touch is claimed and so has another
// type; beginTouch() calls it directly.
const std::function<void(Touch*)>& touchCallback(const EventListenerTouchOneByOne* listener,
                                                 Touch::Phase phase) {
    switch (phase) {
        case Touch::Phase::Moved:
            return listener->onTouchMoved;
        case Touch::Phase::Ended:
            return listener->onTouchEnded;
        default:
            return listener->onTouchCancelled;
    }
}

const EventListenerTouchAllAtOnce::TouchesCallback& touchesCallback(
    const EventListenerTouchAllAtOnce* listener, Touch::Phase phase) {
    switch (phase) {
        case Touch::Phase::Began:
            return listener->onTouchesBegan;
        case Touch::Phase::Moved:
            return listener->onTouchesMoved;
        case Touch::Phase::Ended:
            return listener->onTouchesEnded;
        default:
            return listener->onTouchesCancelled;
    }
}

}  // namespace

// Gives back the two kinds of reference held here, one per live touch and one per registered
// listener. Claimer lists hold plain pointers and need no release.
EventDispatcher::~EventDispatcher() {
    for (auto& [id, record] : touches_)
        record.touch->release();
    for (auto& [node, listeners] : listenersByNode_) {
        for (EventListener* listener : listeners)
            listener->release();
    }
}

// Registration -------------------------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("engine: addEventListenerWithSceneGraphPriority refused a null listener or node");
        return;
    }
    // A listener belongs to one node at a time. A second registration would put it in two lists,
    // while removal looks in the list of its current node alone.
    if (listener->isRegistered()) {
        log("engine: addEventListenerWithSceneGraphPriority refused a listener already registered");
        return;
    }
    if (!listener->checkAvailable()) {
        log("engine: addEventListenerWithSceneGraphPriority refused a listener without callbacks");
        return;
    }
    // This reference belongs to the registration and is given back in removeEventListener().
    listener->retain();
    // A listener added to a node that is not running starts paused, and hears nothing until
    // resumeEventListenersForTarget() is called for that node.
    listener->setRegistration(node, !node->isRunning());
    listenersByNode_[node].push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered())
        return;
    auto found = listenersByNode_.find(listener->getAssociatedNode());
    // The lookup result is used unchecked: a registered listener is always in the list of its
    // node, because both are set and cleared together.
    std::vector<EventListener*>& listeners = found->second;
    listeners.erase(std::find(listeners.begin(), listeners.end(), listener));
    // Dropping the empty list leaves no key for a node that may soon be gone, and lets the
    // empty-map shortcut in getListenersInDispatchOrder() work.
    if (listeners.empty())
        listenersByNode_.erase(found);
    // Claims are unretained pointers, so they must go before the release below, which may destroy
    // the listener.
    dropClaims(listener);
    listener->setRegistration(nullptr, false);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    auto found = listenersByNode_.find(node);
    if (found == listenersByNode_.end())
        return;
    // A copy is needed because each removal erases from the stored list, and the last one erases
    // the map entry itself.
    std::vector<EventListener*> listeners = found->second;
    for (EventListener* listener : listeners)
        removeEventListener(listener);
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    setPausedForTarget(node, true);
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    setPausedForTarget(node, false);
}

void EventDispatcher::setPausedForTarget(const Node* node, bool paused) {
    auto found = listenersByNode_.find(node);
    if (found == listenersByNode_.end())
        return;
    for (EventListener* listener : found->second)
        listener->setPaused(paused);
}

// Walks the draw order backwards, so what is drawn last is asked first: nodes drawn A, B, C are
// visited C, B, A. Listeners of the same node keep their registration order, and nodes absent from
// the draw order contribute nothing.
std::vector<EventListener*> EventDispatcher::getListenersInDispatchOrder(EventListener::Type type) const {
    std::vector<EventListener*> ordered;
    if (listenersByNode_.empty())
        return ordered;
    std::vector<Node*> drawOrder = director()->sceneGraphOrder(true);
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
        const std::vector<EventListener*> ofNode = getListenersForTarget(*node, type);
        ordered.insert(ordered.end(), ofNode.begin(), ofNode.end());
    }
    return ordered;
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node,
                                                                   EventListener::Type type) const {
    std::vector<EventListener*> listeners;
    auto found = listenersByNode_.find(node);
    if (found == listenersByNode_.end())
        return listeners;
    for (EventListener* listener : found->second) {
        if (listener->getType() == type)
            listeners.push_back(listener);
    }
    return listeners;
}

// Called right before each callback, since an earlier callback in the same dispatch may have
// disabled, paused or removed this listener, or stopped its node. A removed listener is recognised
// by its null node.
bool EventDispatcher::isListening(const EventListener* listener) const {
    const Node* node = listener->getAssociatedNode();
    return node && listener->isEnabled() && !listener->isPaused() && node->isRunning() &&
           !director()->isFrozen(node);
}

// Platform entry points ------------------------------------------------------------------------

void EventDispatcher::queueTouchInFramePixels(Touch::Phase phase, int id, const Vec2& framePixel) {
    // The view is read on the game loop, where it lives.
    director()->queueInputEvent([this, phase, id, framePixel] {
        GLView* view = director()->getGLView();
        // Without a view there is nothing to convert with, and the pixel position is used as the
        // view position.
        dispatchTouch(phase, id, view ? view->frameToView(framePixel) : framePixel);
    });
}

void EventDispatcher::queueTouchInView(Touch::Phase phase, int id, const Vec2& locationInView) {
    director()->queueInputEvent(
        [this, phase, id, locationInView] { dispatchTouch(phase, id, locationInView); });
}

void EventDispatcher::queueKeyPressed(int keyCode, bool autoRepeat) {
    // Repeats are dropped before queuing, so holding a key down does not produce further presses.
    if (autoRepeat)
        return;
    director()->queueInputEvent([this, keyCode] { dispatchKeyPressed(keyCode); });
}

void EventDispatcher::queueKeyReleased(int keyCode) {
    director()->queueInputEvent([this, keyCode] { dispatchKeyReleased(keyCode); });
}

void EventDispatcher::queueAcceleration(double x, double y, double z) {
    // Samples are turned away here while the accelerometer is off, which keeps them out of the
    // input queue; dispatchAcceleration() tests again because it may be switched off before a
    // queued sample is delivered.
    if (!isAccelerometerEnabled())
        return;
    director()->queueInputEvent([this, x, y, z] { dispatchAcceleration(x, y, z); });
}

// Touches ---------------------------------------------------------------------------------------

void EventDispatcher::dispatchTouch(Touch::Phase phase, int id, const Vec2& locationInView) {
    if (phase == Touch::Phase::Began)
        beginTouch(id, locationInView);
    else
        continueTouch(phase, id, locationInView);
}

void EventDispatcher::beginTouch(int id, const Vec2& locationInView) {
    if (touches_.count(id)) {
        log("engine: touch %d began again before it ended; the old one is cancelled", id);
        // Cancelling first tells the old claimers that their touch is over and removes its record,
        // so the new touch starts with an empty claimer list.
        continueTouch(Touch::Phase::Cancelled, id, locationInView);
    }
    Touch* touch = Touch::create(id, locationInView, director()->convertToGL(locationInView));
    // This reference belongs to the record in touches_ and is released when the touch ends or is
    // cancelled. The guard below holds another for the length of this function, in case a callback
    // causes the record to be erased.
    touch->retain();
    touches_[id].touch = touch;
    RefGuard keepTouch(touch);
    ListenerSnapshot candidates(getListenersInDispatchOrder(EventListener::Type::TouchOneByOne));
    bool swallowed = false;
    for (EventListener* listener : candidates.listeners()) {
        if (!isListening(listener))
            continue;
        auto* oneByOne = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!callWithNodeAlive(listener, oneByOne->onTouchBegan, touch))
            continue;
        // A claimer whose node died in its handler still hides the touch; it just keeps no claim.
        if (listener->isRegistered())
            claim(id, listener);
        // Say A accepts without swallowing, B accepts and swallows, and C comes after them: A and
        // B both hold claims, C is not asked, and the all-at-once listeners do not see the touch
        // begin.
        if (oneByOne->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed)
        dispatchToAllAtOnce(Touch::Phase::Began, touch);
}

void EventDispatcher::dispatchToAllAtOnce(Touch::Phase phase, Touch* touch) {
    ListenerSnapshot listeners(getListenersInDispatchOrder(EventListener::Type::TouchAllAtOnce));
    // The callback type takes a list, but touches are dispatched singly, so it holds exactly one
    // here.
    const std::vector<Touch*> touches{touch};
    for (EventListener* listener : listeners.listeners()) {
        if (!isListening(listener))
            continue;
        const auto& callback = touchesCallback(static_cast<EventListenerTouchAllAtOnce*>(listener), phase);
        if (callback)
            callWithNodeAlive(listener, callback, touches);
    }
}

bool EventDispatcher::isHeldBySwallower(const std::vector<EventListener*>& claimers) {
    return std::any_of(claimers.begin(), claimers.end(), [](const EventListener* listener) {
        return static_cast<const EventListenerTouchOneByOne*>(listener)->isSwallowTouches();
    });
}

// Delivers a move, end or cancel to the claimers of the touch, then to the all-at-once listeners
// if no claimer swallows. An id with no live record is ignored, such as an end arriving after a
// cancel.
void EventDispatcher::continueTouch(Touch::Phase phase, int id, const Vec2& locationInView) {
    auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    Touch* touch = found->second.touch;
    RefGuard keepTouch(touch);
    touch->moveTo(locationInView, director()->convertToGL(locationInView));
    // Claimers are sorted again by the present scene order, which may have changed since the touch
    // began. The snapshot must be taken before the record is erased, as the erase invalidates the
    // iterator.
    ListenerSnapshot claimers(inDispatchOrder(found->second.claimers));
    // Decided before any callback runs, so a claimer that removes itself or changes its swallow
    // setting in its handler does not expose this phase to the all-at-once listeners.
    const bool heldBySwallower = isHeldBySwallower(claimers.listeners());
    if (phase != Touch::Phase::Moved) {
        // The record goes before the callbacks, so a handler that leads to a new touch with the
        // same id finds the id free. The guard above keeps the touch object valid after the
        // release.
        touches_.erase(found);
        touch->release();
    }
    for (EventListener* listener : claimers.listeners()) {
        if (!isListening(listener))
            continue;
        const auto& callback = touchCallback(static_cast<EventListenerTouchOneByOne*>(listener), phase);
        if (callback)
            callWithNodeAlive(listener, callback, touch);
    }
    if (!heldBySwallower)
        dispatchToAllAtOnce(phase, touch);
}

void EventDispatcher::claim(int touchId, EventListener* listener) {
    // The handler that accepted the touch may also have caused it to end. Using find() rather than
    // indexing avoids creating a record for a touch that is gone.
    auto found = touches_.find(touchId);
    if (found != touches_.end())
        found->second.claimers.push_back(listener);
}

void EventDispatcher::dropClaims(const EventListener* listener) {
    for (auto& [id, record] : touches_) {
        auto& claimers = record.claimers;
        claimers.erase(std::remove(claimers.begin(), claimers.end(), listener), claimers.end());
    }
}

std::vector<EventListener*> EventDispatcher::inDispatchOrder(
    const std::vector<EventListener*>& listeners) const {
    std::vector<EventListener*> ordered;
    if (listeners.empty())
        return ordered;
    // The set makes each membership test cheap, since the walk covers all one-by-one listeners in
    // the scene and not just the claimers. Claimers whose node is no longer in the scene order
    // drop out of the result.
    std::unordered_set<const EventListener*> wanted(listeners.begin(), listeners.end());
    for (EventListener* listener : getListenersInDispatchOrder(EventListener::Type::TouchOneByOne)) {
        if (wanted.count(listener))
            ordered.push_back(listener);
    }
    return ordered;
}

// Keys and acceleration ---------------------------------------------------------------------

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    ListenerSnapshot listeners(getListenersInDispatchOrder(EventListener::Type::Keyboard));
    for (EventListener* listener : listeners.listeners()) {
        if (!isListening(listener))
            continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        const auto& callback = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (callback)
            callWithNodeAlive(listener, callback, keyCode);
    }
}

void EventDispatcher::dispatchAcceleration(double x, double y, double z) {
    if (!isAccelerometerEnabled())
        return;
    // One sample is built for the whole dispatch, so its listeners all receive the same timestamp.
    const Acceleration sample{x, y, z, director()->getGameTime()};
    ListenerSnapshot listeners(getListenersInDispatchOrder(EventListener::Type::Acceleration));
    for (EventListener* listener : listeners.listeners()) {
        if (isListening(listener))
            callWithNodeAlive(listener, static_cast<EventListenerAcceleration*>(listener)->onAcceleration,
                              sample);
    }
}

}  // namespace engine
