#pragma once

#include <functional>

#include "engine/events/Acceleration.h"
#include "engine/events/EventListener.h"

namespace engine {

// Gets every accelerometer sample once, while the device's accelerometer is switched on
// (EventDispatcher::setAccelerometerEnabled).
//
//   auto* listener = EventListenerAcceleration::create([this](const Acceleration& a) { tilt(a.x); });
//   dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
//
// Ownership: autoreleased by create(); the dispatcher retains it once registered.
class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(const Acceleration&)>;

    static EventListenerAcceleration* create(const Callback& callback);

    bool checkAvailable() const override { return static_cast<bool>(onAcceleration); }

    Callback onAcceleration;

private:
    EventListenerAcceleration() : EventListener(Type::Acceleration) {}
};

}  // namespace engine
