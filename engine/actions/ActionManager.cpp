#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    Action* action;
    Node* target;
    bool paused;
    bool started = false;
    bool removed = false;
    // The pass that last stepped it: an entry is stepped at most once per pass.
    uint64_t steppedInPass = 0;
};

// Marks a walk of the entry list; the outermost one sweeps when it ends.
class ActionManager::Walk {
public:
    explicit Walk(ActionManager& manager) : manager_(manager) { ++manager_.walks_; }
    ~Walk() {
        if (--manager_.walks_ == 0)
            manager_.sweep();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    ActionManager& manager_;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Released from a local list: a target's destructor calls back into this manager.
    std::vector<std::unique_ptr<Entry>> entries;
    entries.swap(entries_);
    for (auto& entry : entries) {
        if (entry->removed)
            continue;
        entry->action->release();
        entry->target->release();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("engine: addAction refused a null action or target");
        return;
    }
    for (const auto& entry : entries_) {
        if (!entry->removed && entry->action == action) {
            log("engine: addAction refused an action that is already running");
            return;
        }
    }
    action->retain();
    target->retain();
    entries_.push_back(std::make_unique<Entry>(Entry{action, target, paused}));
    action->willRunOn(target);
}

void ActionManager::removeAction(Action* action) {
    Walk walk(*this);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.removed && entry.action == action) {
            remove(entry);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Walk walk(*this);
    // By index: stopping an action may run code that adds actions.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.removed && entry.target == target)
            remove(entry);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Walk walk(*this);
    if (Entry* entry = findByTag(tag, target))
        remove(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = findByTag(tag, target);
    return entry ? entry->action : nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [target](const auto& entry) { return !entry->removed && entry->target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& entry : entries_) {
        if (entry->target == target)
            entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& entry : entries_) {
        if (entry->target == target && entry->paused) {
            entry->paused = false;
            if (inPass_)
                resumedDuringPass_ = true;
        }
    }
}

void ActionManager::update(float dt) {
    Walk walk(*this);
    ++pass_;
    inPass_ = true;
    // A target resumed during the pass (entered from a call-back) may sit before the entry
    // that resumed it; another scan gives its actions their step later in this same pass.
    do {
        resumedDuringPass_ = false;
    } while (stepDueEntries(dt) && resumedDuringPass_);
    inPass_ = false;
}

ActionManager::Entry* ActionManager::findByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) {
        log("engine: action lookup by the invalid tag refused");
        return nullptr;
    }
    for (const auto& entry : entries_) {
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
            return entry.get();
        }
    }
    return nullptr;
}

bool ActionManager::isDue(const Entry& entry) const {
    return !entry.removed && !entry.paused && entry.steppedInPass != pass_ &&
           !Director::getInstance()->isFrozen(entry.target);
}

bool ActionManager::stepDueEntries(float dt) {
    bool steppedAny = false;
    // By index and through stable entries: call-backs add entries while the list is walked.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!isDue(entry))
            continue;
        stepEntry(entry, dt);
        steppedAny = true;
    }
    return steppedAny;
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    entry.steppedInPass = pass_;
    // Held for the step: a call-back may remove the action or every other owner of the
    // target; either dies right after the step returns.
    RefGuard keepTarget(entry.target);
    RefGuard keepAction(entry.action);
    if (!entry.started) {
        entry.started = true;
        entry.action->startWithTarget(entry.target);
    }
    if (!entry.removed)
        entry.action->step(dt);
    if (!entry.removed && entry.action->isDone())
        remove(entry);
}

void ActionManager::remove(Entry& entry) {
    entry.removed = true;
    if (entry.started)
        entry.action->stop();
    entry.action->release();
    entry.target->release();
}

void ActionManager::sweep() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->removed; }),
        entries_.end());
}

}  // namespace engine
