/*
 * Plain colour values in byte and float form, with no conversion between them. Default
 * construction gives white, opaque where there is an alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

// RGB bytes: node colour.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    // Only declared here, because the struct is still incomplete at this point; the definitions
    // belong in a single source file.
    static const Color3B WHITE;
    static const Color3B BLACK;
};

// RGBA bytes: colour layers.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Alpha counts, so two colours that differ only in opacity are unequal.
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// RGBA floats in [0, 1]: draw primitives.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color4F() = default;
    // Values are stored as given, without clamping to [0, 1].
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
};

}  // namespace engine
