/*
 * Shows a rectangle of a texture and keeps the texture's reference count and the node's content
 * size in step with it. The initialisers that take a picture funnel into the two-argument
 * initWithTexture, and later changes go through the setters. Both paths end in assignTexture and
 * assignTextureRect, the only places that write the two fields. draw then reads them to choose
 * between a single quad and tiled pieces.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureTiling.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// The zero rectangle for a null texture means that setTextureAndResetRect(nullptr) also shrinks
// the sprite to size 0.
Rect fullRect(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

TextureCache* textureCache() {
    return Director::getInstance()->getTextureCache();
}

}  // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return createAutoreleasedWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(filename); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleasedWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleasedWith<Sprite>(
        [&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleasedWith<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // The cache has already logged a missing name, so returning here avoids a second message about
    // a null frame.
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::~Sprite() {
    if (texture_)
        texture_->release();
}

bool Sprite::init() {
    return initSprite();
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = textureCache()->addImage(filename);
    // A failed load stops at the first operand and so never reaches the null-texture log line in
    // initWithTexture.
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // This call is virtual: a subclass that overrides the two-argument form also sees sprites made
    // from files and whole textures.
    return initWithTexture(texture, fullRect(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("engine: refused to make a sprite from a null texture");
        return false;
    }
    // The node has to be initialised before the assignments below, because assignTextureRect sets
    // its content size.
    if (!initSprite())
        return false;
    // The private assign methods are used instead of the virtual setters, so a subclass's setter
    // overrides do not run during initialisation.
    assignTexture(texture);
    assignTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("engine: refused to make a sprite from a null sprite frame");
        return false;
    }
    return initWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::initSprite() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Sprite::setTexture(const std::string& filename) {
    setTexture(textureCache()->addImage(filename));
}

void Sprite::setTexture(Texture2D* texture) {
    assignTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    assignTextureRect(rect);
}

void Sprite::setTextureAndResetRect(Texture2D* texture) {
    // Here the virtual setters are used, so subclass overrides take part in the change.
    setTexture(texture);
    setTextureRect(fullRect(texture));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("engine: refused to show a null sprite frame");
        return;
    }
    // A null frame returned above, so the picture already shown stays untouched in that case.
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(texture_, textureRect_);
}

std::string Sprite::getTextureName() const {
    return texture_ ? texture_->getName() : std::string();
}

void Sprite::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!renderer || !texture_)
        return;
    const Color4B tint(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
    // One quad is enough when no wrap modes were set or when the rectangle lies within the
    // texture; the rest is cut into pieces.
    if (!texture_->hasWrapModes() || TextureTiling::fitsInside(texture_, textureRect_)) {
        renderer->drawTexturedQuad(texture_, textureRect_, textureRect_.size, worldTransform, tint);
        return;
    }
    TextureTiling::forEachVisiblePiece(
        texture_, textureRect_, worldTransform, Director::getInstance()->getWinSize(),
        [&](const Rect& source, const Rect& box) {
            // drawTexturedQuad takes a size but no position, so each piece gets its own transform,
            // shifted to the box's minimum corner. A box starting at (64,0) is shifted by 64 along
            // x.
            const AffineTransform atBox =
                worldTransform.concat(AffineTransform::translation(box.getMinX(), box.getMinY()));
            renderer->drawTexturedQuad(texture_, source, box.size, atBox, tint);
        });
}

std::string Sprite::getDescription() const {
    return texture_ ? "Sprite \"" + texture_->getName() + "\"" : "Sprite";
}

void Sprite::assignTexture(Texture2D* texture) {
    // Assigning the same texture again leaves its reference count alone.
    if (texture == texture_)
        return;
    // The new texture is retained before the old one is released, so it stays alive even if that
    // release drops other references to it. Null is allowed and leaves the sprite without a
    // texture.
    if (texture)
        texture->retain();
    if (texture_)
        texture_->release();
    texture_ = texture;
}

void Sprite::assignTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
