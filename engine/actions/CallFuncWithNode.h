#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefFactory.h"

namespace engine {

using NodeCallSelector = void (Ref::*)(Node*);
#define node_call_selector(_SELECTOR) static_cast<engine::NodeCallSelector>(&_SELECTOR)

// Like CallFunc, but the call receives the node running the action.
//
//   balloon->runAction(Sequence::create(MoveBy::create(1.0f, up),
//                                       CallFuncWithNode::create(this, node_call_selector(Game::popped)),
//                                       nullptr));   // popped(balloon)
//
// Ownership: autoreleased; it retains the selector's target until it dies.
class CallFuncWithNode : public ActionInstant {
public:
    // Both are refused with a log line when the target, selector or function is missing.
    static CallFuncWithNode* create(Ref* selectorTarget, NodeCallSelector selector);
    static CallFuncWithNode* create(std::function<void(Node*)> function);
    bool initWithTarget(Ref* selectorTarget, NodeCallSelector selector);
    bool initWithFunction(std::function<void(Node*)> function);
    ~CallFuncWithNode() override;

    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    CallFuncWithNode() = default;

private:
    Ref* selectorTarget_ = nullptr;
    NodeCallSelector selector_ = nullptr;
    std::function<void(Node*)> function_;
};

}  // namespace engine
