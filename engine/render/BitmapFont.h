#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/base/Rect.h"

namespace engine {

// One character of a bitmap font, in the file's pixels.
struct BitmapGlyph {
    Rect rect;  // on its page, y down from the page's top
    float xOffset = 0;
    float yOffset = 0;  // from the line's top to the glyph's top
    float xAdvance = 0;
    int page = 0;
};

// A bitmap font read from the common text format: "info", "common", "page", "chars", "char",
// "kernings" and "kerning" lines of key=value pairs (values may be quoted). Metrics stay in
// the file's pixels; whoever lays text out divides them by the content scale factor.
//
//   BitmapFont font;
//   if (font.parse(files->getStringFromFile("bmfonts/digits.fnt"))) {
//       const BitmapGlyph* seven = font.glyph(U'7');     // null when the font lacks it
//       float kern = font.kerning(U'1', U'7');
//   }
//
// A plain value.
class BitmapFont {
public:
    // False when the text has no "common" line, no page or no character.
    bool parse(const std::string& text);

    float getLineHeight() const { return lineHeight_; }
    const std::map<int, std::string>& getPages() const { return pages_; }
    const BitmapGlyph* glyph(char32_t character) const;
    // 0 for a pair the font does not list.
    float kerning(char32_t first, char32_t second) const;

private:
    void readLine(const std::string& line);

    float lineHeight_ = 0;
    bool hasCommon_ = false;
    std::map<int, std::string> pages_;
    std::map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
