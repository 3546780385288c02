/*
 * Turns window and script input into entries on the engine's queues: touches, keys and
 * acceleration go through the event dispatcher, background and foreground changes as callbacks
 * through the director. Design points are converted to frame pixels first, so both touch routes
 * end in the same call.
 */
#include "PlatformInput.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

void PlatformInput::touchAtFramePixel(engine::Touch::Phase phase, const engine::Vec2& framePixel) {
    dispatcher()->queueTouchInFramePixels(phase, FINGER, framePixel);
}

void PlatformInput::touchAtDesignPoint(engine::Touch::Phase phase, const engine::Vec2& point) {
    auto* director = engine::Director::getInstance();
    touchAtFramePixel(phase, director->getGLView()->viewToFrame(director->convertToUI(point)));
}

void PlatformInput::keyPressed(int keyCode, bool autoRepeat) {
    dispatcher()->queueKeyPressed(keyCode, autoRepeat);
}

void PlatformInput::keyReleased(int keyCode) {
    dispatcher()->queueKeyReleased(keyCode);
}

void PlatformInput::acceleration(double x, double y, double z) {
    dispatcher()->queueAcceleration(x, y, z);
}

void PlatformInput::enterBackground() {
    // The callback runs later, so it captures the application and not `this`; it does not need
    // this object to be alive by then.
    engine::Application& app = app_;
    engine::Director::getInstance()->queueInputEvent([&app] { app.applicationDidEnterBackground(); });
}

void PlatformInput::enterForeground() {
    engine::Application& app = app_;
    engine::Director::getInstance()->queueInputEvent([&app] { app.applicationWillEnterForeground(); });
}
