/*
 * Wraps an int in an autoreleased object and prints it in decimal.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value) {
    auto* boxed = new Integer(value);
    boxed->autorelease();
    return boxed;
}

std::string Integer::description() const {
    return std::to_string(value_);
}

}  // namespace engine
