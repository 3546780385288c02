#include "treatments/GR_FootSalonScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/GR_HallScene.h"

namespace {

constexpr const char* kBackNormal = "CloseNormal.png";
constexpr const char* kBackSelected = "CloseSelected.png";

}  // namespace

engine::Scene* GR_FootSalonScene::createScene() {
    engine::log("GR_FootSalonScene::createScene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GR_FootSalonScene* GR_FootSalonScene::create() {
    auto* layer = new GR_FootSalonScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GR_FootSalonScene::init() {
    if (!TQIAPScene::init())
        return false;
    engine::MenuItemImage* back = engine::MenuItemImage::create(kBackNormal, kBackSelected, this,
                                                                menu_selector(GR_FootSalonScene::goBack));
    if (!back) {
        engine::log("GR_FootSalonScene: back button picture %s is missing", kBackNormal);
        return true;
    }
    engine::Menu* menu = engine::Menu::createWithItem(back);
    menu->setPosition(engine::Vec2::ZERO);
    back->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(menu);
    return true;
}

void GR_FootSalonScene::goBack(engine::Ref*) {
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}
