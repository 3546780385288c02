/*
 * Turns the text font format into lookup tables. parse() feeds each line to readLine(), which has
 * splitLine() cut it into a tag and string fields, then converts those and files them by page,
 * character or character pair. Lines with other tags are skipped, and a missing number reads as 0.
 */
#include "engine/render/BitmapFont.h"

#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

using Fields = std::unordered_map<std::string, std::string>;

// The tag, then key=value pairs; a quoted value may hold spaces.
std::string splitLine(const std::string& line, Fields& fields) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos)
        return "";
    // getline leaves the '\r' of a CRLF file on the line, so it counts as a separator here and
    // below; otherwise it would stick to the tag or the last value.
    std::size_t end = line.find_first_of(" \t\r", at);
    const std::string tag = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end;
    while (at != std::string::npos && at < line.size()) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string::npos)
            break;
        const std::size_t equals = line.find('=', at);
        if (equals == std::string::npos)
            break;
        const std::string key = line.substr(at, equals - at);
        std::size_t valueEnd;
        std::string value;
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            valueEnd = line.find('"', equals + 2);
            // For file="a b.png" the '=' is at 4 and the closing quote at 13, so 13 - 4 - 2 = 7
            // characters are taken from 6. Without a closing quote the value runs to the end of
            // the line and the loop stops.
            value = line.substr(equals + 2,
                                valueEnd == std::string::npos ? std::string::npos : valueEnd - equals - 2);
            at = valueEnd == std::string::npos ? valueEnd : valueEnd + 1;
        } else {
            valueEnd = line.find_first_of(" \t\r", equals + 1);
            value = line.substr(equals + 1,
                                valueEnd == std::string::npos ? std::string::npos : valueEnd - equals - 1);
            at = valueEnd;
        }
        fields[key] = value;
    }
    return tag;
}

// Text that is no number also gives 0. A float holds whole numbers exactly up to 16777216, so
// every Unicode code point used as an id survives the trip.
float number(const Fields& fields, const char* key) {
    const auto found = fields.find(key);
    return found == fields.end() ? 0.0f : std::strtof(found->second.c_str(), nullptr);
}

}  // namespace

// Starts from an empty font, so parsing again keeps nothing of the earlier text.
bool BitmapFont::parse(const std::string& text) {
    *this = BitmapFont();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        readLine(line);
    return hasCommon_ && !pages_.empty() && !glyphs_.empty();
}

void BitmapFont::readLine(const std::string& line) {
    Fields fields;
    const std::string tag = splitLine(line, fields);
    if (tag == "common") {
        hasCommon_ = true;
        lineHeight_ = number(fields, "lineHeight");
    } else if (tag == "page") {
        // Pages, characters and pairs are stored by assignment, so a repeated id replaces the
        // earlier entry.
        pages_[static_cast<int>(number(fields, "id"))] = fields["file"];
    } else if (tag == "char") {
        BitmapGlyph glyph;
        glyph.rect =
            Rect(number(fields, "x"), number(fields, "y"), number(fields, "width"), number(fields, "height"));
        glyph.xOffset = number(fields, "xoffset");
        glyph.yOffset = number(fields, "yoffset");
        glyph.xAdvance = number(fields, "xadvance");
        glyph.page = static_cast<int>(number(fields, "page"));
        glyphs_[static_cast<char32_t>(number(fields, "id"))] = glyph;
    } else if (tag == "kerning") {
        const auto first = static_cast<char32_t>(number(fields, "first"));
        const auto second = static_cast<char32_t>(number(fields, "second"));
        kernings_[{first, second}] = number(fields, "amount");
    }
}

// The pointer leads into the map and holds until the next parse() or the end of this font.
const BitmapGlyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0.0f : found->second;
}

}  // namespace engine
