/*
 * Interpolates a node's opacity linearly between a value read at start and a fixed end, which is
 * all a clone takes over besides the duration.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleasedWith<FadeTo>(
        [&](FadeTo& action) { return action.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (t >= 1.0f) {
        target_->setOpacity(end_);
        return;
    }
    // Computed in float because the difference may be negative, then rounded: from 255 to 0 at t =
    // 0.5 gives 127.5, set as 128.
    const float opacity = static_cast<float>(start_) + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

Action* FadeTo::clone() const {
    return FadeTo::create(duration_, end_);
}

}  // namespace engine
