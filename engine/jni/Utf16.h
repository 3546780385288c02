#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 <-> UTF-16 for text crossing into Java. Both directions are total: malformed input
// never fails, it becomes U+FFFD, so remote texts with emoji or broken bytes stay safe.
//
//   std::u16string wide = Utf16::fromUtf8("\xF0\x9F\x98\x80");   // u"\xD83D\xDE00"
//   std::string narrow = Utf16::toUtf8(u"\xD800");               // "\xEF\xBF\xBD"
class Utf16 {
public:
    static constexpr char16_t REPLACEMENT = 0xFFFD;

    // Each maximal ill-formed subsequence (an invalid lead byte, a truncated or overlong
    // sequence, an encoded surrogate, a value past U+10FFFF) becomes one U+FFFD. `replaced`,
    // when given, receives the number of replacements made.
    static std::u16string fromUtf8(std::string_view utf8, std::size_t* replaced = nullptr);
    // An unpaired surrogate becomes U+FFFD.
    static std::string toUtf8(std::u16string_view utf16, std::size_t* replaced = nullptr);
};

}  // namespace engine
