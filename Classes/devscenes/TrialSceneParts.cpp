/*
 * Supplies the scene wrapper, close button and title that trial layers share. Each function works
 * only on the layer it is given and keeps no state; a picture or font that fails to load costs a
 * log line and that one piece, not the scene.
 */
#include "devscenes/TrialSceneParts.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr int kChromeZ = 1;

}  // namespace

engine::Scene* TrialSceneParts::sceneWith(engine::Layer* layer) {
    // Lets callers pass the result of create() straight in: a layer that failed to build gives no
    // scene.
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void TrialSceneParts::addCloseButton(engine::Layer* layer, engine::Ref* target,
                                     engine::MenuHandler selector) {
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    auto* close = engine::MenuItemImage::create("CloseNormal.png", "CloseSelected.png", target, selector);
    if (!close) {
        engine::log("trial scene: no close button without \"CloseNormal.png\" and \"CloseSelected.png\"");
        return;
    }
    const engine::Size size = close->getContentSize();
    // With the origin at (0, 0), a visible area of 960 by 640 and a button 40 square, the centre
    // is (940, 20), flush with both edges.
    close->setPosition(origin.x + visible.width - size.width / 2, origin.y + size.height / 2);
    // The null pointer ends the variable list of items.
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    // With the menu at zero, the button's position above holds in the layer's own coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    layer->addChild(menu, kChromeZ);
}

void TrialSceneParts::addTitle(engine::Layer* layer) {
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::Label* title = engine::Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    if (!title) {
        engine::log("trial scene: no title");
        return;
    }
    // A title 30 high in an area of 640 is centred at 610, which leaves 15 between its top and the
    // edge.
    title->setPosition(origin.x + visible.width / 2,
                       origin.y + visible.height - title->getContentSize().height);
    layer->addChild(title, kChromeZ);
}
