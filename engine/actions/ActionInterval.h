#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Base of actions that run over a duration. The first step after start counts zero time and
// applies t = 0; each later step adds dt; t reaches exactly 1 once the elapsed time is within
// 1e-6 s of the duration, and a zero duration completes at the first step.
//
//   class CountTo : public ActionInterval {
//       void startWithTarget(Node* t) override { ActionInterval::startWithTarget(t); ... }
//       void update(float t) override { ... }   // t == 1.0f exactly at the last step
//   };
class ActionInterval : public FiniteTimeAction {
public:
    // A negative duration counts as 0.
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Sets the elapsed time and applies progress() through update(t).
    void advanceTo(double elapsed) override;

    double getElapsed() const { return elapsed_; }
    // Progress for the current elapsed time, clamped to [0, 1]; exactly 0 and 1 within the
    // time tolerance of the start and the end.
    float progress() const;

protected:
    ActionInterval() = default;
    // Records the elapsed time without applying anything (composites apply it themselves).
    void setElapsed(double elapsed);
    bool reachedEnd(double elapsed) const { return elapsed >= duration_ - TIME_TOLERANCE; }
    // Clones of every member (autoreleased), or an empty list when one of them has no clone.
    static std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions);

    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

}  // namespace engine
