#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class MiniGameBreakOutScene;

// A break-out pick-up (an extra ball or a rocket, falling towards the paddle) or the rocket
// itself, parked on the paddle or flying up through the bricks.
//
// Ownership: made by GameSpriteFactory, owned by the game layer.
class PropElement : public engine::Sprite {
public:
    static constexpr int kExtraBall = 1;
    static constexpr int kRocketPickUp = 2;
    static constexpr int kRocket = 3;
    static constexpr int kParked = 1;
    static constexpr int kFlying = 2;

    void update(float dt) override;
    void RocketProcess(MiniGameBreakOutScene* game);

    int getPropKind() const { return propKind; }
    void setPropKind(int kind) { propKind = kind; }
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    bool getIsActive() const { return isActive; }
    void setIsActive(bool active) { isActive = active; }
    int getRocketState() const { return rocketState; }
    void setRocketState(int state) { rocketState = state; }
    std::string getDescription() const override;

protected:
    PropElement() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void fall(MiniGameBreakOutScene* game);

    int propKind = 0;
    float speed = 0.0f;
    bool isActive = false;
    int rocketState = 0;
};
