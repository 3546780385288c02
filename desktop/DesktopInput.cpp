/*
 * Translates SDL events into the touches, keys, tilt and application changes that PlatformInput
 * takes. handle() picks a handler by event type, and the handlers use fingerDown_ and minimised_
 * to pass on changes of state only. Tilt keys merely update tilt_, and its sample goes out in
 * endOfEvents(), after the frame's events have been handled.
 */
#include "DesktopInput.h"

#include "PlatformInput.h"
#include "engine/core/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/render/SdlRenderer.h"

namespace {

// The engine's key code for an SDL key, or 0 for keys the game does not see.
int engineKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return engine::EventListenerKeyboard::KEY_BACK;
        case SDLK_MENU:
            return engine::EventListenerKeyboard::KEY_MENU;
        default:
            return 0;
    }
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            handleMouseMotion(event.motion);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_QUIT:
            engine::Director::getInstance()->end();
            break;
        default:
            break;
    }
}

void DesktopInput::endOfEvents() {
    if (auto sample = tilt_.nextSample())
        platform_.acceleration(sample->x, sample->y, sample->z);
}

// Reading the request clears it, so several presses of F12 between two reads give one screenshot.
bool DesktopInput::takeScreenshotRequest() {
    bool requested = screenshotRequested_;
    screenshotRequested_ = false;
    return requested;
}

void DesktopInput::handleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    // A press while the finger is down, or a release while it is up, is dropped, so Began and
    // Ended strictly alternate.
    if (button.button != SDL_BUTTON_LEFT || down == fingerDown_)
        return;
    fingerDown_ = down;
    platform_.touchAtFramePixel(down ? engine::Touch::Phase::Began : engine::Touch::Phase::Ended,
                                renderer_.windowToFramePixel(button.x, button.y));
}

void DesktopInput::handleMouseMotion(const SDL_MouseMotionEvent& motion) {
    // A mouse moving with no button held is no touch, so it is not reported.
    if (fingerDown_)
        platform_.touchAtFramePixel(engine::Touch::Phase::Moved,
                                    renderer_.windowToFramePixel(motion.x, motion.y));
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key, bool down) {
    SDL_Keycode symbol = key.keysym.sym;
    if (symbol == SDLK_F12) {
        // Or-ing keeps a pending request alive when the release or an auto-repeat of F12 arrives
        // before it is read.
        screenshotRequested_ = screenshotRequested_ || (down && !key.repeat);
        return;
    }
    // A key that tilt_ takes goes no further. Auto-repeats skip tilt_, and a repeated arrow key
    // then stops below, where engineKeyCode() gives 0.
    if (!key.repeat && (down ? tilt_.press(symbol) : tilt_.release(symbol)))
        return;
    int code = engineKeyCode(symbol);
    if (code == 0)
        return;
    if (down)
        platform_.keyPressed(code, key.repeat != 0);
    else
        platform_.keyReleased(code);
}

void DesktopInput::handleWindow(const SDL_WindowEvent& window) {
    // SDL also sends RESTORED when a maximised window returns to its normal size. The flag lets
    // through only a restore that follows a minimise, so background and foreground calls stay
    // paired.
    if (window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        platform_.enterBackground();
    } else if (window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        platform_.enterForeground();
    }
}
