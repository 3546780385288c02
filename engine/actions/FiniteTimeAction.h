#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    // Accumulated time counts as having reached a duration within this many seconds.
    static constexpr double TIME_TOLERANCE = 1e-6;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    // Moves to `elapsed` seconds after the start and applies the state there. Composites
    // drive their members with it, so that a whole tree runs on one time line.
    virtual void advanceTo(double elapsed) = 0;

protected:
    FiniteTimeAction() = default;
    float duration_ = 0.0f;
};

}  // namespace engine
