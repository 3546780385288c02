/*
 * Turns step times into progress: step works out the elapsed time, advanceTo stores it and hands
 * progress() to update, and isDone reads the same stored time. A rerun needs startWithTarget
 * first, which resets that time.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    advanceTo(firstTick_ ? 0.0 : elapsed_ + dt);
}

bool ActionInterval::isDone() const {
    // Without the firstTick_ test a zero-duration action would count as done before its update(1)
    // had run.
    return !firstTick_ && reachedEnd(elapsed_);
}

void ActionInterval::advanceTo(double elapsed) {
    setElapsed(elapsed);
    update(progress());
}

float ActionInterval::progress() const {
    // Tested before the start, so a zero duration gives 1 rather than 0 and never reaches the
    // division below.
    if (reachedEnd(elapsed_))
        return 1.0f;
    // A member reached on a boundary starts at exactly its start value, like a first step.
    if (elapsed_ <= TIME_TOLERANCE)
        return 0.0f;
    return std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
}

std::vector<FiniteTimeAction*> ActionInterval::cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : actions) {
        auto* copy = dynamic_cast<FiniteTimeAction*>(action->clone());
        if (!copy)
            return {};
        copies.push_back(copy);
    }
    return copies;
}

void ActionInterval::setElapsed(double elapsed) {
    elapsed_ = elapsed;
    firstTick_ = false;
}

}  // namespace engine
