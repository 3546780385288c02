#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
class SkeletonNode;
}  // namespace engine

// Skeleton trial: the swimmer in skin "rw1", with a row of four strokes to pick from.
class SpineTestB : public engine::Layer {
public:
    // Null when the skeleton cannot be loaded.
    static SpineTestB* create();
    static engine::Scene* createScene();
    bool init() override;

    // Back to the setup pose, then the stroke of the sender's tag (0 to 3), looping; any other
    // tag plays nothing.
    void menuChangeClothesCallback(engine::Ref* sender);

    engine::SkeletonNode* skeleton = nullptr;

protected:
    SpineTestB() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void addStrokeMenu();
};
