#include "engine/events/EventListenerTouchAllAtOnce.h"

#include "engine/base/RefFactory.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAutoreleasedWith<EventListenerTouchAllAtOnce>(
        [](EventListenerTouchAllAtOnce&) { return true; });
}

bool EventListenerTouchAllAtOnce::checkAvailable() const {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

}  // namespace engine
