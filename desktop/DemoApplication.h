#pragma once

#include "engine/core/Application.h"

// The application the runner starts until the game's own exists: the game's design-size
// rule (640 points wide, the height following the frame), its content scale, and DemoScene.
// Background stops the animation and foreground starts it again, as on a phone.
class DemoApplication : public engine::Application {
public:
    static constexpr float DESIGN_WIDTH = 640.0f;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
