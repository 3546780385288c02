#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Runs its inner action `times` times back to back (duration = times × the inner one's).
// A round that ends within a step restarts the inner action in that same step, re-reading
// its start values, and advances it by the overshoot, so rounds never drift.
//
//   bell->runAction(Repeat::create(Sequence::create(RotateBy::create(0.1f, 10), ..., nullptr), 3));
//
// Ownership: autoreleased; it retains the inner action until it dies.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    // Refused with a log line for a null action.
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed) override;
    Action* clone() const override;

    FiniteTimeAction* getInnerAction() const { return inner_; }

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Repeat() = default;
    // Without end: rounds go on until stopped, and a zero-length inner action runs once per step.
    bool initForever(FiniteTimeAction* action);

private:
    bool initInner(FiniteTimeAction* action);
    bool roundsLeft() const { return forever_ || roundsDone_ < times_; }
    void finishRound(double roundLength);

    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 0;
    bool forever_ = false;
    uint64_t roundsDone_ = 0;
    // Start of the round in progress on this action's time line.
    double roundStart_ = 0.0;
    bool innerStarted_ = false;
};

}  // namespace engine
