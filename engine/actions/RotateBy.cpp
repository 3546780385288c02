/*
 * Turns a node by an angle relative to the rotation read at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleasedWith<RotateBy>(
        [&](RotateBy& action) { return action.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    delta_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The sum is passed on without wrapping: 350 plus 20 is set as 370 at t = 1.
    target_->setRotation(start_ + delta_ * t);
}

Action* RotateBy::clone() const {
    return RotateBy::create(duration_, delta_);
}

// Turns back by the same angle from the rotation at its own start, not to a remembered one.
Action* RotateBy::reverse() const {
    return RotateBy::create(duration_, -delta_);
}

}  // namespace engine
