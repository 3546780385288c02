/*
 * Keeps one ordered list of observer records and calls the matching ones through member pointers
 * when a name is posted. Removal marks a record, and sweep() frees marked records once no post is
 * running, which lets callbacks add, remove or post again during a delivery.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, ObserverSelector selector, const std::string& name,
                                     Ref* sender) {
    for (const Observer* o : observers_) {
        // The selector is not compared: a second registration with the same target, name and
        // sender but another method is dropped, and the first method stays.
        if (!o->removed && o->target == target && o->name == name && o->sender == sender)
            return;
    }
    observers_.push_back(new Observer{target, selector, name, sender, false});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (Observer* o : observers_) {
        if (o->target == target && o->name == name)
            o->removed = true;
    }
    sweep();
}

void NotificationCenter::removeAllObservers(Ref* target) {
    for (Observer* o : observers_) {
        if (o->target == target)
            o->removed = true;
    }
    sweep();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Observers added by a callback are absent from this copy, so they miss this post.
    std::vector<Observer*> snapshot;
    for (Observer* o : observers_) {
        if (!o->removed && o->name == name)
            snapshot.push_back(o);
    }
    ++postDepth_;
    for (Observer* o : snapshot) {
        if (o->removed)
            continue;
        if (o->sender && object && o->sender != object)
            continue;
        (o->target->*(o->selector))(object);
    }
    --postDepth_;
    sweep();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(),
                      [&name](const Observer* o) { return !o->removed && o->name == name; }));
}

// Records stay allocated while a post may still look at them.
void NotificationCenter::sweep() {
    // A nested post gets here with the depth still at 1 or more; the outermost one frees the
    // records, after its own snapshot is finished with.
    if (postDepth_ > 0)
        return;
    auto removed = std::stable_partition(observers_.begin(), observers_.end(),
                                         [](const Observer* o) { return !o->removed; });
    for (auto it = removed; it != observers_.end(); ++it)
        delete *it;
    observers_.erase(removed, observers_.end());
}

}  // namespace engine
