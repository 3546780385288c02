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

// Skeleton trial: a one-way slider that scrubs the runner's "run". Dragged right the knob
// moves the animation on by half a second over the whole range; once at the right end it
// may only go back left, and at the left end only right again. The skeleton never advances
// by itself.
class SpineTestD : public engine::Layer, public KVTouchableSpriteDelegate {
public:
    // Null when the skeleton cannot be loaded.
    static SpineTestD* create();
    static engine::Scene* createScene();
    bool init() override;

    // Pushes the mini-game hub; nothing calls it.
    void toMiniMainPage(engine::Ref* sender);
    void toMini(engine::Ref* sender);

    void didStartMovingSprite(KVTouchableSprite* sprite) override;
    void didMoveSprite(KVTouchableSprite* sprite) override;
    void didEndMovingSprite(KVTouchableSprite* sprite) override;

    engine::SkeletonNode* skeleton = nullptr;
    KVTouchableSprite* slider = nullptr;
    float sliderY = 0;
    float halfWidth = 0;
    // 0 forward (right), 1 backward.
    int direction = 0;
    float progress = 0;
    float lastProgress = 0;
    engine::Vec2 lastSliderPosition;

protected:
    SpineTestD() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void addSlider();
};
