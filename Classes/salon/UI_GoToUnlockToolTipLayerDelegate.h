#pragma once

namespace engine {
class Node;
}

// Told by the tool lock tip (UI_GoToUnlockToolTipLayer) once its tool is open, just before the
// tip removes itself; `target` is the node the tip was created for (the locked tool).
class UI_GoToUnlockToolTipLayerDelegate {
public:
    virtual void unlockToolSucceeded(engine::Node* target) = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_GoToUnlockToolTipLayerDelegate() = default;
};
