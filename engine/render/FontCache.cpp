/*
 * Looks each font up in a map and opens it only on a miss, storing the outcome under the same key
 * even when it is null.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

FontCache& FontCache::getInstance() {
    static auto* cache = new FontCache();
    return *cache;
}

_TTF_Font* FontCache::trueType(const FontFace& face, int pixelSize) {
    const auto key = std::make_tuple(face.path, face.index, pixelSize);
    const auto known = trueType_.find(key);
    if (known != trueType_.end())
        return known->second;
    TTF_Font* font = nullptr;
    // The rasteriser is started by the first lookup that needs it. If that fails, this key stays
    // null, while a lookup under a new key tries to start it again.
    if (!TTF_WasInit() && TTF_Init() != 0)
        log("engine: no font rasteriser (%s)", TTF_GetError());
    else if (face.found() && pixelSize > 0)
        font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    trueType_[key] = font;
    return font;
}

const BitmapFont* FontCache::bitmapFont(const std::string& fullPath) {
    const auto known = bitmap_.find(fullPath);
    if (known != bitmap_.end())
        return known->second.get();
    auto font = std::make_unique<BitmapFont>();
    if (fullPath.empty() || !font->parse(FileUtils::getInstance()->getStringFromFile(fullPath)))
        font.reset();
    // The map owns the font through a unique_ptr, so the pointer handed out stays valid as more
    // fonts are added.
    return (bitmap_[fullPath] = std::move(font)).get();
}

bool FontCache::isFirstReport(const std::string& what) {
    return reported_.insert(what).second;
}

}  // namespace engine
