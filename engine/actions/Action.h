#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. An action is run on a node (Node::runAction), stepped once per
// action pass by the action manager, and dropped when done or stopped.
//
//   node->runAction(Sequence::create(MoveTo::create(0.3f, p), CallFunc::create(fn), nullptr));
//
// Ownership: factories return autoreleased actions; the action manager retains a running
// action and its target until the action ends. Composite actions retain their members.
// The target pointer is not retained by the action itself: whoever runs it keeps it alive.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Called when the action starts on `target` (its first step, or when a composite reaches it).
    virtual void startWithTarget(Node* target);
    // Called when the action is handed to the action manager for `target`, before any step.
    // Most actions learn their target only when they start; one that may be stepped by hand
    // straight after the run overrides this.
    virtual void willRunOn(Node* target);
    // Ends the action (done or removed); the target is forgotten.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt; the first step of an interval action counts zero time.
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    virtual void update(float t);
    // Copies and reversal; null where an action offers none.
    virtual Action* clone() const;
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
