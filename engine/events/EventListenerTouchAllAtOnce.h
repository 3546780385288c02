#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Touch;

// Gets the touches of each event together, after every one-by-one listener has had them, and
// only those no swallowing one-by-one listener claimed (for moved, ended and cancelled: none
// holds a claim on). It claims nothing and hides nothing.
//
//   auto* listener = EventListenerTouchAllAtOnce::createBoundTo(gameLayer);
//   Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
//   gameLayer);
//
// Ownership: autoreleased by create(); the dispatcher retains it once registered.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using TouchesCallback = std::function<void(const std::vector<Touch*>&)>;

    static EventListenerTouchAllAtOnce* create();
    // A listener calling `handler`'s onTouchesBegan, onTouchesMoved, onTouchesEnded and
    // onTouchesCancelled. Register it for the handler's own node, so it goes with the handler.
    template <class Handler>
    static EventListenerTouchAllAtOnce* createBoundTo(Handler* handler) {
        EventListenerTouchAllAtOnce* listener = create();
        listener->onTouchesBegan = [handler](const std::vector<Touch*>& t) { handler->onTouchesBegan(t); };
        listener->onTouchesMoved = [handler](const std::vector<Touch*>& t) { handler->onTouchesMoved(t); };
        listener->onTouchesEnded = [handler](const std::vector<Touch*>& t) { handler->onTouchesEnded(t); };
        listener->onTouchesCancelled = [handler](const std::vector<Touch*>& t) {
            handler->onTouchesCancelled(t);
        };
        return listener;
    }

    // At least one callback is required.
    bool checkAvailable() const override;

    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

}  // namespace engine
