/*
 * Narrows FadeTo to an end value of zero.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return createAutoreleasedWith<FadeOut>(
        [&](FadeOut& action) { return action.initWithDuration(duration); });
}

bool FadeOut::initWithDuration(float duration) {
    return FadeTo::initWithDuration(duration, 0);
}

// Overridden so the copy stays a FadeOut; the inherited clone would build a FadeTo.
Action* FadeOut::clone() const {
    return FadeOut::create(duration_);
}

}  // namespace engine
