#include "salon/GR_StartScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "sceneframework/TQIAPScene.h"

engine::Scene* GR_StartScene::scene() {
    engine::log("GR_StartScene::scene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(TQIAPScene::create());
    return scene;
}
