/*
 * Runs one stored callable and hands it the action's target node. The callable is either a member
 * function on a retained object or a std::function. A non-null selectorTarget_ marks the first
 * form, and update, clone and the destructor branch on it.
 */
#include "engine/actions/CallFuncN.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CALLFUNCN selector) {
    auto* action = new CallFuncN();
    return autoreleasedIfInitialised(action, action->initWithTarget(selectorTarget, selector));
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    return autoreleasedIfInitialised(action, action->initWithFunction(std::move(function)));
}

bool CallFuncN::initWithTarget(Ref* selectorTarget, SEL_CALLFUNCN selector) {
    if (!selectorTarget || !selector) {
        log("engine: CallFuncN refused a missing target or selector");
        return false;
    }
    // This reference is paired with the release in the destructor, so the object outlives a
    // pending call.
    selectorTarget->retain();
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function) {
    if (!function) {
        log("engine: CallFuncN refused an empty function");
        return false;
    }
    function_ = std::move(function);
    return true;
}

CallFuncN::~CallFuncN() {
    if (selectorTarget_)
        selectorTarget_->release();
}

void CallFuncN::update(float) {
    if (selectorTarget_) {
        (selectorTarget_->*selector_)(target_);
    } else {
        function_(target_);
    }
}

// The copy goes through create, so it takes its own reference to the target or its own copy of the
// function.
Action* CallFuncN::clone() const {
    return selectorTarget_ ? CallFuncN::create(selectorTarget_, selector_) : CallFuncN::create(function_);
}

}  // namespace engine
