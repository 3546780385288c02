/*
 * Vector length, angle conversion and clamping, all returning single precision.
 */
#include "engine/base/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

Vec2 Vec2::getNormalized() const {
    float len = length();
    // Dividing by a zero length would give NaN components.
    if (len == 0.0f)
        return *this;
    return {x / len, y / len};
}

float degreesToRadians(float degrees) {
    return degrees * static_cast<float>(M_PI / 180.0);
}

float radiansToDegrees(float radians) {
    return radians * static_cast<float>(180.0 / M_PI);
}

float clampf(float value, float minInclusive, float maxInclusive) {
    // Limits given in the wrong order are swapped: clampf(12, 10, 0) works on 0..10 and returns
    // 10.
    if (minInclusive > maxInclusive) {
        float t = minInclusive;
        minInclusive = maxInclusive;
        maxInclusive = t;
    }
    return value < minInclusive ? minInclusive : (value > maxInclusive ? maxInclusive : value);
}

}  // namespace engine
