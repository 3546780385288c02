#include "sceneframework/TQMenu.h"

TQMenu* TQMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new TQMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

void TQMenu::onExit() {
    engine::Layer::onExit();
}

std::string TQMenu::getDescription() const {
    return "TQMenu";
}
