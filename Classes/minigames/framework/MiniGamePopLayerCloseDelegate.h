#pragma once

namespace engine {
class Node;
}

// Something that closes a mini-game pop-up view when told to. Never deleted through this
// interface.
class MiniGamePopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* sender) = 0;

protected:
    ~MiniGamePopLayerCloseDelegate() = default;
};
