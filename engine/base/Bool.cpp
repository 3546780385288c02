/*
 * Wraps a bool in an autoreleased object and gives its text form.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value) {
    auto* boxed = new Bool(value);
    boxed->autorelease();
    return boxed;
}

std::string Bool::description() const {
    return value_ ? "true" : "false";
}

}  // namespace engine
