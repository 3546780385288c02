/*
 * Holds one call-back, either a member selector on a retained object or a std::function, and runs
 * it on update. Whether selectorTarget_ is set decides which form update and clone use.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(Ref* selectorTarget, CallSelector selector) {
    return createAutoreleasedWith<CallFunc>(
        [&](CallFunc& action) { return action.initWithTarget(selectorTarget, selector); });
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleasedWith<CallFunc>(
        [&](CallFunc& action) { return action.initWithFunction(std::move(function)); });
}

bool CallFunc::initWithTarget(Ref* selectorTarget, CallSelector selector) {
    if (!selectorTarget || !selector) {
        log("engine: CallFunc refused a missing target or selector");
        return false;
    }
    // Balanced by the destructor, so the object is still alive whenever the call comes.
    selectorTarget->retain();
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    // Refused here because calling an empty std::function in update would throw.
    if (!function) {
        log("engine: CallFunc refused an empty function");
        return false;
    }
    function_ = std::move(function);
    return true;
}

CallFunc::~CallFunc() {
    if (selectorTarget_)
        selectorTarget_->release();
}

void CallFunc::update(float) {
    if (selectorTarget_) {
        (selectorTarget_->*selector_)();
    } else {
        function_();
    }
}

Action* CallFunc::clone() const {
    // function_ is copied, not moved, so this action can still run after being cloned.
    return selectorTarget_ ? CallFunc::create(selectorTarget_, selector_) : CallFunc::create(function_);
}

}  // namespace engine
