#include "treatments/GR_UnderarmWaxingScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "salon/GR_HallScene.h"
#include "sceneframework/TQBackButton.h"

engine::Scene* GR_UnderarmWaxingScene::createScene() {
    engine::log("GR_UnderarmWaxingScene::createScene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GR_UnderarmWaxingScene* GR_UnderarmWaxingScene::create() {
    auto* layer = new GR_UnderarmWaxingScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GR_UnderarmWaxingScene::init() {
    if (!TQIAPScene::init())
        return false;
    TQBackButton::addCentred(this, this, menu_handler(GR_UnderarmWaxingScene::goBack));
    return true;
}

void GR_UnderarmWaxingScene::goBack(engine::Ref*) {
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}
