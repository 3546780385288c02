#pragma once

namespace engine {
class Ref;
}

// Something that closes a pop-up view when told to.
class PopLayerCloseDelegate {
public:
    virtual ~PopLayerCloseDelegate() = default;
    virtual void closeView(engine::Ref* sender) = 0;
};
