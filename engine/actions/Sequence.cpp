/*
 * Plays a list of actions back to back by mapping the sequence's elapsed time onto the member
 * whose stretch contains it. ends_ holds the running sum of durations, while current_ and
 * currentStarted_ mark the progress that startWithTarget resets and advanceTo moves forward.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleasedWith<Sequence>(
        [&](Sequence& sequence) { return sequence.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // Checked before anything is retained, so a refused list leaves no references to give back.
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("engine: Sequence refused a null member");
        return false;
    }
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        actions_.push_back(action);
        end += action->getDuration();
        ends_.push_back(end);
    }
    return ActionInterval::initWithDuration(static_cast<float>(end));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the member in progress needs stopping: earlier ones were stopped on finishing and later
    // ones never started. The flag is cleared first so that a nested stop() does not stop the
    // member twice.
    if (currentStarted_) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::advanceTo(double elapsed) {
    setElapsed(elapsed);
    // At the end of the whole sequence every remaining member is finished, even if rounding the
    // total to float puts elapsed just short of the last entry in ends_.
    const bool finishing = reachedEnd(elapsed);
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        // With members of 0.3 and 0.5 and elapsed 0.4, the first is advanced to 0.3 and stopped,
        // then the second starts and is advanced to 0.1 in the same call.
        if (!finishing && elapsed < ends_[current_] - TIME_TOLERANCE) {
            action->advanceTo(elapsed - startOf(current_));
            return;
        }
        action->advanceTo(action->getDuration());
        if (!target_)
            return;  // stopped by a call-back
        currentStarted_ = false;
        action->stop();
        ++current_;
    }
}

Action* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
    // A list of another size gives null instead of a sequence that lacks some members.
    if (copies.size() != actions_.size())
        return nullptr;
    return Sequence::create(copies);
}

}  // namespace engine
