#pragma once

#include "engine/events/Acceleration.h"
#include "engine/scene/Scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

// A scene to try the runner on before the game exists, made of engine classes only: a
// picture turning in the middle, a close button that drops a hopping picture each time it is
// pressed (and counts the presses in the store), a back key that hides and shows the turning
// picture, and a bird the accelerometer pushes sideways.
class DemoScene : public engine::Scene {
public:
    static constexpr int TAG_TURNING = 1;
    static constexpr int TAG_MENU = 2;
    static constexpr int TAG_BIRD = 3;
    static constexpr int TAG_HOPPER = 4;
    static constexpr const char* PRESSES_KEY = "demo_presses";

    static DemoScene* create();
    bool init() override;

private:
    DemoScene() = default;
    bool addTurningPicture();
    bool addCloseButton();
    bool addBird();
    void listenToKeysAndTilt();
    void onClosePressed(engine::Ref* sender);
    void onAcceleration(const engine::Acceleration& acceleration);

    engine::Sprite* turning_ = nullptr;
    engine::Sprite* bird_ = nullptr;
};
