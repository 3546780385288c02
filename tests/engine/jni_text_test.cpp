/*
 * Checks the conversions between UTF-8 and UTF-16 as plain functions, with no Java VM, by running
 * tables of inputs and expected outputs in both directions. Malformed input never fails a
 * conversion: it is replaced by U+FFFD, and the UTF-8 direction also counts the replacements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/Utf16.h"

using engine::Utf16;

namespace {

struct Utf8Case {
    const char* label;
    std::string utf8;
    std::u16string utf16;
    std::size_t replaced;
};

TEST(Utf16Text, Utf8BecomesUtf16WithEachMalformedSequenceReplacedOnce) {
    // A truncated but valid beginning such as E4 B8 is replaced once as a whole. In E0 80 AF the
    // 80 can never follow E0, so no two bytes belong together and each is replaced, giving 3.
    const std::vector<Utf8Case> cases = {
        {"ascii", "abc", u"abc", 0},
        {"two bytes", "\xC3\xA9", u"\u00E9", 0},
        {"three bytes", "\xE4\xB8\xAD", u"\u4E2D", 0},
        {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", 0},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF", 0},
        {"invalid lead byte", "\xFF", u"\xFFFD", 1},
        {"lone continuation byte", "a\x80z", u"a\xFFFDz", 1},
        {"truncated at the end", "\xE4\xB8", u"\xFFFD", 1},
        {"truncated before ascii", "\xE4\xB8z", u"\xFFFDz", 1},
        {"overlong NUL", std::string("\xC0\x80", 2), u"\xFFFD\xFFFD", 2},
        {"overlong three bytes", "\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD", 3},
        {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD", 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD", 4},
        {"broken then valid", "\xF0\x9F\xC3\xA9", u"\xFFFD\u00E9", 1},
        {"empty", "", u"", 0},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts at a value no case expects, so a count that was never written cannot pass for 0.
        std::size_t replaced = 99;
        EXPECT_EQ(Utf16::fromUtf8(c.utf8, &replaced), c.utf16);
        EXPECT_EQ(replaced, c.replaced);
    }
}

struct Utf16Case {
    const char* label;
    std::u16string utf16;
    std::string utf8;
};

TEST(Utf16Text, Utf16BecomesUtf8WithUnpairedSurrogatesReplaced) {
    // A pair such as D83D DE00 combines to 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, four bytes in
    // UTF-8. A surrogate without its partner becomes EF BF BD.
    const std::vector<Utf16Case> cases = {
        {"ascii and NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"bmp", u"\u00E9\u4E2D", "\xC3\xA9\xE4\xB8\xAD"},
        {"pair", u"1.2\xD83D\xDE00", "1.2\xF0\x9F\x98\x80"},
        {"lone high", u"\xD800", "\xEF\xBF\xBD"},
        {"lone low", u"\xDC00x", "\xEF\xBF\xBDx"},
        {"high at the end after a pair", u"\xD83D\xDE00\xD83D", "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        {"reversed pair", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Utf16Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Utf16::toUtf8(c.utf16), c.utf8);
    }
}

}  // namespace
