#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::step(float) {
    advanceTo(0.0);
}

bool ActionInstant::isDone() const {
    return done_;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::advanceTo(double) {
    if (done_)
        return;
    // Marked first, so that a call-back that re-enters this action runs nothing twice.
    done_ = true;
    update(1.0f);
}

}  // namespace engine
