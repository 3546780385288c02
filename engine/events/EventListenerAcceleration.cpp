#include "engine/events/EventListenerAcceleration.h"

namespace engine {

EventListenerAcceleration* EventListenerAcceleration::create(const Callback& callback) {
    auto* listener = new EventListenerAcceleration();
    listener->onAcceleration = callback;
    listener->autorelease();
    return listener;
}

}  // namespace engine
