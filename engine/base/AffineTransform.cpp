/*
 * Implements the matrix arithmetic behind 2D placement: composing, inverting and applying
 * transforms, and building the basic ones. Points are column vectors, so in a.concat(b) the
 * right-hand transform acts first. The operations return new values and leave their operands
 * unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

// The default member values already form the identity matrix.
const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed because a rotation, skew or negative scale can make any of them
    // the extreme one.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The other translation passes through this matrix before this one's is added. Scaling by 2
    // concatenated with a translation of 3 gives tx = 6; the reverse order gives 3.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

bool AffineTransform::isInvertible() const {
    float det = determinant();
    // The finite test also turns away NaN, which compares unequal to zero, and determinants that
    // overflow.
    return det != 0.0f && std::isfinite(det);
}

AffineTransform AffineTransform::inverted() const {
    if (!isInvertible()) {
        AffineTransform collapse;
        // With the linear part zero, each finite point lands on the translation alone.
        collapse.a = collapse.b = collapse.c = collapse.d = 0.0f;
        collapse.tx = collapse.ty = -FLT_MAX;
        return collapse;
    }
    // Inverted in double precision so round trips through deep chains stay tight.
    double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    AffineTransform r;
    r.a = static_cast<float>(d / det);
    r.b = static_cast<float>(-b / det);
    r.c = static_cast<float>(-c / det);
    r.d = static_cast<float>(a / det);
    // This is the inverse matrix applied to the negated translation. For scale 2 and tx 6, det is
    // 4 and the result is (0 - 2 * 6) / 4 = -3, which undoes x' = 2x + 6.
    r.tx = static_cast<float>((static_cast<double>(c) * ty - static_cast<double>(d) * tx) / det);
    r.ty = static_cast<float>((static_cast<double>(b) * tx - static_cast<double>(a) * ty) / det);
    return r;
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::rotationClockwiseDegrees(float degrees) {
    // The usual rotation matrix turns counter-clockwise with y up, hence the minus sign. At 90
    // degrees b is -1 and c is 1, taking (1, 0) to (0, -1).
    double radians = -static_cast<double>(degrees) * M_PI / 180.0;
    AffineTransform t;
    t.a = static_cast<float>(std::cos(radians));
    t.b = static_cast<float>(std::sin(radians));
    t.c = -t.b;
    t.d = t.a;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

}  // namespace engine
