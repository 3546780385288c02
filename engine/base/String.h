#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// An immutable string object. Factories return autoreleased objects; getCString() stays
// valid for as long as the object lives.
//
//   String* score = String::createWithFormat("%d", coins);
//   label->setString(score->getCString());
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    std::size_t length() const { return text_.size(); }

    // Leading number as strtol/strtod read it; 0 when there is none. Integers clamp to int.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true", "yes" (any case) or a non-zero leading number.
    bool boolValue() const;

    // <0, 0 or >0, byte-wise like strcmp.
    int compare(const std::string& other) const;
    bool isEqual(const String* other) const;

private:
    explicit String(std::string text) : text_(std::move(text)) {}
    const std::string text_;
};

}  // namespace engine
