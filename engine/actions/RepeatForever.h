#pragma once

#include "engine/actions/Repeat.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Repeats its inner action until stopped; never done. A round that ends within a step restarts
// in that step with the overshoot carried, so cycles start at exact multiples of the inner
// duration. A zero-length inner action runs once per step.
//
//   hint->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, up),
//                                                          MoveBy::create(0.5f, down), nullptr)));
//
// Ownership: autoreleased; it retains the inner action until it dies.
class RepeatForever : public Repeat {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool initWithAction(FiniteTimeAction* action);

    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    RepeatForever() = default;
};

}  // namespace engine
