#pragma once

namespace engine {
class Scene;
}

// The title scene, the first scene of every launch.
//
// Placeholder until the title scene lands: a scene holding one bare salon base layer, so the
// back key already works on it.
class GR_StartScene {
public:
    GR_StartScene() = delete;

    // A new autoreleased scene.
    static engine::Scene* scene();
};
