/*
 * Runs several actions side by side by passing each the spawn's own elapsed time, capped at that
 * member's duration. finished_ is the shared record that lets advanceTo and stop skip members
 * already stopped; startWithTarget must size it before advanceTo reads it.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleasedWith<Spawn>([&](Spawn& spawn) { return spawn.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // The whole list is checked before the first retain, so a refusal leaves actions_ empty for
    // the destructor.
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("engine: Spawn refused a null member");
        return false;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reset before the members start, so a later run begins with none marked finished.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop() {
    // The loop runs over finished_, which is empty until the first start, so stopping a spawn that
    // never started touches no member.
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        if (finished_[i])
            continue;
        // Marked before the call, so a nested stop() passes over this member.
        finished_[i] = true;
        actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::advanceTo(double elapsed) {
    setElapsed(elapsed);
    const bool finishing = reachedEnd(elapsed);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* action = actions_[i];
        const double duration = action->getDuration();
        // With members of 0.2 and 0.5 and elapsed 0.3, the first is advanced to 0.2 and stopped
        // while the second is advanced to 0.3. At the spawn's own end all are finished, whatever
        // the rounding.
        const bool ends = finishing || elapsed >= duration - TIME_TOLERANCE;
        action->advanceTo(ends ? duration : elapsed);
        // A stop() made during the member's step has already stopped the remaining members, so
        // going on would advance stopped actions.
        if (!target_)
            return;  // stopped by a call-back
        if (!ends)
            continue;
        finished_[i] = true;
        action->stop();
    }
}

Action* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
    // One missing copy gives up the whole clone, since a spawn with fewer members would behave
    // differently.
    if (copies.size() != actions_.size())
        return nullptr;
    return Spawn::create(copies);
}

}  // namespace engine
