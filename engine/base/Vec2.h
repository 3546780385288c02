/*
 * A small value type for points and vectors, plus free helpers for angles and clamping. The binary
 * operators return new values, while the compound ones change the left side and return it for
 * chaining. Distance is built from subtraction and length, so it costs a square root.
 */
#pragma once

namespace engine {

// A point or vector in points, single precision. Equality is exact.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    // Skips the square root, which suits comparing lengths: (3, 4) gives 25 where length() gives
    // 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // A zero vector stays zero.
    Vec2 getNormalized() const;

    static const Vec2 ZERO;
};

// Lets the factor stand on the left, as in 2.0f * v.
inline Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

float degreesToRadians(float degrees);
float radiansToDegrees(float radians);
float clampf(float value, float minInclusive, float maxInclusive);

}  // namespace engine
