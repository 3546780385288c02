#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

// Building blocks shared by the salon road's screens (title, stage map, stage intro, result).
// A picture that cannot be loaded is named in one log line and its element is left out, so a
// screen with a missing picture still builds and its other buttons still work; nothing here
// ever adds a null child.
//
//   engine::Sprite* title = GR_RoadParts::addSprite(layer, "ui_kjjm_zt.png", 3);   // may be null
//   engine::MenuItemImage* start = GR_RoadParts::createButton("a.png", "b.png", this,
//                                                             menu_handler(Title::toStart));
//   GR_RoadParts::addMenu(layer, start, 2);   // a menu at the layer's origin
class GR_RoadParts {
public:
    GR_RoadParts() = delete;

    // A picture name filled printf-style: ("body%d_xuanguan%d.png", 1, 2).
    static std::string pictureName(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The sprite of `file` added to `parent` at `z`; null when there is no parent or picture.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& file, int z);
    // A new autoreleased sprite of `file`, or null.
    static engine::Sprite* createSprite(const std::string& file);
    // An image button; `disabled` may be "". Null when a picture cannot be loaded.
    static engine::MenuItemImage* createButton(const std::string& normal, const std::string& selected,
                                               engine::Ref* target, engine::MenuHandler tap,
                                               const std::string& disabled = "");
    static engine::MenuItemImage* createButton(const std::string& normal, const std::string& selected,
                                               const engine::MenuItem::Callback& tap);
    // A menu with anchor and position (0, 0) holding `item`, added to `parent` at `z`; null
    // (and nothing added) without an item or a parent.
    static engine::Menu* addMenu(engine::Node* parent, engine::MenuItem* item, int z);

    // The screens are built in two steps: init makes its full-window sub-layers and keeps a
    // reference to each, the scene factory adds each one and then drops that reference.
    static engine::Layer* createRetainedLayer();
    static void addRetainedLayer(engine::Node* scene, engine::Node* layer, int z);

    // Once, no loop, pitch 1, pan 0, gain 1.
    static void playSound(const char* file);

private:
    // A button's pictures: names the ones that cannot be loaded.
    static void reportMissingAmong(std::initializer_list<std::string> files);
    static void reportMissing(const std::string& file);
};
