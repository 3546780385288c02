#include "engine/jni/Utf16.h"

#include <cstdint>

namespace engine {

namespace {

struct LeadByte {
    int length = 0;  // 0: the byte cannot start a sequence
    uint8_t secondMin = 0x80;
    uint8_t secondMax = 0xBF;
    char32_t bits = 0;
};

// The second byte's range is what rules out overlong forms, surrogates and values past
// U+10FFFF, so a sequence is well formed when every byte falls in its range.
LeadByte classify(uint8_t byte) {
    if (byte < 0x80)
        return {1, 0x80, 0xBF, byte};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF, static_cast<char32_t>(byte & 0x1F)};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF, 0};
    if (byte == 0xED)
        return {3, 0x80, 0x9F, 0xD};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF, static_cast<char32_t>(byte & 0x0F)};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF, 0};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF, static_cast<char32_t>(byte & 0x07)};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F, 4};
    return {};
}

void appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf16::fromUtf8(std::string_view utf8, std::size_t* replaced) {
    std::size_t replacements = 0;
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        LeadByte lead = classify(static_cast<uint8_t>(utf8[at]));
        ++at;
        if (lead.length == 0) {
            out.push_back(REPLACEMENT);
            ++replacements;
            continue;
        }
        char32_t codePoint = lead.bits;
        bool wellFormed = true;
        for (int i = 1; i < lead.length; ++i) {
            uint8_t min = i == 1 ? lead.secondMin : 0x80;
            uint8_t max = i == 1 ? lead.secondMax : 0xBF;
            if (at >= utf8.size() || static_cast<uint8_t>(utf8[at]) < min ||
                static_cast<uint8_t>(utf8[at]) > max) {
                wellFormed = false;  // the offending byte starts the next sequence
                break;
            }
            codePoint = (codePoint << 6) | (static_cast<uint8_t>(utf8[at]) & 0x3F);
            ++at;
        }
        if (wellFormed) {
            appendUtf16(out, codePoint);
        } else {
            out.push_back(REPLACEMENT);
            ++replacements;
        }
    }
    if (replaced)
        *replaced = replacements;
    return out;
}

std::string Utf16::toUtf8(std::u16string_view utf16, std::size_t* replaced) {
    std::size_t replacements = 0;
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        char16_t unit = utf16[at];
        if (isHighSurrogate(unit) && at + 1 < utf16.size() && isLowSurrogate(utf16[at + 1])) {
            char32_t high = unit - 0xD800;
            char32_t low = utf16[++at] - 0xDC00;
            appendUtf8(out, 0x10000 + (high << 10) + low);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, REPLACEMENT);
            ++replacements;
        } else {
            appendUtf8(out, unit);
        }
    }
    if (replaced)
        *replaced = replacements;
    return out;
}

}  // namespace engine
