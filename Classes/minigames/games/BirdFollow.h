#pragma once

#include "engine/actions/Follow.h"
#include "engine/base/RefFactory.h"

// Bird fly's camera: keeps the bird a quarter of the screen from the left edge by moving the
// game layer, and scrolls the scene's scenery layer at a quarter of the game layer's speed.
//
//   auto* camera = BirdFollow::create(bird, engine::Rect(0, 0, 20000 * W, H));
//   gameLayer->runAction(camera);
//   camera->engine::Follow::step(0);   // in place at once; the layer has no parent yet
//
// Ownership: autoreleased; the game layer's action manager runs it.
class BirdFollow : public engine::Follow {
public:
    static BirdFollow* create(engine::Node* followedNode, const engine::Rect& worldRect);
    bool initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) override;
    void step(float dt) override;

protected:
    BirdFollow() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
