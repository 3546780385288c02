/*
 * Supplies the neutral defaults for actions: stepping does nothing, isDone is true at once, and
 * stop clears target_ but leaves originalTarget_ set.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::willRunOn(Node*) {}

void Action::stop() {
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

Action* Action::clone() const {
    return nullptr;
}

Action* Action::reverse() const {
    return nullptr;
}

}  // namespace engine
