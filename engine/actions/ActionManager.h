#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs actions in one global list, in the order they were added. Actions of a paused (or
// frozen) target are held and use no time. An action's first step (start values, zero
// elapsed time) comes at the next action pass, or later in the same pass when it is added
// or its target resumed during the pass; removed ones are never stepped again.
//
// Ownership: each entry retains its action and its target until it is done or removed, and
// the target is also held while it is stepped, so a call-back may drop every other owner.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Refused with a log line for a null action or target, or an action already running.
    void addAction(Action* action, Node* target, bool paused);
    // Stops the action (Action::stop) if it had started, and drops it.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The first running action of `target` with `tag`.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    // Running, paused and not yet started ones.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // The action pass.
    void update(float dt);

private:
    struct Entry;

    Entry* findByTag(int tag, const Node* target) const;
    bool isDue(const Entry& entry) const;
    // One scan of the list; false when it stepped nothing.
    bool stepDueEntries(float dt);
    void stepEntry(Entry& entry, float dt);
    void remove(Entry& entry);
    // Erases removed entries once no walk of the list is in progress.
    void sweep();

    class Walk;

    // Removed entries are only marked while the list is walked: stopping or releasing an
    // action runs code (call-backs, destructors) that may call back into this manager.
    std::vector<std::unique_ptr<Entry>> entries_;
    int walks_ = 0;
    uint64_t pass_ = 0;
    bool inPass_ = false;
    bool resumedDuringPass_ = false;
};

}  // namespace engine
