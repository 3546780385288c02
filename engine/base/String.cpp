/*
 * Builds autoreleased string objects from plain or printf-style text and reads numbers and flags
 * out of them. Formatting measures first and writes second, then goes through the same factory as
 * plain text. Parsing reports no errors, so a caller cannot tell "0" from text without a number.
 */
#include "engine/base/String.h"

#include <strings.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::string formatText(const char* format, va_list args) {
    // vsnprintf uses up its va_list, so the measuring pass gets a copy and args stays fresh for
    // the writing pass.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0)
        return std::string();
    // One extra char for the terminator: "%d" with 42 needs 2, so the buffer holds 3.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

}  // namespace

String* String::create(const std::string& text) {
    auto* string = new String(text);
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format ? format : "", args);
    va_end(args);
    return create(text);
}

int String::intValue() const {
    // strtoll saturates at the long long range, so even longer digit runs reach the clamps:
    // "3000000000" gives INT_MAX.
    long long value = std::strtoll(text_.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float String::floatValue() const {
    return static_cast<float>(doubleValue());
}

double String::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

bool String::boolValue() const {
    const char* text = text_.c_str();
    // The whole text must match; "yes 1" falls through to the number test and is false.
    if (strcasecmp(text, "true") == 0 || strcasecmp(text, "yes") == 0)
        return true;
    return doubleValue() != 0.0;
}

int String::compare(const std::string& other) const {
    return text_.compare(other);
}

bool String::isEqual(const String* other) const {
    return other && text_ == other->text_;
}

}  // namespace engine
