#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Base of zero-duration actions: done after their first step, which calls update(1) once.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    // Runs the action once per start, whatever the time.
    void advanceTo(double elapsed) override;

protected:
    ActionInstant() = default;
    bool done_ = false;
};

}  // namespace engine
