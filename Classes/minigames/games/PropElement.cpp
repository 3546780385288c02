#include "minigames/games/PropElement.h"

#include "core/SalonApp.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/Plate.h"

void PropElement::update(float) {
    auto* game = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (!game)
        return;
    RocketProcess(game);
    if (getParent() && isActive && game->getBallsAlive() >= 1)
        fall(game);
}

void PropElement::RocketProcess(MiniGameBreakOutScene* game) {
    if (propKind != kRocket || rocketState < kParked || game->getGameState() != 0)
        return;
    if (rocketState == kParked) {
        if (Plate* paddle = game->getPaddle())
            setPositionX(paddle->getPositionX());
        return;
    }
    setPositionY(getPositionY() + speed);
    if (getPositionY() > game->getTopY() + 0.1f * kMiniGameSizeDevice.height)
        game->removeRocket(this);
}

void PropElement::fall(MiniGameBreakOutScene* game) {
    const float before = getPositionY();
    setPositionY(before - speed);
    Plate* paddle = game->getPaddle();
    if (paddle && getBoundingBox().intersectsRect(paddle->getBoundingBox()) &&
        before > 0.8f * game->getPaddleSize().height)
        game->catchProp(this);
}

std::string PropElement::getDescription() const {
    return "PropElement";
}
