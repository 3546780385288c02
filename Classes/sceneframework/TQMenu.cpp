/*
 * Makes the grid's menu; leaving the stage calls the layer's exit directly, past the engine menu's
 * own.
 */
#include "sceneframework/TQMenu.h"

TQMenu* TQMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleasedWith<TQMenu>([&](TQMenu& menu) { return menu.initWithArray(items); });
}

void TQMenu::onExit() {
    engine::Layer::onExit();
}

std::string TQMenu::getDescription() const {
    return "TQMenu";
}
