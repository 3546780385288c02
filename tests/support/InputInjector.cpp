/*
 * Turns gestures given in design points into events queued on the engine's dispatcher. Single
 * events are queued at once, while drag() and hold() queue their beginning and leave the rest to
 * frame hooks on the host. A gesture therefore plays out only as the test steps the host, by the
 * number of frames returned.
 */
#include "support/InputInjector.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "support/TestHost.h"

using engine::Touch;
using engine::Vec2;

namespace testsupport {

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

Vec2 InputInjector::toFramePixel(const Vec2& point) const {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getGLView();
    if (!view) {
        // The failure is not fatal: the unconverted point is still returned and the touch queued.
        ADD_FAILURE() << "touches need a launched host (a view)";
        return point;
    }
    return view->viewToFrame(director->convertToUI(point));
}

void InputInjector::touch(Touch::Phase phase, const Vec2& point, int id) {
    touchInFramePixels(phase, toFramePixel(point), id);
}

void InputInjector::touchInFramePixels(Touch::Phase phase, const Vec2& framePixel, int id) {
    dispatcher()->queueTouchInFramePixels(phase, id, framePixel);
}

int InputInjector::tap(const Vec2& point, int id) {
    touchBegan(point, id);
    touchEnded(point, id);
    return 1;
}

// From (100, 100) to (300, 100) in 4 steps, the moves go to x = 150, 200, 250 and 300, one per
// frame after the frame of the beginning, which makes 5 frames. The end is registered after the
// last move for the same frame, so it relies on hooks running in the order they were added.
int InputInjector::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    touchBegan(from, id);
    for (int step = 1; step <= steps; ++step) {
        Vec2 point = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        later(step, [this, point, id] { touchMoved(point, id); });
    }
    later(steps, [this, to, id] { touchEnded(to, id); });
    return steps + 1;
}

int InputInjector::hold(const Vec2& point, int frames, int id) {
    touchBegan(point, id);
    later(frames, [this, point, id] { touchEnded(point, id); });
    return frames + 1;
}

void InputInjector::keyDown(int keyCode) {
    dispatcher()->queueKeyPressed(keyCode, false);
}

void InputInjector::keyUp(int keyCode) {
    dispatcher()->queueKeyReleased(keyCode);
}

void InputInjector::pressKey(int keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
}

void InputInjector::accelerate(double x, double y, double z) {
    dispatcher()->queueAcceleration(x, y, z);
}

// Called at frame 10 with framesAhead 2, it targets frame 13.
void InputInjector::later(int framesAhead, std::function<void()> event) {
    // A hook just before that frame's input phase queues the event into it.
    host_.atFrame(host_.frame() + 1 + static_cast<uint64_t>(framesAhead), engine::FramePhase::Input,
                  std::move(event));
}

}  // namespace testsupport
