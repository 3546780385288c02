#include "treatments/GR_FootSalonScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "salon/GR_HallScene.h"
#include "sceneframework/TQBackButton.h"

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
    TQBackButton::addCentred(this, this, menu_handler(GR_FootSalonScene::goBack));
    return true;
}

void GR_FootSalonScene::goBack(engine::Ref*) {
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}
