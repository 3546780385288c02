#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"

namespace engine {

class Texture2D;

// The sizes of the pictures we do not have (assets/picture-sizes.tsv, in points) and the boxes
// drawn in their place. A real file under the same name always wins; the texture cache asks
// here only after the file lookup missed.
//
//   PlaceholderCatalog catalog;
//   if (auto points = catalog.sizeFor("bg.png"))
//       texture = PlaceholderCatalog::createTexture("bg.png", *points);
//
// A plain value owned by the texture cache.
class PlaceholderCatalog {
public:
    static constexpr const char* kTableName = "picture-sizes.tsv";

    // Reads the table through FileUtils at the first lookup, so from the asset root set by then.
    std::optional<Size> sizeFor(const std::string& name);

    // Autoreleased; pixels = points × the director's content scale, rounded up, filled with the
    // name's colour inside a darker border and labelled with the name (PlaceholderLabeler).
    static Texture2D* createTexture(const std::string& name, const Size& points);
    // Stable across runs and platforms.
    static Color4B colorForName(const std::string& name);

private:
    void loadFromAssets();
    // Header line, then "picture<TAB>width<TAB>height<TAB>..." rows; malformed rows are skipped
    // with a log line.
    void loadFromText(const std::string& text);
    // False for a malformed row.
    bool addRow(const std::string& line);
    static Image drawBox(const std::string& name, int pixelsWide, int pixelsHigh);
    // At least one pixel per axis.
    static int pixelsFor(float points, float contentScale);

    bool loaded_ = false;
    std::unordered_map<std::string, Size> sizes_;
};

}  // namespace engine
