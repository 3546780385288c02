#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class MiniGameBreakOutScene;

// A break-out brick: the first ball touching it (in tag order) bounces and breaks it;
// otherwise a flying rocket touching it breaks it.
//
// Ownership: made by GameSpriteFactory, owned by the game layer until it breaks.
class Brick : public engine::Sprite {
public:
    void update(float dt) override;
    void HitRockrt(MiniGameBreakOutScene* game);
    std::string getDescription() const override;

protected:
    Brick() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    bool hitByBall(MiniGameBreakOutScene* game);
};
