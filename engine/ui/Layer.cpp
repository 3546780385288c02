/*
 * Gives a window-sized node touch, key and accelerometer input that can be switched on and off
 * separately. Each switch owns one listener slot: install() registers a listener with the
 * Director's event dispatcher and fills the slot, uninstall() undoes both, and a non-null slot is
 * what counts as enabled. Input then arrives at the layer's virtual handlers, which do nothing
 * here except onTouchBegan, so subclasses override the ones they need.
 */
#include "engine/ui/Layer.h"

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

namespace {

EventDispatcher* eventDispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Registers `listener` for `node` and keeps a reference in `slot`.
template <class Listener>
void install(Listener* listener, Node* node, Listener*& slot) {
    eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The slot's own reference, given back by uninstall(); it keeps the pointer valid whatever the
    // dispatcher does with its own.
    listener->retain();
    slot = listener;
}

template <class Listener>
void uninstall(Listener*& slot) {
    if (!slot)
        return;
    // Removal comes first, while the slot's reference still keeps the listener alive. Nulling the
    // slot afterwards makes a second call return early.
    eventDispatcher()->removeEventListener(slot);
    slot->release();
    slot = nullptr;
}

}  // namespace

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

Layer::~Layer() {
    // The key and acceleration callbacks capture a raw `this`, so they must be unregistered before
    // the layer is gone.
    uninstall(touchListener_);
    uninstall(keyboardListener_);
    uninstall(accelerationListener_);
}

bool Layer::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Asking for the current state changes nothing, so repeated calls never register a second
    // listener.
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        uninstall(touchListener_);
        return;
    }
    install(EventListenerTouchOneByOne::createBoundTo(this, swallowsTouches_), this, touchListener_);
}

void Layer::setSwallowsTouches(bool swallows) {
    // Stored even while touch is off, because setTouchEnabled() hands this value to the next
    // listener it creates.
    swallowsTouches_ = swallows;
    if (touchListener_)
        touchListener_->setSwallowTouches(swallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == isKeypadEnabled())
        return;
    if (!enabled) {
        uninstall(keyboardListener_);
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](int keyCode) { onKeyPressed(keyCode); };
    listener->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    install(listener, this, keyboardListener_);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == isAccelerometerEnabled())
        return;
    if (!enabled) {
        uninstall(accelerationListener_);
        return;
    }
    eventDispatcher()->setAccelerometerEnabled(true);
    auto* listener = EventListenerAcceleration::create(
        [this](const Acceleration& acceleration) { onAcceleration(acceleration); });
    install(listener, this, accelerationListener_);
}

void Layer::setAccelerometerInterval(double seconds) {
    // Goes to the one dispatcher that all layers use, so it is not a setting of this layer alone.
    eventDispatcher()->setAccelerometerInterval(seconds);
}

bool Layer::onTouchBegan(Touch*) {
    return true;
}

void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&) {}
void Layer::onKeyPressed(int) {}
void Layer::onKeyReleased(int) {}
void Layer::onAcceleration(const Acceleration&) {}

std::string Layer::getDescription() const {
    return "Layer";
}

}  // namespace engine
