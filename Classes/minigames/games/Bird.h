#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class BirdFlyGameLayer;

// The bird of bird fly: an empty sprite carrying its picture. It glides at a fixed height
// before the start, then flies under gravity; touching the ground ends the game.
//
// Ownership: autoreleased by create(); owned by the game layer. `birdSprite` is its child.
class Bird : public engine::Sprite {
public:
    static constexpr int kGliding = 0;
    static constexpr int kFlying = 1;
    static constexpr int kDown = 2;

    static Bird* create();
    bool init() override;
    void update(float dt) override;
    void YSpeedUpdate();
    void comfirmGameOver();

    // Its picture, "n1.png" with the wing cycle; none when it could not be made.
    void addPicture();
    void stun();
    void startFlying();

    engine::Sprite* getBirdSprite() const { return birdSprite; }
    float getYSpeed() const { return ySpeed; }
    void setYSpeed(float speed) { ySpeed = speed; }
    float getXSpeed() const { return xSpeed; }
    void setXSpeed(float speed) { xSpeed = speed; }
    int getFlyState() const { return flyState; }
    std::string getDescription() const override;

protected:
    Bird() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    BirdFlyGameLayer* gameLayer() const;

    engine::Sprite* birdSprite = nullptr;
    float ySpeed = 0.0f;
    float xSpeed = 0.0f;
    int flyState = kGliding;
};
