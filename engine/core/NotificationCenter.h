#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using ObserverSelector = void (Ref::*)(Ref*);
#define observer_selector(_SELECTOR) static_cast<engine::ObserverSelector>(&_SELECTOR)

// Named notifications, delivered synchronously on the game loop in registration order.
//
//   center->addObserver(this, observer_selector(Tip::onVideo), "VIDEO_DONE", nullptr);
//   center->postNotification("VIDEO_DONE");
//   center->removeObserver(this, "VIDEO_DONE");     // in the observer's destructor
//
// Observers are not retained; they must remove themselves before they die (a node's
// destructor removes what it left). Delivery ignores the observer's running state.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // An exact duplicate (target, name, sender filter) is ignored.
    void addObserver(Ref* target, ObserverSelector selector, const std::string& name, Ref* sender);
    // Every record of `target` for `name`.
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    // Matches when names are equal and the filter is null, the object is null, or they are equal.
    void postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        Ref* target;
        ObserverSelector selector;
        std::string name;
        Ref* sender;
        bool removed;
    };
    NotificationCenter() = default;
    void sweep();

    // Records are shared with the snapshots of posts in progress, so removal is seen at once.
    std::vector<Observer*> observers_;
    int postDepth_ = 0;
};

}  // namespace engine
