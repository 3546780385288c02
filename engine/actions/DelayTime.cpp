#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration));
}

Action* DelayTime::clone() const {
    return DelayTime::create(duration_);
}

}  // namespace engine
