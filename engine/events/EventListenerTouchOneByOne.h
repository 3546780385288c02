#pragma once

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

class Touch;

// Gets each touch on its own. Began returns whether the listener claims the touch; only
// claimers get that touch's moved, ended and cancelled. A swallowing claimer hides the touch
// from every listener after it.
//
//   auto* listener = EventListenerTouchOneByOne::create();
//   listener->setSwallowTouches(true);
//   listener->onTouchBegan = [this](Touch* touch) { return hits(touch); };
//   listener->onTouchEnded = [this](Touch* touch) { release(touch); };
//   Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
//
// Ownership: autoreleased by create(); the dispatcher retains it once registered.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // A listener calling `handler`'s onTouchBegan, onTouchMoved, onTouchEnded and
    // onTouchCancelled. Register it for the handler's own node, so it goes with the handler.
    template <class Handler>
    static EventListenerTouchOneByOne* createBoundTo(Handler* handler, bool swallows) {
        EventListenerTouchOneByOne* listener = create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [handler](Touch* touch) { return handler->onTouchBegan(touch); };
        listener->onTouchMoved = [handler](Touch* touch) { handler->onTouchMoved(touch); };
        listener->onTouchEnded = [handler](Touch* touch) { handler->onTouchEnded(touch); };
        listener->onTouchCancelled = [handler](Touch* touch) { handler->onTouchCancelled(touch); };
        return listener;
    }

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    // Began is required; the others are optional.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallowTouches_ = false;
};

}  // namespace engine
