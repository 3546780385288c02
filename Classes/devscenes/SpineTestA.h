#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
class SkeletonBone;
class SkeletonNode;
class Sprite;
}  // namespace engine

// Skeleton trial: the runner walks, jumps and runs through a queue of mixed animations, with
// a gun riding its "gunTip" bone; taps cycle the debug views.
class SpineTestA : public engine::Layer {
public:
    // Null when the skeleton cannot be loaded.
    static SpineTestA* create();
    static engine::Scene* createScene();
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);
    // Puts the gun on the bone as the skeleton stands this frame.
    void update(float dt) override;

    engine::SkeletonNode* skeleton = nullptr;
    const engine::SkeletonBone* gunTipBone = nullptr;
    // Null when its picture is missing.
    engine::Sprite* gunSprite = nullptr;

protected:
    SpineTestA() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void queueAnimations();
    void addGun();
};
