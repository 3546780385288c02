/*
 * While the game state is 0, tests the brick against the balls and then the rocket each frame. The
 * rocket is tried only when no ball hit, so one update asks the game to break the brick at most
 * once.
 */
#include "minigames/games/Brick.h"

#include "minigames/games/Ball.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/PropElement.h"

void Brick::update(float) {
    auto* game = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (!game || game->getGameState() != 0)
        return;
    if (!hitByBall(game))
        HitRockrt(game);
}

// Returns at the first overlapping ball, so a second one touching in the same frame is not turned.
// For a brick at y 400 and 40 high, a ball at y 425 flips its vertical speed, one at 410 its
// horizontal speed.
bool Brick::hitByBall(MiniGameBreakOutScene* game) {
    const float halfHeight = getContentSize().height / 2;
    for (int index = 0; index < game->getBallsCreated(); ++index) {
        Ball* ball = game->ballAt(index);
        if (!ball || ball->getIsLost() || !ball->getBoundingBox().intersectsRect(getBoundingBox()))
            continue;
        const float ballY = ball->getPositionY();
        if (ballY > getPositionY() + halfHeight || ballY < getPositionY() - halfHeight)
            ball->flipYSpeed();
        else
            ball->flipXSpeed();
        game->CreateProp(getPosition());
        game->breakBrick(this);
        return true;
    }
    return false;
}

void Brick::HitRockrt(MiniGameBreakOutScene* game) {
    if (game->getGameState() != 0)
        return;
    PropElement* rocket = game->getRocket();
    if (rocket && rocket->getRocketState() == PropElement::kFlying &&
        rocket->getBoundingBox().intersectsRect(getBoundingBox()))
        game->breakBrick(this);
}

std::string Brick::getDescription() const {
    return "Brick";
}
