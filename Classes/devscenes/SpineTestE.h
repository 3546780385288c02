#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"
#include "spritekit/KVTouchableSprite.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

namespace engine {
class Scene;
class SkeletonNode;
}  // namespace engine

// Skeleton trial: a crank handle kept on a circle drives the runner's "run". Turned
// counter-clockwise by a finger that also goes round counter-clockwise, every radian of the
// handle moves the animation 0.1 s on; any other move snaps the handle back.
class SpineTestE : public engine::Layer, public KVTouchableSpriteDelegate {
public:
    static constexpr float kCrankRadius = 150.0f;

    // Null when the skeleton cannot be loaded.
    static SpineTestE* create();
    static engine::Scene* createScene();
    bool init() override;

    void didStartMovingSprite(KVTouchableSprite* sprite) override;
    void didMoveSprite(KVTouchableSprite* sprite) override;
    void didEndMovingSprite(KVTouchableSprite* sprite) override;
    void didStartMovingSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch* touch) override;
    void didMoveSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch* touch) override;
    void didEndMovingSpriteWithTouch(KVTouchableSprite* sprite, engine::Touch* touch) override;

    engine::SkeletonNode* skeleton = nullptr;
    KVTouchableSprite* handle = nullptr;
    engine::Vec2 crankCentre;
    float crankRadius = kCrankRadius;
    engine::Vec2 lastHandlePosition;
    engine::Vec2 lastTouchPoint;

protected:
    SpineTestE() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void addHandle();
};
