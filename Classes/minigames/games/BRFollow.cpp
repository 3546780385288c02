/*
 * Keeps the jump game's view on the followed node and drags the background along. Each step lets
 * the base action move the layer first and reads its position afterwards, so the background uses
 * this frame's value.
 */
#include "minigames/games/BRFollow.h"

#include "engine/core/Director.h"
#include "minigames/games/MiniGameJumpScene.h"

namespace {

constexpr float kFollowedXShare = 0.5f;
constexpr float kFollowedYShare = 0.4f;
constexpr float kBackgroundSpeed = 0.25f;

}  // namespace

BRFollow* BRFollow::create(engine::Node* node, const engine::Rect& rect) {
    return engine::createAutoreleasedWith<BRFollow>(
        [&](BRFollow& follow) { return follow.initWithTarget(node, rect); });
}

bool BRFollow::initWithTarget(engine::Node* node, const engine::Rect& rect) {
    if (!engine::Follow::initWithTarget(node, rect))
        return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Set after the base initialiser, so the lower 0.4 height share is the value that stands.
    halfScreenSize_ = engine::Vec2(window.width * kFollowedXShare, window.height * kFollowedYShare);
    return true;
}

void BRFollow::step(float dt) {
    engine::Follow::step(dt);
    engine::Node* layer = getTarget();
    // The first step comes while the level is built, before the layer joins its scene.
    auto* scene = layer ? dynamic_cast<MiniGameJumpScene*>(layer->getParent()) : nullptr;
    if (!scene)
        return;
    const engine::Vec2& position = layer->getPosition();
    // Only y is slowed: a layer at (-30, -400) places the background at (-30, -100).
    scene->placeBackground(engine::Vec2(position.x, position.y * kBackgroundSpeed));
}
