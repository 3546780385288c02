#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every event listener: what kind of events it takes, whether it is enabled, and the
// node it is registered for. A listener registered for a node that is not running is paused
// until the node enters; exit pauses it again (see EventDispatcher).
//
// Ownership: the dispatcher retains a registered listener and releases it on removal. The
// listener does not retain its node; the node removes its listeners when it is destroyed.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Acceleration };

    Type getType() const { return type_; }

    // A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused and resumed with its node (exit and enter).
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return node_ != nullptr; }
    // The node it is registered for; null when not registered.
    Node* getAssociatedNode() const { return node_; }

    // Whether it has the callbacks it needs to be registered.
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    void setRegistration(Node* node, bool paused);
    void setPaused(bool paused) { paused_ = paused; }

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    Node* node_ = nullptr;
};

}  // namespace engine
