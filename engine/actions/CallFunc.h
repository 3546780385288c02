#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

using SEL_CALLFUNC = void (Ref::*)();
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CALLFUNC>(&_SELECTOR)

// Calls a member function or a function once, at its first step (or when a composite reaches
// it). Run alone it fires at the next action pass, never inside runAction.
//
//   runAction(Sequence::create(DelayTime::create(1.0f),
//                              CallFunc::create(this, callfunc_selector(Game::start)), nullptr));
//   runAction(CallFunc::create([this] { close(); }));
//
// Ownership: autoreleased; it retains the selector's target until it dies.
class CallFunc : public ActionInstant {
public:
    // Both are refused with a log line when the target, selector or function is missing.
    static CallFunc* create(Ref* selectorTarget, SEL_CALLFUNC selector);
    static CallFunc* create(std::function<void()> function);
    bool initWithTarget(Ref* selectorTarget, SEL_CALLFUNC selector);
    bool initWithFunction(std::function<void()> function);
    ~CallFunc() override;

    void update(float t) override;
    Action* clone() const override;

protected:
    CallFunc() = default;

private:
    Ref* selectorTarget_ = nullptr;
    SEL_CALLFUNC selector_ = nullptr;
    std::function<void()> function_;
};

}  // namespace engine
