/*
 * Maps picture names to shared textures. A name is first turned into a key by keyFor, so two names
 * that resolve to one file share one entry, and addImage calls load only when the map has no such
 * key. The key also tells load whether to read a file or draw up a placeholder. The map holds one
 * reference on each of its textures, taken in addImage and given back by the removal methods.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/FailedLoads.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Full paths start with "/", so this prefix cannot clash with a file's key.
const std::string kPlaceholderPrefix = "placeholder:";

}  // namespace

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string key = keyFor(name);
    // Failures are not stored, so asking again for a missing picture tries again and reports
    // again.
    if (key.empty()) {
        FailedLoads::getInstance().report("picture", name);
        return nullptr;
    }
    const auto cached = textures_.find(key);
    if (cached != textures_.end())
        return cached->second;

    Texture2D* texture = load(name, key);
    if (!texture) {
        FailedLoads::getInstance().report("picture", name);
        return nullptr;
    }
    texture->retain();
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) {
    // An unresolved name gives the key "", which addImage refuses to store, so the lookup ends in
    // null.
    const auto cached = textures_.find(keyFor(name));
    return cached == textures_.end() ? nullptr : cached->second;
}

// Searches by pointer because the map is keyed by name; a texture that is not in the map is left
// alone, since the cache holds no reference on it.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        if (entry->second == texture) {
            textures_.erase(entry);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    const auto cached = textures_.find(keyFor(name));
    if (cached == textures_.end())
        return;
    Texture2D* texture = cached->second;
    textures_.erase(cached);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // The map is emptied before the first release, so code run by a dying texture finds no stale
    // entry. The clear() is needed because a moved-from map has no guaranteed content.
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& entry : textures)
        entry.second->release();
}

std::string TextureCache::keyFor(const std::string& name) {
    if (name.empty())
        return "";
    FileUtils* files = FileUtils::getInstance();
    // Asking whether it exists first keeps a placeholder lookup free of "file not found" lines.
    if (files->isFileExist(name))
        return files->fullPathForFilename(name);
    if (catalog_.sizeFor(name))
        return kPlaceholderPrefix + name;
    return "";
}

Texture2D* TextureCache::load(const std::string& name, const std::string& key) {
    // The key must come from keyFor for this same name: it builds a placeholder key only after
    // finding a size, which is what allows the dereference here.
    if (isPlaceholderKey(key))
        return PlaceholderCatalog::createTexture(name, *catalog_.sizeFor(name));
    Image image;
    if (!image.initWithImageFile(key))
        return nullptr;
    return Texture2D::createWithImage(std::move(image), name);
}

bool TextureCache::isPlaceholderKey(const std::string& key) {
    return key.compare(0, kPlaceholderPrefix.size(), kPlaceholderPrefix) == 0;
}

}  // namespace engine
