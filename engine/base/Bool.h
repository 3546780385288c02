#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A boxed bool, as the property-list reader produces for <true/> and <false/>.
// create() returns an autoreleased object.
class Bool : public Ref {
public:
    static Bool* create(bool value);

    bool getValue() const { return value_; }
    // "true" or "false".
    std::string description() const;

private:
    explicit Bool(bool value) : value_(value) {}
    const bool value_;
};

}  // namespace engine
