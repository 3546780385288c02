/*
 * Steps the bird once per frame and then checks its height, so the ceiling and ground tests see
 * the new position. Gliding moves it sideways only, flying adds gravity, and the down state no
 * longer moves it.
 */
#include "minigames/games/Bird.h"

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/BirdFlyGameLayer.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameEffects.h"

Bird* Bird::create() {
    return engine::createAutoreleased<Bird>();
}

bool Bird::init() {
    return engine::Sprite::init();
}

void Bird::addPicture() {
    birdSprite = MiniGameUtil::addPicture(this, MiniGameUtil::getBirdFlyPath("n1.png"), {0, 0});
    if (!birdSprite)
        return;
    std::vector<std::string> wings;
    for (const char* picture : {"n1.png", "n2.png", "n3.png"})
        wings.push_back(MiniGameUtil::getBirdFlyPath(picture));
    birdSprite->runAction(engine::RepeatForever::create(MiniGameEffects::animate(wings, 0.1f)));
}

BirdFlyGameLayer* Bird::gameLayer() const {
    return dynamic_cast<BirdFlyGameLayer*>(getParent());
}

void Bird::update(float) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    if (flyState == kGliding) {
        setPositionX(getPositionX() + xSpeed);
    } else if (flyState == kFlying) {
        // Gravity takes 1 unit off the speed before the move. From the starting speed of 6 the
        // bird rises 5 + 4 + 3 + 2 + 1 = 15 units, then falls.
        ySpeed -= dynamicValue(0.5f);
        setPosition(getPositionX() + xSpeed, getPositionY() + ySpeed);
    }
}

void Bird::comfirmGameOver() {
    BirdFlyGameLayer* layer = gameLayer();
    if (!layer)
        return;
    const float halfHeight = layer->getBirdSize().height / 2;
    if (getPositionY() > kMiniGameSizeDevice.height - 200 - halfHeight) {
        // Near the top the held touch is dropped rather than the position clamped, so gravity
        // brings the bird back.
        layer->setIsTouching(false);
        return;
    }
    MiniGameBirdFlyScene* game = layer->getGame();
    // Tests one step ahead, so the bird stops before its lower edge sinks below y 0.
    if (getPositionY() + ySpeed < halfHeight && game && game->getGameState() == 0) {
        game->birdLanded();
        flyState = kDown;
        if (birdSprite)
            birdSprite->stopAllActions();
    }
}

void Bird::startFlying() {
    flyState = kFlying;
    xSpeed = dynamicValue(3.5f);
    ySpeed = dynamicValue(3);
}

void Bird::stun() {
    if (birdSprite) {
        birdSprite->stopAllActions();
        birdSprite->setTexture(MiniGameUtil::getBirdFlyPath("n4.png"));
    }
    // The fly state is left alone, so a stunned flying bird drops straight down and still ends the
    // game by landing.
    xSpeed = 0;
}

std::string Bird::getDescription() const {
    return "Bird";
}
