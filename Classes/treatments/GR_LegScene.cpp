#include "treatments/GR_LegScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "salon/GR_HallScene.h"
#include "sceneframework/TQBackButton.h"

engine::Scene* GR_LegScene::scene() {
    engine::log("GR_LegScene::scene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GR_LegScene* GR_LegScene::create() {
    auto* layer = new GR_LegScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GR_LegScene::init() {
    if (!TQIAPScene::init())
        return false;
    TQBackButton::addCentred(this, this, menu_handler(GR_LegScene::goBack));
    return true;
}

void GR_LegScene::goBack(engine::Ref*) {
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}
