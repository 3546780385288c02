#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "engine/events/Acceleration.h"

// The accelerometer stand-in of the window: the arrow keys tilt the device by 0.5 g on x and
// y while held, Space shakes it with a burst of ±2 g samples. A device lying flat reads
// z = -1 g; when the last arrow is let go one level sample says so.
//
//   if (tilt.press(event.key.keysym.sym)) return;     // a tilt key, handled
//   if (auto sample = tilt.nextSample()) push(*sample);  // once a frame
//
// One sample a frame: the game samples at its frame interval.
class TiltKeys {
public:
    static constexpr double TILT = 0.5;
    static constexpr double SHAKE = 2.0;
    static constexpr int SHAKE_SAMPLES = 12;
    static constexpr double LEVEL_Z = -1.0;

    // False for keys that are not tilt keys.
    bool press(SDL_Keycode key);
    bool release(SDL_Keycode key);
    std::optional<engine::Acceleration> nextSample();

private:
    bool* arrow(SDL_Keycode key);
    bool isTilted() const { return left_ || right_ || up_ || down_; }

    bool left_ = false;
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
    bool wasTilted_ = false;
    int shakeSamplesLeft_ = 0;
};
