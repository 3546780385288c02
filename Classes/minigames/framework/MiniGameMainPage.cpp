#include "minigames/framework/MiniGameMainPage.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

int globle_GameId = -1;
bool isMiniGamePractice = true;
int targetScore = 0;
int miniGameUnlockState = kMiniGameUnlockIdle;

namespace {

constexpr const char* kBackNormal = "CloseNormal.png";
constexpr const char* kBackSelected = "CloseSelected.png";

}  // namespace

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
    engine::MenuItemImage* back = engine::MenuItemImage::create(kBackNormal, kBackSelected, this,
                                                                menu_selector(MiniGameMainPage::goBack));
    if (!back) {
        engine::log("MiniGameMainPage: back button picture %s is missing", kBackNormal);
        return true;
    }
    engine::Menu* menu = engine::Menu::createWithItem(back);
    menu->setPosition(engine::Vec2::ZERO);
    back->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(menu);
    return true;
}

void MiniGameMainPage::goBack(engine::Ref*) {
    engine::Director::getInstance()->popScene();
}
