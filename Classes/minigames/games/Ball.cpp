/*
 * Moves a ball by a fixed step per frame, ignoring the elapsed time, and bounces it off the
 * court's top and sides. It stands still while the game state is not 0 or once it is lost.
 */
#include "minigames/games/Ball.h"

#include <cmath>

#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameBreakOutScene.h"

void Ball::update(float) {
    if (auto* game = dynamic_cast<MiniGameBreakOutScene*>(getParent()))
        SetBallPostion(game);
}

void Ball::launch(float degrees) {
    const float speed = dynamicValue(4);
    // Kept in radians; later bounces change the speeds but not this angle.
    angle = degrees * 3.1415926f / 180;
    xSpeed = speed * std::cos(angle);
    ySpeed = speed * std::sin(angle);
}

void Ball::SetBallPostion(MiniGameBreakOutScene* game) {
    if (game->getGameState() != 0 || isLost)
        return;
    const engine::Size& size = getContentSize();
    float x = getPositionX();
    float y = getPositionY();
    const float top = game->getTopY() - size.height / 2;
    // With top 900, y 895 and ySpeed 8, the step would reach 903, so y becomes 900 and the speed
    // -8.
    if (y + ySpeed > top) {
        y = top;
        ySpeed = -ySpeed;
    } else {
        y += ySpeed;
    }
    const float left = game->getLeftX() + size.width / 2;
    const float right = game->getRightX() - size.width / 2;
    if (x + xSpeed < left) {
        x = left;
        xSpeed = -xSpeed;
    } else if (x + xSpeed > right) {
        x = right;
        xSpeed = -xSpeed;
    } else {
        x += xSpeed;
    }
    if (y < game->getBarSize().height)
        game->loseBall(this);
    setPosition(x, y);
}

void Ball::lose() {
    isLost = true;
    setVisible(false);
}

std::string Ball::getDescription() const {
    return "Ball";
}
