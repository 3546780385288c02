/*
 * Moves a node's x and y scale linearly from the values it has at start to fixed end values. Each
 * start reads the current scale again, so update depends on startWithTarget having run.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleasedWith<ScaleTo>(
        [&](ScaleTo& action) { return action.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // The end values are assigned directly, so rounding in the interpolation cannot leave the node
    // slightly off them.
    if (t >= 1.0f) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    // From 1 to 3 at t = 0.25 this gives 1 + 2 * 0.25 = 1.5.
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

Action* ScaleTo::clone() const {
    return ScaleTo::create(duration_, endX_, endY_);
}

}  // namespace engine
