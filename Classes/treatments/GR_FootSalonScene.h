#pragma once

#include "sceneframework/TQIAPScene.h"

namespace engine {
class Scene;
}

// The foot treatment, stage 4.
//
// Placeholder until the treatment lands: a salon layer with only a back button, which returns
// to the stage map.
class GR_FootSalonScene : public TQIAPScene {
public:
    // A new autoreleased scene.
    static engine::Scene* createScene();
    static GR_FootSalonScene* create();
    bool init() override;

    void goBack(engine::Ref* sender);

protected:
    GR_FootSalonScene() = default;
};
