#include "minigames/framework/MiniGameReminder.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"

namespace {

constexpr const char* kBackNormal = "CloseNormal.png";
constexpr const char* kBackSelected = "CloseSelected.png";

}  // namespace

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
    engine::MenuItemImage* back = engine::MenuItemImage::create(kBackNormal, kBackSelected, this,
                                                                menu_selector(MiniGameReminder::goBack));
    if (!back) {
        engine::log("MiniGameReminder: back button picture %s is missing", kBackNormal);
        return true;
    }
    engine::Menu* menu = engine::Menu::createWithItem(back);
    menu->setPosition(engine::Vec2::ZERO);
    back->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(menu);
    return true;
}

void MiniGameReminder::goBack(engine::Ref*) {
    engine::Director::getInstance()->popScene();
}
