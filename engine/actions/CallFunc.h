#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefFactory.h"

namespace engine {

using CallSelector = void (Ref::*)();
#define call_selector(_SELECTOR) static_cast<engine::CallSelector>(&_SELECTOR)

// Calls a member function or a function once, at its first step (or when a composite reaches
// it). Run alone it fires at the next action pass, never inside runAction.
//
//   runAction(Sequence::create(DelayTime::create(1.0f),
//                              CallFunc::create(this, call_selector(Game::start)), nullptr));
//   runAction(CallFunc::create([this] { close(); }));
//
// Ownership: autoreleased; it retains the selector's target until it dies.
class CallFunc : public ActionInstant {
public:
    // Both are refused with a log line when the target, selector or function is missing.
    static CallFunc* create(Ref* selectorTarget, CallSelector selector);
    static CallFunc* create(std::function<void()> function);
    bool initWithTarget(Ref* selectorTarget, CallSelector selector);
    bool initWithFunction(std::function<void()> function);
    ~CallFunc() override;

    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    CallFunc() = default;

private:
    Ref* selectorTarget_ = nullptr;
    CallSelector selector_ = nullptr;
    std::function<void()> function_;
};

}  // namespace engine
