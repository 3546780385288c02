/*
 * Creates the sprites, buttons, menus and layers that the salon screens are put together from, and
 * logs pictures that fail to load. The sprite and button creators return null on failure, and
 * addSprite and addMenu then leave the parent untouched, so callers can chain them and test only
 * before using a result. Layers go through a pair of calls: createRetainedLayer takes a reference
 * that addRetainedLayer gives back.
 */
#include "salon/GR_RoadParts.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

std::string GR_RoadParts::pictureName(const char* format, ...) {
    // A name longer than 255 characters is cut off, since vsnprintf keeps the last byte for the
    // terminator. The returned string is a copy, so the local buffer may go.
    char name[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(name, sizeof name, format, arguments);
    va_end(arguments);
    return name;
}

engine::Sprite* GR_RoadParts::addSprite(engine::Node* parent, const std::string& file, int z) {
    if (!parent) {
        engine::log("salon road: picture \"%s\" has no parent to go on; left out", file.c_str());
        return nullptr;
    }
    engine::Sprite* sprite = createSprite(file);
    if (sprite)
        parent->addChild(sprite, z);
    return sprite;
}

engine::Sprite* GR_RoadParts::createSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        reportMissing(file);
    return sprite;
}

engine::MenuItemImage* GR_RoadParts::createButton(const std::string& normal, const std::string& selected,
                                                  engine::Ref* target, engine::MenuHandler tap,
                                                  const std::string& disabled) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, disabled, target, tap);
    if (!item)
        reportMissingAmong({normal, selected, disabled});
    return item;
}

engine::MenuItemImage* GR_RoadParts::createButton(const std::string& normal, const std::string& selected,
                                                  const engine::MenuItem::Callback& tap) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, tap);
    if (!item)
        reportMissingAmong({normal, selected});
    return item;
}

engine::Menu* GR_RoadParts::addMenu(engine::Node* parent, engine::MenuItem* item, int z) {
    if (!parent || !item)
        return nullptr;
    // With the menu at the parent's origin, an item's position can be given directly in the
    // parent's coordinates.
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    parent->addChild(menu, z);
    return menu;
}

engine::Layer* GR_RoadParts::createRetainedLayer() {
    engine::Layer* layer = engine::Layer::create();
    layer->retain();
    return layer;
}

void GR_RoadParts::addRetainedLayer(engine::Node* scene, engine::Node* layer, int z) {
    // Adding comes before releasing, so the scene already holds the layer when the reference from
    // createRetainedLayer goes. Call this once per retained layer: a second release would have no
    // matching retain.
    scene->addChild(layer, z);
    layer->release();
}

void GR_RoadParts::playSound(const char* file) {
    engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GR_RoadParts::reportMissingAmong(std::initializer_list<std::string> files) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // A failed button does not tell which picture was at fault, so each named one is requested
    // again through the cache. An empty name means there is no such picture and is skipped.
    for (const std::string& file : files) {
        if (!file.empty() && !cache->addImage(file))
            reportMissing(file);
    }
}

void GR_RoadParts::reportMissing(const std::string& file) {
    engine::log("salon road: picture \"%s\" cannot be loaded; left out", file.c_str());
}
