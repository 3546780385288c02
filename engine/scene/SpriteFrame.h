#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"

namespace engine {

class Texture2D;

// A texture plus a rectangle in points (in the texture's content space, y down from its top):
// what a sprite shows.
//
//   SpriteFrame* go = SpriteFrame::create("go.png");                       // the whole picture
//   SpriteFrame* two = SpriteFrame::createWithTexture(texture, go->getRect());
//
// Ownership: autoreleased from the factories; a frame retains its texture.
class SpriteFrame : public Ref {
public:
    // The whole picture, through the texture cache; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename);
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    ~SpriteFrame() override;

    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rect_;
};

}  // namespace engine
