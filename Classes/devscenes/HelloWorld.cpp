/*
 * Sets up a trial layer in init: the advert is switched off, a row of numbered buttons is added,
 * and per-frame updates and a touch listener are registered. The buttons all share one callback,
 * which is empty like the update.
 */
#include "devscenes/HelloWorld.h"

#include <string>
#include <vector>

#include "devscenes/TrialSceneParts.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "platform/KMAD.h"

namespace {

// Each text is both the button's label and the source of its tag, so it has to stay a plain
// decimal number.
constexpr const char* kNumbers[] = {"01", "03", "06", "12", "18", "22", "26", "29", "30"};
constexpr float kRowPadding = 20.0f;
constexpr float kRowBelowTop = 40.0f;

}  // namespace

HelloWorld* HelloWorld::create() {
    return engine::createAutoreleasedNoThrow<HelloWorld>();
}

engine::Scene* HelloWorld::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool HelloWorld::init() {
    if (!Layer::init())
        return false;
    KMAD::showAD(false);
    addNumberRow();
    scheduleUpdate();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch for this listener; as no further handlers are set, its moves
    // and end have no effect.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    return true;
}

void HelloWorld::addNumberRow() {
    std::vector<engine::MenuItem*> items;
    for (const char* number : kNumbers) {
        auto* item = engine::MenuItemLabel::createWithSystemFont(
            number, this, menu_handler(HelloWorld::menuSelectAgeCallback));
        // A label that could not be created is left out, and the row closes up without it.
        if (!item)
            continue;
        // std::stoi reads base 10, so the leading zero does no harm: "06" gives tag 6. Text
        // without digits would throw.
        item->setTag(std::stoi(number));
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(kRowPadding);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The row is centred on this point: a visible size of 640 x 960 puts it at (320, 920).
    menu->setPosition(visible.width / 2, visible.height - kRowBelowTop);
    addChild(menu);
}

void HelloWorld::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}

void HelloWorld::menuSelectAgeCallback(engine::Ref*) {}

void HelloWorld::menuConditionCallback(engine::Ref*) {}

void HelloWorld::testFunc(engine::Node*) {}

void HelloWorld::createTolvanne(int) {}

void HelloWorld::update(float) {}
