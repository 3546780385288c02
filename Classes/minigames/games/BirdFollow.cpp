/*
 * Runs the base follow first, then slides the scenery from the position the layer has just been
 * given.
 */
#include "minigames/games/BirdFollow.h"

#include "core/SalonApp.h"
#include "minigames/games/MiniGameBirdFlyScene.h"

BirdFollow* BirdFollow::create(engine::Node* followedNode, const engine::Rect& worldRect) {
    return engine::createAutoreleasedWith<BirdFollow>(
        [&](BirdFollow& follow) { return follow.initWithTarget(followedNode, worldRect); });
}

bool BirdFollow::initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) {
    if (!engine::Follow::initWithTarget(followedNode, worldRect))
        return false;
    // Width is divided by 4 but height by 2; on a 640-wide screen the horizontal offset is 160.
    halfScreenSize_ = {kMiniGameSizeDevice.width / 4, kMiniGameSizeDevice.height / 2};
    return true;
}

void BirdFollow::step(float dt) {
    engine::Follow::step(dt);
    engine::Node* layer = getTarget();
    // Null while the layer has no parent yet; the scenery then waits for a later step.
    auto* game = layer ? dynamic_cast<MiniGameBirdFlyScene*>(layer->getParent()) : nullptr;
    // A layer at x -400 puts the scenery at -100; y is copied in full.
    if (game && game->getSceneryLayer())
        game->getSceneryLayer()->setPosition(0.25f * layer->getPositionX(), layer->getPositionY());
}
