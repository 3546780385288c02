/*
 * Closed-interval tests: two rectangles miss each other only when one ends strictly before the
 * other begins on some axis.
 */
#include "engine/base/Rect.h"

namespace engine {

const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Spans 0..10 and 10..20 touch: 10 < 10 is false, so they intersect.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

}  // namespace engine
