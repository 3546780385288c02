/*
 * Narrows FadeTo to a fixed end value.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return createAutoreleasedWith<FadeIn>([&](FadeIn& action) { return action.initWithDuration(duration); });
}

bool FadeIn::initWithDuration(float duration) {
    return FadeTo::initWithDuration(duration, 255);
}

// Overridden so the copy stays a FadeIn; the inherited clone would build a FadeTo.
Action* FadeIn::clone() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
