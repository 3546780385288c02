/*
 * Adds a parabolic lift to a straight move from the position read at start. The lift depends only
 * on t, so skipped or uneven steps do not build up an error.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned int jumps) {
    return createAutoreleasedWith<JumpBy>(
        [&](JumpBy& action) { return action.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, unsigned int jumps) {
    if (jumps == 0) {
        log("engine: JumpBy refused zero jumps");
        return false;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (t >= 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // The whole part of hops counts finished jumps and the fraction f is the progress within the
    // current one. With 2 jumps and height 40, t = 0.25 gives f = 0.5 and a lift of 40, the peak;
    // t = 0.5 gives f = 0, back on the line.
    const float hops = t * static_cast<float>(jumps_);
    const float f = hops - std::floor(hops);
    const float lift = height_ * 4.0f * f * (1.0f - f);
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + lift));
}

Action* JumpBy::clone() const {
    return JumpBy::create(duration_, delta_, height_, jumps_);
}

}  // namespace engine
