#pragma once

#include "engine/actions/Follow.h"
#include "engine/base/RefFactory.h"

// The jump game's camera: keeps the jumper at (0.5, 0.4) of the window inside the world
// rectangle, and scrolls the scene's sky and backdrop at a quarter of the play field's speed.
//
//   auto* camera = BRFollow::create(jumper, engine::Rect(0, 0, W, 100 * H));
//   gameLayer->runAction(camera);
//   camera->step(0);     // safe before the game layer has a parent
//
// Ownership: autoreleased; it retains the jumper until it stops (engine::Follow).
class BRFollow : public engine::Follow {
public:
    // Null for a null node.
    static BRFollow* create(engine::Node* node, const engine::Rect& rect);

    bool initWithTarget(engine::Node* node, const engine::Rect& rect) override;
    void step(float dt) override;

protected:
    BRFollow() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
