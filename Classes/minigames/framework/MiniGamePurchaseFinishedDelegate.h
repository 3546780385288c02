#pragma once

namespace engine {
class Node;
}

// Told by the gem pop-up when its unlock has been paid for.
class MiniGamePurchaseFinishedDelegate {
public:
    virtual void purchaseFinished(engine::Node* sender) = 0;
};
