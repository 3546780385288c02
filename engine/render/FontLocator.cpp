/*
 * Asks fontconfig for the closest font to a family name, checks the answer's family and keeps the
 * result, found or not. find() holds its lock during the whole lookup, so threads asking for one
 * family at the same time cause a single match.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool hasFamily(FcPattern* pattern, const std::string& family) {
    FcChar8* name = nullptr;
    // A font can carry several family names, so each is compared, ignoring case, until the index
    // runs past the last.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    }
    return false;
}

}  // namespace

FontLocator& FontLocator::getInstance() {
    static auto* locator = new FontLocator();
    return *locator;
}

FontFace FontLocator::find(const std::string& family, const std::string& package) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = found_.find(family);
    if (known != found_.end())
        return known->second;
    FontFace face = match(family);
    // Reached only on the first lookup of a family. The cache key leaves out the package, so the
    // message names the one given by that first caller.
    if (!face.found())
        log("engine: font family \"%s\" is not installed (Debian package %s)", family.c_str(),
            package.c_str());
    found_[family] = face;
    return face;
}

FontFace FontLocator::match(const std::string& family) {
    FontFace face;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return face;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* matched = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (matched && hasFamily(matched, family) &&
        FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the matched pattern, so it is copied before that is destroyed
        // below.
        face.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(matched, FC_INDEX, 0, &face.index);
    }
    if (matched)
        FcPatternDestroy(matched);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return face;
}

}  // namespace engine
