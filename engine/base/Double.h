#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A boxed double, as the property-list reader produces for <real>.
// create() returns an autoreleased object.
class Double : public Ref {
public:
    static Double* create(double value);

    double getValue() const { return value_; }
    // The value as "%g".
    std::string description() const;

private:
    explicit Double(double value) : value_(value) {}
    const double value_;
};

}  // namespace engine
