#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/PlaceholderCatalog.h"

namespace engine {

class Texture2D;

// Shared textures by picture name. A name resolves to a file under the search paths first;
// a name with no file but a row in picture-sizes.tsv becomes a placeholder box; anything else
// fails (null, and one "engine: " line through FailedLoads).
//
//   TextureCache* cache = Director::getInstance()->getTextureCache();
//   Texture2D* a = cache->addImage("bg.jpg");
//   assert(a == cache->addImage("bg.jpg"));   // same resolved file, same texture
//
// Ownership: the director creates and releases the cache. The cache retains every texture it
// hands out until it is asked to remove it; a removed texture lives on in whoever retains it.
// Game-loop thread only.
class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    // The shared texture for `name`, loaded on first use; null when it cannot be loaded.
    Texture2D* addImage(const std::string& name);
    // The cached texture `name` resolves to, without loading anything; null when not cached.
    Texture2D* getTextureForKey(const std::string& name);

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();

private:
    // A file's full path, or a key of its own for a placeholder; "" for neither.
    std::string keyFor(const std::string& name);
    Texture2D* load(const std::string& name, const std::string& key);
    static bool isPlaceholderKey(const std::string& key);

    PlaceholderCatalog catalog_;
    std::unordered_map<std::string, Texture2D*> textures_;
};

}  // namespace engine
