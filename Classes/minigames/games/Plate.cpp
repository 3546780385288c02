#include "minigames/games/Plate.h"

#include "minigames/games/Ball.h"
#include "minigames/games/MiniGameBreakOutScene.h"

void Plate::update(float) {
    auto* game = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (!game || game->getGameState() != 0)
        return;
    const float top = getPositionY() + getContentSize().height / 2;
    for (int index = 0; index < game->getBallsCreated(); ++index) {
        Ball* ball = game->ballAt(index);
        if (!ball || ball->getIsLost() || !ball->getBoundingBox().intersectsRect(getBoundingBox()))
            continue;
        if (ball->getPositionY() > top) {
            ball->flipYSpeed();
            ball->setPositionY(ball->getPositionY() + 0.1f * ball->getContentSize().height);
        } else {
            game->loseBall(ball);
        }
    }
}

std::string Plate::getDescription() const {
    return "Plate";
}
