/*
 * Sets a node's visibility from progress alone, and puts back the value saved by startWithTarget
 * both at t = 1 and on stop.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned int blinks) {
    return createAutoreleasedWith<Blink>(
        [&](Blink& action) { return action.initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, unsigned int blinks) {
    if (blinks == 0) {
        log("engine: Blink refused zero blinks");
        return false;
    }
    blinks_ = blinks;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Handled apart because t = 1 gives a whole number of slices, whose fraction 0 would hide the
    // target.
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 5 blinks, t = 0.25 gives 1.25 and hides the target; t = 0.35 gives 1.75 and shows it.
    const float slices = t * static_cast<float>(blinks_);
    target_->setVisible(slices - std::floor(slices) >= 0.5f);
}

void Blink::stop() {
    // Null if the action never started or was already stopped.
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Action* Blink::clone() const {
    return Blink::create(duration_, blinks_);
}

}  // namespace engine
