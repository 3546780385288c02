#include "treatments/GR_FaceCleanScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "salon/GR_HallScene.h"
#include "sceneframework/TQBackButton.h"

engine::Scene* GR_FaceCleanScene::scene() {
    engine::log("GR_FaceCleanScene::scene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GR_FaceCleanScene* GR_FaceCleanScene::create() {
    auto* layer = new GR_FaceCleanScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GR_FaceCleanScene::init() {
    if (!TQIAPScene::init())
        return false;
    TQBackButton::addCentred(this, this, menu_handler(GR_FaceCleanScene::goBack));
    return true;
}

void GR_FaceCleanScene::goBack(engine::Ref*) {
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}
