/*
 * Turns key events into accelerometer samples: press and release only record state, and nextSample
 * reads it once a frame. A running shake takes precedence over the arrows, whose state still
 * updates meanwhile.
 */
#include "TiltKeys.h"

bool* TiltKeys::arrow(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return &left_;
        case SDLK_RIGHT:
            return &right_;
        case SDLK_UP:
            return &up_;
        case SDLK_DOWN:
            return &down_;
        default:
            return nullptr;
    }
}

bool TiltKeys::press(SDL_Keycode key) {
    if (key == SDLK_SPACE) {
        shakeSamplesLeft_ = SHAKE_SAMPLES;
        return true;
    }
    bool* held = arrow(key);
    if (held)
        *held = true;
    return held != nullptr;
}

bool TiltKeys::release(SDL_Keycode key) {
    bool* held = arrow(key);
    if (held)
        *held = false;
    return held != nullptr || key == SDLK_SPACE;
}

std::optional<engine::Acceleration> TiltKeys::nextSample() {
    engine::Acceleration sample;
    sample.z = LEVEL_Z;
    if (shakeSamplesLeft_ > 0) {
        // The parity is tested before the count drops, so a burst of 12 starts at +2 g and ends,
        // at 1, on -2 g.
        double sign = (shakeSamplesLeft_-- % 2 == 0) ? 1.0 : -1.0;
        sample.x = sign * SHAKE;
        sample.y = sign * SHAKE;
        return sample;
    }
    bool tilted = isTilted();
    if (!tilted && !wasTilted_)
        return std::nullopt;
    wasTilted_ = tilted;
    // Opposite arrows cancel to 0 yet still count as tilted, so samples keep coming.
    sample.x = TILT * ((right_ ? 1 : 0) - (left_ ? 1 : 0));
    sample.y = TILT * ((up_ ? 1 : 0) - (down_ ? 1 : 0));
    return sample;
}
