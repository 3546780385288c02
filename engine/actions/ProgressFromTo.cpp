/*
 * Drives a progress timer's percentage between two given values. Unlike a fade or a move it reads
 * no start value from the target, so each run begins at from_ again.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Asked after the base call, because targetTimer looks at target_.
    if (!targetTimer())
        log("engine: a progress-from-to runs only on a progress timer; \"%s\" is left as it is",
            target ? target->getDescription().c_str() : "(null)");
}

void ProgressFromTo::update(float t) {
    // The values may also fall: from 80 to 20 at t = 0.5 gives 50.
    if (ProgressTimer* timer = targetTimer())
        timer->setPercentage(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
}

Action* ProgressFromTo::clone() const {
    return ProgressFromTo::create(duration_, from_, to_);
}

// The cast yields null for a missing target as well as for another kind of node, so one test
// covers both.
ProgressTimer* ProgressFromTo::targetTimer() const {
    return dynamic_cast<ProgressTimer*>(target_);
}

}  // namespace engine
