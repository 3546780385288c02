#include "minigames/games/Jumper.h"

#include <cmath>

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Animation.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameJumpScene.h"

namespace {

const char* const kBounceSound = "WhackBoo_normal.mp3";
constexpr float kIdleFrameTime = 0.1f;

}  // namespace

Jumper* Jumper::create() {
    return engine::createAutoreleased<Jumper>();
}

bool Jumper::init() {
    if (!engine::Sprite::init())
        return false;
    picture = MiniGameUtil::addPicture(this, MiniGameUtil::getJumpPath("dh1.png"), engine::Vec2(0, 0));
    return true;
}

MiniGameJumpScene* Jumper::jumpScene() const {
    engine::Node* layer = getParent();
    return layer ? dynamic_cast<MiniGameJumpScene*>(layer->getParent()) : nullptr;
}

void Jumper::update(float) {
    MiniGameJumpScene* scene = jumpScene();
    if (!scene || !scene->isPlaying())
        return;
    YSpeedUpdate();
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    const float gravity = dynamicValue(0.25f);
    ySpeed -= gravity;
    if (state == kFlying) {
        if (ySpeed < 0 && fallStartY == 0)
            fallStartY = getPositionY();
        if (ySpeed >= 0)
            fallStartY = 0;
    } else if (bounceIfLanded()) {
        return;
    }
    move();
}

bool Jumper::bounceIfLanded() {
    if (ySpeed > -jumpSpeed)
        return false;
    engine::AudioEngine::getInstance()->playEffect(kBounceSound);
    if (state == kIdle) {
        ySpeed = jumpSpeed;
        playPictures({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, kIdleFrameTime);
    } else {
        jumpSpeed = dynamicValue(9);
        ySpeed = 2 * jumpSpeed;
        state = kFlying;
    }
    return true;
}

void Jumper::move() {
    const float width = kMiniGameSizeDevice.width;
    float x = getPositionX() + xSpeed;
    const float y = getPositionY() + ySpeed;
    if (x > width)
        x = 0;
    else if (x < 0)
        x = width;
    setPosition(engine::Vec2(x, y));
    if (MiniGameJumpScene* scene = jumpScene())
        scene->reachHeight(y);
}

void Jumper::comfirmGameOver() {
    if (state != kFlying || fallStartY == 0)
        return;
    if (std::fabs(fallStartY - getPositionY()) <= kMiniGameSizeDevice.height)
        return;
    if (MiniGameJumpScene* scene = jumpScene())
        scene->jumperFell();
}

void Jumper::playPictures(const std::vector<std::string>& files, float delay) {
    if (!picture)
        return;
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files)
        animation->addSpriteFrameWithFile(MiniGameUtil::getJumpPath(file));
    animation->setDelayPerUnit(delay);
    picture->runAction(engine::Animate::create(animation));
}

engine::Size Jumper::getPictureSize() const {
    return picture ? picture->getContentSize() : engine::Size(0, 0);
}
