#pragma once

namespace engine {

// One accelerometer sample: x, y and z in units of g, stamped with the game time (seconds)
// of its delivery.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

}  // namespace engine
