#include "minigames/framework/MiniGameMainPage.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "sceneframework/TQBackButton.h"

int globle_GameId = -1;
bool isMiniGamePractice = true;
int targetScore = 0;
int miniGameUnlockState = kMiniGameUnlockIdle;

engine::Scene* MiniGameMainPage::scene(int opener, bool keepPropInfo) {
    engine::log("MiniGameMainPage::scene(%d, %s)", opener, keepPropInfo ? "true" : "false");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

MiniGameMainPage* MiniGameMainPage::create() {
    auto* page = new MiniGameMainPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool MiniGameMainPage::init() {
    if (!Layer::init())
        return false;
    TQBackButton::addCentred(this, this, menu_handler(MiniGameMainPage::goBack));
    return true;
}

void MiniGameMainPage::goBack(engine::Ref*) {
    engine::Director::getInstance()->popScene();
}
