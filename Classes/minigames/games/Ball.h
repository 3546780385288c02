#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class MiniGameBreakOutScene;

// A break-out ball: steps by its speed each frame inside the court's lines and is lost below
// the bottom bar. A lost ball stays in the game layer, hidden and inert.
//
// Ownership: made by GameSpriteFactory, owned by the game layer.
class Ball : public engine::Sprite {
public:
    void update(float dt) override;
    void SetBallPostion(MiniGameBreakOutScene* game);
    void launch(float degrees);
    void lose();

    float getAngle() const { return angle; }
    float getXSpeed() const { return xSpeed; }
    float getYSpeed() const { return ySpeed; }
    void flipXSpeed() { xSpeed = -xSpeed; }
    void flipYSpeed() { ySpeed = -ySpeed; }
    bool getIsLost() const { return isLost; }
    std::string getDescription() const override;

protected:
    Ball() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    float angle = 0.0f;
    float ySpeed = 0.0f;
    float xSpeed = 0.0f;
    bool isLost = false;
};
