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
