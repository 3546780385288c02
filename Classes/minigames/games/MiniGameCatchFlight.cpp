/*
 * Moves a catch into the boat, tells when it has arrived and books its points. The three steps are
 * separate and keep no state, so the caller has to start the flight, ask for the landing and then
 * score once; a second call to score would add the points again.
 */
#include "minigames/games/MiniGameCatchFlight.h"

#include <string>

#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameEffects.h"
#include "minigames/games/MiniGameFishingScene.h"

// The legs last 1 s each, 2 s together. Both targets are read now, so the deck must not move
// during the flight or landed would compare with a different point.
void MiniGameCatchFlight::run(engine::Node* catchNode, const MiniGameFishingScene* game, float endScale) {
    catchNode->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, game->getFlightWaypoint()),
                              engine::ScaleTo::create(1.0f, 0.6f), engine::RotateBy::create(1.0f, 360)),
        engine::Spawn::create(engine::MoveTo::create(1.0f, game->getBoatDeck()),
                              engine::ScaleTo::create(1.0f, endScale), engine::RotateBy::create(1.0f, 480))));
}

bool MiniGameCatchFlight::landed(const engine::Node* catchNode, const MiniGameFishingScene* game) {
    return catchNode->getPosition() == game->getBoatDeck();
}

void MiniGameCatchFlight::score(MiniGameFishingScene* game, int points) {
    game->addPoints(points);
    const std::string label = "j" + std::to_string(points) + ".png";
    MiniGameEffects::flyUpAndFade(game, MiniGameUtil::getFishingPath(label), game->getBoatDeck(), 10, 50,
                                  0.5f);
    MiniGameEffects::playSound("WhackBoo_normal.mp3");
}
