#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node that shows a rectangle of a texture, anchored at its centre.
//
//   Sprite* tool = Sprite::create("tools/brush.png");   // null when the picture cannot be loaded
//   tool->setPosition(Vec2(320, 480));
//   layer->addChild(tool);
//   tool->setTexture("tools/brush_on.png");               // new picture, same rectangle and size
//   tool->setTextureAndResetRect(other);                  // new picture at its own size
//   tool->setColor(Color3B(50, 50, 50));                  // tint by multiplication
//
// The texture rectangle is in points, in the texture's content space, y down from its top; the
// content size follows it on setTextureRect and setSpriteFrame only. The quad drawn is the
// rectangle's size at the node's origin. A rectangle reaching past a texture whose wrap modes
// were set tiles or stretches by them (Texture2D::setTexParameters), drawing only what the
// window shows; without wrap modes the part outside the texture is transparent.
//
// Ownership: factories return autoreleased sprites; a sprite retains its texture and releases it
// when the texture is replaced or the sprite dies. Sprite frames handed in need not outlive it.
class Sprite : public Node {
public:
    // Empty: no texture, size 0.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    // The whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame held in the sprite frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    // False when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Swap only the texture: the rectangle and content size stay. A picture that cannot be
    // loaded leaves the sprite without a texture (nothing drawn).
    virtual void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Also sets the content size to the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    // Texture and its full rectangle (and so its content size) in one call.
    void setTextureAndResetRect(Texture2D* texture);
    // Texture, rectangle and content size from the frame; a null frame is refused.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // What the sprite shows now, as a new autoreleased frame; null without a texture.
    SpriteFrame* getSpriteFrame() const;
    // The picture name of the texture ("" without one), for lookups by picture.
    std::string getTextureName() const;

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Sprite() = default;

private:
    // Shared by every initialiser; not virtual, so subclasses may call initWith… from init().
    bool initSprite();
    void assignTexture(Texture2D* texture);
    void assignTextureRect(const Rect& rect);

    Texture2D* texture_ = nullptr;
    Rect textureRect_;
};

}  // namespace engine
