/*
 * Plays an inner action in rounds along its own time line. Each advance starts the inner action if
 * needed, moves it to its local time, and closes every round that time has passed. innerStarted_
 * keeps the inner starts and stops paired.
 */
#include "engine/actions/Repeat.h"

#include <limits>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleasedWith<Repeat>(
        [&](Repeat& repeat) { return repeat.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!initInner(action))
        return false;
    // Zero times gives a zero duration and no round, so the inner action is never started.
    times_ = times;
    return ActionInterval::initWithDuration(static_cast<float>(times) * action->getDuration());
}

bool Repeat::initForever(FiniteTimeAction* action) {
    if (!initInner(action))
        return false;
    forever_ = true;
    return ActionInterval::initWithDuration(std::numeric_limits<float>::infinity());
}

bool Repeat::initInner(FiniteTimeAction* action) {
    if (!action) {
        log("engine: Repeat refused a null action");
        return false;
    }
    action->retain();
    inner_ = action;
    return true;
}

Repeat::~Repeat() {
    if (inner_)
        inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    roundStart_ = 0.0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) {
        // Cleared before the call, so a nested stop does not stop the inner action twice.
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::advanceTo(double elapsed) {
    setElapsed(elapsed);
    const bool finishing = reachedEnd(elapsed);
    const double roundLength = inner_->getDuration();
    // With rounds of 0.5 s, a step from 0.4 to 0.7 completes the first round at 0.5, then starts
    // the second and advances it to 0.2.
    while (roundsLeft()) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        const double local = elapsed - roundStart_;
        // When finishing, the remaining rounds run to their full length, even if rounding leaves
        // the local time slightly short.
        if (!finishing && local < roundLength - TIME_TOLERANCE) {
            inner_->advanceTo(local);
            return;
        }
        inner_->advanceTo(roundLength);
        // Checked before finishRound, which would otherwise stop the inner action again and count
        // the round.
        if (!target_)
            return;  // stopped by a call-back
        finishRound(roundLength);
        // Looping a zero-length round within one step would never end.
        if (forever_ && roundLength <= TIME_TOLERANCE)
            return;
    }
}

void Repeat::finishRound(double roundLength) {
    innerStarted_ = false;
    inner_->stop();
    ++roundsDone_;
    // Grows by the round length instead of jumping to the elapsed time; this carries the overshoot
    // into the next round.
    roundStart_ += roundLength;
}

Action* Repeat::clone() const {
    auto* copy = dynamic_cast<FiniteTimeAction*>(inner_->clone());
    return copy ? Repeat::create(copy, times_) : nullptr;
}

}  // namespace engine
