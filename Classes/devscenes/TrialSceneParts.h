#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// Pieces several trial scenes are built from.
class TrialSceneParts {
public:
    // A new scene holding `layer` as its only child; null when `layer` is null.
    static engine::Scene* sceneWith(engine::Layer* layer);
    // "CloseNormal.png" / "CloseSelected.png" at the bottom right, in a menu at (0, 0), z 1,
    // calling `selector` on `target`; left out, with a line, when a picture is missing.
    static void addCloseButton(engine::Layer* layer, engine::Ref* target, engine::MenuHandler selector);
    // "Hello World" in "fonts/Marker Felt.ttf" at 24, centred one title height below the top, z 1.
    static void addTitle(engine::Layer* layer);

    TrialSceneParts() = delete;
};
