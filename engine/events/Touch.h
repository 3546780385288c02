#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

// One finger on the screen, from its touch-began to its touch-ended or -cancelled. Locations
// are in design units, both in the view (y down from the top left) and in GL (y up).
//
//   bool onTouchBegan(Touch* touch) {
//       Vec2 inParent = getParent()->convertToNodeSpace(touch->getLocation());
//       return getBoundingBox().containsPoint(inParent);
//   }
//
// Ownership: the event dispatcher retains a touch while the finger is down; a handler that
// keeps it longer retains it itself.
class Touch : public Ref {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    // Autoreleased; previous and start locations are the given one.
    static Touch* create(int id, const Vec2& locationInView, const Vec2& location);

    // The current location becomes the previous one.
    void moveTo(const Vec2& locationInView, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    const Vec2& getLocationInView() const { return locationInView_; }
    const Vec2& getPreviousLocationInView() const { return previousLocationInView_; }
    const Vec2& getStartLocationInView() const { return startLocationInView_; }
    // Location minus previous location, in GL.
    Vec2 getDelta() const { return location_ - previousLocation_; }

private:
    Touch(int id, const Vec2& locationInView, const Vec2& location);

    int id_;
    Vec2 locationInView_;
    Vec2 previousLocationInView_;
    Vec2 startLocationInView_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
