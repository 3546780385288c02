#include "engine/events/EventListener.h"

namespace engine {

void EventListener::setRegistration(Node* node, bool paused) {
    node_ = node;
    paused_ = paused;
}

}  // namespace engine
