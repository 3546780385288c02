#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// The break-out paddle: each frame it bounces the balls whose centre is above its top edge
// and loses those that meet it from the side.
//
// Ownership: made by GameSpriteFactory, owned by the game layer.
class Plate : public engine::Sprite {
public:
    void update(float dt) override;
    std::string getDescription() const override;

protected:
    Plate() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
