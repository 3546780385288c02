#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A boxed int, as the property-list reader produces for <integer>.
// create() returns an autoreleased object.
class Integer : public Ref {
public:
    static Integer* create(int value);

    int getValue() const { return value_; }
    // The value as "%d".
    std::string description() const;

private:
    explicit Integer(int value) : value_(value) {}
    const int value_;
};

}  // namespace engine
