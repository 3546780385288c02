#pragma once

#include <string>
#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class JumpGameLayer;
class MiniGameJumpScene;

// The jump game's figure: an empty sprite carrying its picture, which bounces on the spot until
// the tap, then flies, pushed by gravity, steered by the tilt and wrapping at the sides. It
// reaches its game layer (its parent) and the scene layer above it for the game's state.
//
//   Jumper* jumper = Jumper::create();
//   gameLayer->addChild(jumper, 2);
//   jumper->scheduleUpdate();
//
// Ownership: autoreleased; the picture is its child.
class Jumper : public engine::Sprite {
public:
    enum State { kIdle = 0, kTapped = 1, kFlying = 2 };

    // The picture "dh1.png" may be missing (logged): the jumper then has no size.
    static Jumper* create();

    bool init() override;
    void update(float dt) override;
    void YSpeedUpdate();
    void comfirmGameOver();

    // Plays the pictures once on the figure, `delay` seconds each.
    void playPictures(const std::vector<std::string>& files, float delay);
    // The figure picture's size, zero without one.
    engine::Size getPictureSize() const;

    engine::Sprite* getPicture() const { return picture; }
    float getYSpeed() const { return ySpeed; }
    void setYSpeed(float speed) { ySpeed = speed; }
    float getXSpeed() const { return xSpeed; }
    void setXSpeed(float speed) { xSpeed = speed; }
    float getJumpSpeed() const { return jumpSpeed; }
    void setJumpSpeed(float speed) { jumpSpeed = speed; }
    int getState() const { return state; }
    void setState(int s) { state = s; }
    float getFallStartY() const { return fallStartY; }

protected:
    Jumper() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    MiniGameJumpScene* jumpScene() const;
    // A bounce when back at the start height: answers whether it bounced (no move then).
    bool bounceIfLanded();
    void move();

    engine::Sprite* picture = nullptr;
    float ySpeed = 0.0f;
    float xSpeed = 0.0f;
    int state = kIdle;
    float jumpSpeed = 0.0f;
    float fallStartY = 0.0f;
};
