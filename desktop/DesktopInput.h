#pragma once

#include <SDL_events.h>

#include "TiltKeys.h"

namespace engine {
class SdlRenderer;
}
class PlatformInput;

// The window's events as a phone's: the left mouse button is a finger, Esc, Backspace and AC
// Back are the back key, the Menu key the menu key, the arrows and Space move the
// accelerometer (TiltKeys), minimising and restoring the window send the application to the
// background and back, and closing it ends the director. F12 asks for a screenshot.
//
//   while (SDL_PollEvent(&event)) input.handle(event);
//   input.endOfEvents();                          // this frame's accelerometer sample
//   if (input.takeScreenshotRequest()) save();
class DesktopInput {
public:
    // Both must outlive it.
    DesktopInput(PlatformInput& platform, const engine::SdlRenderer& renderer)
        : platform_(platform), renderer_(renderer) {}

    void handle(const SDL_Event& event);
    void endOfEvents();
    bool takeScreenshotRequest();

private:
    void handleMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void handleMouseMotion(const SDL_MouseMotionEvent& motion);
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleWindow(const SDL_WindowEvent& window);

    PlatformInput& platform_;
    const engine::SdlRenderer& renderer_;
    TiltKeys tilt_;
    bool fingerDown_ = false;
    bool minimised_ = false;
    bool screenshotRequested_ = false;
};
