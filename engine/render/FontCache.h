#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/BitmapFont.h"
#include "engine/render/FontLocator.h"

struct _TTF_Font;

namespace engine {

// The fonts labels draw with, opened once and kept: TrueType faces by file, face index and
// pixel size, bitmap fonts by file. A file that cannot be opened is remembered as such, so it
// is tried once.
//
//   _TTF_Font* font = FontCache::getInstance().trueType(face, 48);   // null when unusable
//   const BitmapFont* digits = FontCache::getInstance().bitmapFont(fullPath);
//
// A process-wide singleton, never destroyed (closing faces during exit could follow the
// rasteriser's shutdown); what it hands out lives as long. Game-loop thread only.
class FontCache {
public:
    static FontCache& getInstance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    _TTF_Font* trueType(const FontFace& face, int pixelSize);
    // Null when the file is missing or is no bitmap font.
    const BitmapFont* bitmapFont(const std::string& fullPath);
    // True only the first time it is asked about `what`: each font problem is reported once.
    bool isFirstReport(const std::string& what);

private:
    FontCache() = default;
    ~FontCache() = delete;

    std::map<std::tuple<std::string, int, int>, _TTF_Font*> trueType_;
    std::map<std::string, std::unique_ptr<BitmapFont>> bitmap_;
    std::set<std::string> reported_;
};

}  // namespace engine
