/*
 * A plain value pair for extents, whose scaling returns a new size and leaves the operands alone.
 */
#pragma once

namespace engine {

// Width and height in points, single precision.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    // Exact float comparison: sizes computed along different paths can differ in the last bit.
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

}  // namespace engine
