#pragma once

namespace engine {
class Node;
}

// Told by the tool unlock dialog (UI_UnlockToolDialog) after it has taken the tool's coins,
// with the tool node the dialog was made for.
class UI_ToolPurchaseDelegate {
public:
    virtual void toolPurchased(engine::Node* tool) = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_ToolPurchaseDelegate() = default;
};
