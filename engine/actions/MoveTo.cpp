/*
 * Interpolates a node's position towards a fixed point from wherever it stands at start.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleasedWith<MoveTo>(
        [&](MoveTo& action) { return action.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a second run from the end point has no distance left to cover.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // The end is set as given, not computed: callers compare it exactly.
    target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

// Leaves start_ behind; the copy reads its own when it starts.
Action* MoveTo::clone() const {
    return MoveTo::create(duration_, end_);
}

}  // namespace engine
