/*
 * Wraps a double in an autoreleased object with a short text form.
 */
#include "engine/base/Double.h"

#include <cstdio>

namespace engine {

Double* Double::create(double value) {
    auto* boxed = new Double(value);
    boxed->autorelease();
    return boxed;
}

std::string Double::description() const {
    char text[32];
    // %g keeps six significant digits, so 0.1234567 reads "0.123457" and the text may not convert
    // back exactly.
    std::snprintf(text, sizeof text, "%g", value_);
    return text;
}

}  // namespace engine
