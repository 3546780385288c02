#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
class SkeletonNode;
}  // namespace engine

// Skeleton trial: the dress skeleton hugs in a loop; each tap cycles the debug views and puts
// one of four dresses, drawn at random, in slot "dress_5".
class SpineTestC : public engine::Layer {
public:
    // Null when the skeleton cannot be loaded.
    static SpineTestC* create();
    static engine::Scene* createScene();
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);

    engine::SkeletonNode* skeleton = nullptr;

protected:
    SpineTestC() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void changeDress();
};
