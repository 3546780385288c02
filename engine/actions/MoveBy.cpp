/*
 * Moves a node by an offset from the position read at start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleasedWith<MoveBy>(
        [&](MoveBy& action) { return action.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so repeated runs add up: an offset of 40 from 0 ends at 40, then at 80.
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    target_->setPosition(start_ + delta_ * t);
}

Action* MoveBy::clone() const {
    return MoveBy::create(duration_, delta_);
}

// Only the offset is negated; the reversed move begins wherever the target stands when it starts.
Action* MoveBy::reverse() const {
    return MoveBy::create(duration_, -delta_);
}

}  // namespace engine
