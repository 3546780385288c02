#include "engine/render/PlaceholderCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PlaceholderLabeler.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Sizes such as 80 × 0.5 must not round up to 41 through float noise.
constexpr float kRoundingSlack = 1e-3f;

// An empty field between two tabs is kept, so later columns hold their places; a tab at the very
// end adds no field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    return fields;
}

// The whole field must be one number above zero, so "12px" and "" are refused. The negated
// comparison also turns away NaN, which a plain value <= 0 test would let through.
std::optional<float> parsePoints(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value > 0.0f))
        return std::nullopt;
    return value;
}

uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Hue must lie in 0 to 360 for the sector switch. Hue 90, saturation 0.5, value 0.8 gives chroma
// 0.4, sector 1.5 and second 0.2; case 1 picks (0.2, 0.4, 0), and the lift of 0.4 makes it (0.6,
// 0.8, 0.4), or bytes 153, 204, 102.
Color4B fromHsv(float hueDegrees, float saturation, float value) {
    const float chroma = value * saturation;
    const float sector = hueDegrees / 60.0f;
    const float second = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    const float lift = value - chroma;
    return Color4B(toByte(r + lift), toByte(g + lift), toByte(b + lift), 255);
}

// Keeps 55 percent of each channel, so 200 becomes 110. The product is computed as int, so it does
// not overflow a byte before the division.
Color4B darker(const Color4B& color) {
    auto shade = [](uint8_t c) { return static_cast<uint8_t>(c * 55 / 100); };
    return Color4B(shade(color.r), shade(color.g), shade(color.b), color.a);
}

}  // namespace

std::optional<Size> PlaceholderCatalog::sizeFor(const std::string& name) {
    if (!loaded_)
        loadFromAssets();
    const auto found = sizes_.find(name);
    if (found == sizes_.end())
        return std::nullopt;
    return found->second;
}

void PlaceholderCatalog::loadFromAssets() {
    // Set before the file check, so a missing table is looked for and logged once, not at every
    // lookup.
    loaded_ = true;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kTableName)) {
        log("engine: no %s under the search paths; pictures without a file will fail to load", kTableName);
        return;
    }
    loadFromText(files->getStringFromFile(kTableName));
}

void PlaceholderCatalog::loadFromText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline removes only the line feed, so a table with CRLF endings would otherwise keep a
        // carriage return in its last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 || line.empty())
            continue;
        if (!addRow(line))
            log("engine: %s line %d is not \"picture, width, height\"; skipped", kTableName, number);
    }
}

bool PlaceholderCatalog::addRow(const std::string& line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() < 3 || fields[0].empty())
        return false;
    const auto width = parsePoints(fields[1]);
    const auto height = parsePoints(fields[2]);
    if (!width || !height)
        return false;
    // A repeated name overwrites the earlier row, so the last one wins. Columns after the third
    // are ignored.
    sizes_[fields[0]] = Size(*width, *height);
    return true;
}

Texture2D* PlaceholderCatalog::createTexture(const std::string& name, const Size& points) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    Image box = drawBox(name, pixelsFor(points.width, scale), pixelsFor(points.height, scale));
    PlaceholderLabeler::getInstance().label(box, name);
    Texture2D* texture = Texture2D::createWithImage(std::move(box), name, scale);
    if (texture)
        texture->setPlaceholder(true);
    return texture;
}

Image PlaceholderCatalog::drawBox(const std::string& name, int pixelsWide, int pixelsHigh) {
    Image box(pixelsWide, pixelsHigh);
    const Color4B fill = colorForName(name);
    const Color4B border = darker(fill);
    // Boxes under 8 pixels on their shorter side get a thinner border, which leaves more room for
    // the fill.
    const int borderWidth = std::min(pixelsWide, pixelsHigh) >= 8 ? 2 : 1;
    for (int y = 0; y < pixelsHigh; ++y) {
        for (int x = 0; x < pixelsWide; ++x) {
            const bool onBorder = x < borderWidth || y < borderWidth || x >= pixelsWide - borderWidth ||
                                  y >= pixelsHigh - borderWidth;
            box.setPixel(x, y, onBorder ? border : fill);
        }
    }
    return box;
}

Color4B PlaceholderCatalog::colorForName(const std::string& name) {
    // Three shifts of one hash feed the three parts: hue 0 to 359, saturation 0.45 to 0.70, value
    // 0.75 to 0.90. Changing the hash or these ranges recolours every placeholder.
    const uint32_t hash = fnv1a(name);
    const float hue = static_cast<float>(hash % 360u);
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 26u) / 100.0f;
    const float value = 0.75f + static_cast<float>((hash >> 17) % 16u) / 100.0f;
    return fromHsv(hue, saturation, value);
}

int PlaceholderCatalog::pixelsFor(float points, float contentScale) {
    // 80 points at scale 0.5 give ceil(39.999) = 40, while 81 points give ceil(40.499) = 41.
    return std::max(1, static_cast<int>(std::ceil(points * contentScale - kRoundingSlack)));
}

}  // namespace engine
