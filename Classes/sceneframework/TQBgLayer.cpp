/*
 * Loads one picture through the texture cache and shows it centred, scaled to fill the window.
 * File names are turned into textures first, so a null name and a picture that fails to load take
 * the same path as a null texture: the layer is created but has no sprite.
 */
#include "sceneframework/TQBgLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "sceneframework/TQUtilities.h"

TQBgLayer* TQBgLayer::layerWithFile(const char* file) {
    return layerWithTexture(textureForFile(file));
}

TQBgLayer* TQBgLayer::layerWithTexture(engine::Texture2D* texture) {
    return engine::createAutoreleasedWith<TQBgLayer>(
        [&](TQBgLayer& layer) { return layer.initWithTexture(texture); });
}

engine::Texture2D* TQBgLayer::textureForFile(const char* file) {
    return file ? engine::Director::getInstance()->getTextureCache()->addImage(file) : nullptr;
}

bool TQBgLayer::initWithFile(const char* file) {
    return initWithTexture(textureForFile(file));
}

bool TQBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!Layer::init())
        return false;
    if (!texture) {
        engine::log("%s: no background picture; the layer stays empty", getDescription().c_str());
        return true;
    }
    backgroundSprite = engine::Sprite::createWithTexture(texture);
    addChild(backgroundSprite);
    engine::Size window = engine::Director::getInstance()->getWinSize();
    backgroundSprite->setPosition(window.width / 2, window.height / 2);
    backgroundSprite->setScale(calculateFillScaleTimes(backgroundSprite->getContentSize()));
    return true;
}

void TQBgLayer::setBackground(const char* file) {
    setBackground(textureForFile(file));
}

void TQBgLayer::setBackground(engine::Texture2D* texture) {
    // A layer that started without a picture stays empty, as no sprite is created here.
    if (!backgroundSprite)
        return;
    if (!texture) {
        engine::log("TQBgLayer: no new background picture; the old one stays");
        return;
    }
    // The scale was worked out from the first picture and is not renewed, so a replacement should
    // have the same size.
    backgroundSprite->setTexture(texture);
}

engine::Texture2D* TQBgLayer::getBackgroundTexture() const {
    return backgroundSprite ? backgroundSprite->getTexture() : nullptr;
}

float TQBgLayer::calculateFillScaleTimes(const engine::Size& size) {
    return TQUtilities::calculateFillScaleTimes(size);
}

std::string TQBgLayer::getDescription() const {
    return "TQBgLayer";
}
