#pragma once

#include "engine/base/Vec2.h"
#include "engine/events/Touch.h"

namespace engine {
class Application;
}

// The runner's one way into the engine's input phase, shared by the window and the event
// script: everything queued here is delivered in the next frame, in the order queued.
// The mouse and the script are the same finger, touch id 0.
class PlatformInput {
public:
    static constexpr int FINGER = 0;

    // The application must outlive it.
    explicit PlatformInput(engine::Application& app) : app_(app) {}

    // A pixel of the device frame, y down from its top left, as a device reports a finger.
    void touchAtFramePixel(engine::Touch::Phase phase, const engine::Vec2& framePixel);
    // A design point, y up; handed on as the frame pixel showing it.
    void touchAtDesignPoint(engine::Touch::Phase phase, const engine::Vec2& point);
    void keyPressed(int keyCode, bool autoRepeat);
    void keyReleased(int keyCode);
    // In g.
    void acceleration(double x, double y, double z);
    void enterBackground();
    void enterForeground();

private:
    engine::Application& app_;
};
