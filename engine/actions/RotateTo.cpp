/*
 * Turns a node from the rotation it has at start to a fixed end angle by the shorter way round.
 * The signed turn is worked out once, in startWithTarget, and update interpolates along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// `degrees` brought into (-180, 180].
float shortestTurn(float degrees) {
    // fmod keeps the sign and leaves a value within (-360, 360), so one correction by 360 is
    // enough. From 350 to 10 the difference -340 becomes 20.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f)
        turn -= 360.0f;
    if (turn <= -180.0f)
        turn += 360.0f;
    return turn;
}

}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleasedWith<RotateTo>(
        [&](RotateTo& action) { return action.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    end_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    difference_ = shortestTurn(end_ - start_);
}

void RotateTo::update(float t) {
    // Start plus turn may be a full circle off the requested angle (350 + 20 = 370 for 10), so the
    // last step sets end_ itself.
    target_->setRotation(t >= 1.0f ? end_ : start_ + difference_ * t);
}

Action* RotateTo::clone() const {
    return RotateTo::create(duration_, end_);
}

}  // namespace engine
