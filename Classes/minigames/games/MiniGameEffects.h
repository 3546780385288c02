#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Animate;
class Node;
class Sprite;
}  // namespace engine

// Small effects the games share: a sound played once, a picture label that flies up and fades,
// and a frame animation from picture files.
//
//   MiniGameEffects::playSound("WhackBoo_time.mp3");
//   MiniGameEffects::flyUpAndFade(layer, path("add3.png"), where, 2, 120, 0.3f);
//
// Ownership: labels belong to `parent` and stay there after fading; animations are autoreleased.
class MiniGameEffects {
public:
    MiniGameEffects() = delete;

    // No loop, pitch 1, pan 0, gain 1; answers the effect id.
    static unsigned int playSound(const std::string& file);
    // A sprite of `file` at `position` on `parent` that rises by `rise` in `seconds`, then fades
    // out in `seconds`; null (logged) when the picture cannot be made.
    static engine::Sprite* flyUpAndFade(engine::Node* parent, const std::string& file,
                                        const engine::Vec2& position, int z, float rise, float seconds);
    // The pictures in turn, `delay` seconds each.
    static engine::Animate* animate(const std::vector<std::string>& files, float delay);
};
