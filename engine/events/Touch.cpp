#include "engine/events/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& locationInView, const Vec2& location)
    : id_(id),
      locationInView_(locationInView),
      previousLocationInView_(locationInView),
      startLocationInView_(locationInView),
      location_(location),
      previousLocation_(location),
      startLocation_(location) {}

Touch* Touch::create(int id, const Vec2& locationInView, const Vec2& location) {
    auto* touch = new Touch(id, locationInView, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& locationInView, const Vec2& location) {
    previousLocationInView_ = locationInView_;
    previousLocation_ = location_;
    locationInView_ = locationInView;
    location_ = location;
}

}  // namespace engine
