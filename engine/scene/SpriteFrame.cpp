/*
 * Ties a texture and a rectangle together under one reference count. Both factories run an
 * initialiser, and initWithFile hands the cached texture on to initWithTexture, the only place
 * that stores it and takes the reference the destructor gives back.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    return createAutoreleasedWith<SpriteFrame>(
        [&](SpriteFrame& frame) { return frame.initWithFile(filename); });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleasedWith<SpriteFrame>(
        [&](SpriteFrame& frame) { return frame.initWithTexture(texture, rect); });
}

SpriteFrame::~SpriteFrame() {
    if (texture_)
        texture_->release();
}

bool SpriteFrame::initWithFile(const std::string& filename) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!texture)
        return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture)
        return false;
    // Retaining first matters when this is called again with the same texture: the release below
    // then cannot drop its last reference.
    texture->retain();
    if (texture_)
        texture_->release();
    texture_ = texture;
    rect_ = rect;
    return true;
}

}  // namespace engine
