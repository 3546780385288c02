#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

using SEL_CALLFUNCN = void (Ref::*)(Node*);
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CALLFUNCN>(&_SELECTOR)

// Like CallFunc, but the call receives the node running the action.
//
//   balloon->runAction(Sequence::create(MoveBy::create(1.0f, up),
//                                       CallFuncN::create(this, callfuncN_selector(Game::popped)),
//                                       nullptr));   // popped(balloon)
//
// Ownership: autoreleased; it retains the selector's target until it dies.
class CallFuncN : public ActionInstant {
public:
    // Both are refused with a log line when the target, selector or function is missing.
    static CallFuncN* create(Ref* selectorTarget, SEL_CALLFUNCN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool initWithTarget(Ref* selectorTarget, SEL_CALLFUNCN selector);
    bool initWithFunction(std::function<void(Node*)> function);
    ~CallFuncN() override;

    void update(float t) override;
    Action* clone() const override;

protected:
    CallFuncN() = default;

private:
    Ref* selectorTarget_ = nullptr;
    SEL_CALLFUNCN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

}  // namespace engine
