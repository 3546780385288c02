#pragma once

#include "sceneframework/TQIAPScene.h"

namespace engine {
class Scene;
}

// The face-cleaning treatment, stage 3.
//
// Placeholder until the treatment lands: a salon layer with only a back button, which returns
// to the stage map.
class GR_FaceCleanScene : public TQIAPScene {
public:
    // A new autoreleased scene.
    static engine::Scene* scene();
    static GR_FaceCleanScene* create();
    bool init() override;

    void goBack(engine::Ref* sender);

protected:
    GR_FaceCleanScene() = default;
};
