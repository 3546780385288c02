#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this ∘ other: apply `other` first, then this.
    AffineTransform concat(const AffineTransform& other) const;
    float determinant() const { return a * d - b * c; }
    bool isInvertible() const;
    // The inverse; a singular transform maps everything to (-FLT_MAX, -FLT_MAX).
    AffineTransform inverted() const;

    static AffineTransform translation(float x, float y);
    static AffineTransform rotationClockwiseDegrees(float degrees);
    static AffineTransform scaling(float sx, float sy);

    static const AffineTransform IDENTITY;
};

}  // namespace engine
