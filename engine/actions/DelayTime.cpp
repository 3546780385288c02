/*
 * Builds an interval from its duration alone; a clone gets that duration but none of the progress.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleasedWith<DelayTime>(
        [&](DelayTime& action) { return action.initWithDuration(duration); });
}

Action* DelayTime::clone() const {
    return DelayTime::create(duration_);
}

}  // namespace engine
