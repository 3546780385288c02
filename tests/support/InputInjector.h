#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/events/EventListenerKeyboard.h"  // the key codes pressKey takes
#include "engine/events/Touch.h"

namespace testsupport {

class TestHost;

// Platform input for tests, given in design points (GL: y up) and handed to the engine as the
// platform would: touches in frame pixels through the view's show-all transform (so the
// engine's conversion back is exercised), keys by code, accelerometer samples in g.
//
//   host.input().tap({320, 480});                     // began and ended in the next frame
//   host.step(host.input().drag({100, 100}, {300, 100}, 4));
//   host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
//   host.step();
//
// Everything is delivered in the input phase of the next frame unless a gesture says later;
// gestures return how many frames they span from the next one. The host must outlive it.
class InputInjector {
public:
    explicit InputInjector(TestHost& host) : host_(host) {}
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;

    void touchBegan(const engine::Vec2& point, int id = 0) { touch(engine::Touch::Phase::Began, point, id); }
    void touchMoved(const engine::Vec2& point, int id = 0) { touch(engine::Touch::Phase::Moved, point, id); }
    void touchEnded(const engine::Vec2& point, int id = 0) { touch(engine::Touch::Phase::Ended, point, id); }
    void touchCancelled(const engine::Vec2& point, int id = 0) {
        touch(engine::Touch::Phase::Cancelled, point, id);
    }
    void touch(engine::Touch::Phase phase, const engine::Vec2& point, int id);
    // A frame pixel (y down from the frame's top left), as the platform reports it.
    void touchInFramePixels(engine::Touch::Phase phase, const engine::Vec2& framePixel, int id = 0);

    // Began and ended in the next frame: 1 frame.
    int tap(const engine::Vec2& point, int id = 0);
    // Began in the next frame, one move per following frame in equal steps, ended at `to` with
    // the last move: steps + 1 frames.
    int drag(const engine::Vec2& from, const engine::Vec2& to, int steps, int id = 0);
    // Began in the next frame and ended `frames` frames later: frames + 1 frames.
    int hold(const engine::Vec2& point, int frames, int id = 0);

    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // Down and up in the next frame.
    void pressKey(int keyCode);

    // One sample in g; dropped by the engine while its accelerometer is off.
    void accelerate(double x, double y, double z);

private:
    // A design point (GL) as a frame pixel, through the view's show-all transform.
    engine::Vec2 toFramePixel(const engine::Vec2& point) const;
    // Queues `event` for the input phase `framesAhead` frames after the next one.
    void later(int framesAhead, std::function<void()> event);

    TestHost& host_;
};

}  // namespace testsupport
