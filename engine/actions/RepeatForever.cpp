/*
 * Puts Repeat into its endless mode, leaving the round handling to the base class.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleasedWith<RepeatForever>(
        [&](RepeatForever& repeat) { return repeat.initWithAction(action); });
}

bool RepeatForever::initWithAction(FiniteTimeAction* action) {
    return initForever(action);
}

// Overridden because Repeat::clone would pass on times_, which stays 0 here and would give a copy
// without rounds.
Action* RepeatForever::clone() const {
    auto* copy = dynamic_cast<FiniteTimeAction*>(getInnerAction()->clone());
    return copy ? RepeatForever::create(copy) : nullptr;
}

}  // namespace engine
