#include "minigames/framework/MiniGameReminder.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "sceneframework/TQBackButton.h"

engine::Scene* MiniGameReminder::scene(int gameId) {
    engine::log("MiniGameReminder::scene(%d): game %d, target %d", gameId, globle_GameId, targetScore);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

MiniGameReminder* MiniGameReminder::create() {
    auto* page = new MiniGameReminder();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool MiniGameReminder::init() {
    if (!Layer::init())
        return false;
    TQBackButton::addCentred(this, this, menu_handler(MiniGameReminder::goBack));
    return true;
}

void MiniGameReminder::goBack(engine::Ref*) {
    engine::Director::getInstance()->popScene();
}
