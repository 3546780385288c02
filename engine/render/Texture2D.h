#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"

namespace engine {

// A picture ready to draw: its RGBA pixels, its pixel size and its content size in points
// (pixels / content scale factor). The pixels stay here so a renderer can upload them when it
// first draws the texture, and tests can read them.
//
//   Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("bg.jpg");
//   Size points = texture->getContentSize();   // 2 × the pixels at a content scale of 0.5
//
// Ownership: a Ref; the texture cache retains the textures it hands out, sprites and sprite
// frames retain the texture they show.
class Texture2D : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { ClampToEdge, Repeat };
    // How the texture is sampled. Until a game sets them, a sprite rectangle reaching past the
    // texture shows nothing there; once set, it tiles along Repeat axes and stretches the edge
    // pixels along ClampToEdge axes (see Sprite).
    struct TexParams {
        Filter minFilter = Filter::Linear;
        Filter magFilter = Filter::Linear;
        Wrap wrapS = Wrap::ClampToEdge;
        Wrap wrapT = Wrap::ClampToEdge;
    };

    // Autoreleased; null for an empty image. The content scale is the director's, read now.
    static Texture2D* createWithImage(Image image, const std::string& name);
    // With an explicit content scale (render targets keep one pixel per point).
    static Texture2D* createWithImage(Image image, const std::string& name, float contentScale);

    bool initWithImage(Image image, const std::string& name, float contentScale);

    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    const Size& getContentSize() const { return contentSize_; }
    float getContentScale() const { return contentScale_; }
    const Image& getImage() const { return image_; }

    // The picture name it was loaded under, for dumps and lookups by picture.
    const std::string& getName() const { return name_; }
    // Generated from picture-sizes.tsv rather than read from a file.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return texParams_; }
    // Whether setTexParameters was called: only then do the wrap modes apply.
    bool hasWrapModes() const { return wrapModesSet_; }

private:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Texture2D() = default;

    Image image_;
    Size contentSize_;
    float contentScale_ = 1.0f;
    std::string name_;
    bool placeholder_ = false;
    TexParams texParams_;
    bool wrapModesSet_ = false;
};

}  // namespace engine
