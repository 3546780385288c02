/*
 * Stores either a member function with its retained object or a std::function, and calls it with
 * the action's target node on update. A non-null selectorTarget_ selects the first form for the
 * call, the copy and the clean-up.
 */
#include "engine/actions/CallFuncWithNode.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

CallFuncWithNode* CallFuncWithNode::create(Ref* selectorTarget, NodeCallSelector selector) {
    return createAutoreleasedWith<CallFuncWithNode>(
        [&](CallFuncWithNode& action) { return action.initWithTarget(selectorTarget, selector); });
}

// The lambda borrows the parameter and moves out of it, so it has to run before create returns and
// can fill one action only.
CallFuncWithNode* CallFuncWithNode::create(std::function<void(Node*)> function) {
    return createAutoreleasedWith<CallFuncWithNode>(
        [&](CallFuncWithNode& action) { return action.initWithFunction(std::move(function)); });
}

bool CallFuncWithNode::initWithTarget(Ref* selectorTarget, NodeCallSelector selector) {
    if (!selectorTarget || !selector) {
        log("engine: CallFuncWithNode refused a missing target or selector");
        return false;
    }
    selectorTarget->retain();
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

bool CallFuncWithNode::initWithFunction(std::function<void(Node*)> function) {
    if (!function) {
        log("engine: CallFuncWithNode refused an empty function");
        return false;
    }
    function_ = std::move(function);
    return true;
}

// The pointer is null in the function form and after a refused initialisation; neither took a
// reference.
CallFuncWithNode::~CallFuncWithNode() {
    if (selectorTarget_)
        selectorTarget_->release();
}

void CallFuncWithNode::update(float) {
    if (selectorTarget_) {
        (selectorTarget_->*selector_)(target_);
    } else {
        function_(target_);
    }
}

// The copy retains the target for itself, so either action may die first.
Action* CallFuncWithNode::clone() const {
    return selectorTarget_ ? CallFuncWithNode::create(selectorTarget_, selector_)
                           : CallFuncWithNode::create(function_);
}

}  // namespace engine
