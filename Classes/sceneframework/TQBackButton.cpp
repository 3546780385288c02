/*
 * Places a tappable back button in the middle of a page, in a menu of its own.
 */
#include "sceneframework/TQBackButton.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr const char* kBackNormal = "CloseNormal.png";
constexpr const char* kBackSelected = "CloseSelected.png";

}  // namespace

void TQBackButton::addCentred(engine::Node* page, engine::Ref* target, engine::MenuHandler onBack) {
    engine::MenuItemImage* back = engine::MenuItemImage::create(kBackNormal, kBackSelected, target, onBack);
    if (!back) {
        engine::log("placeholder page: back button picture %s is missing", kBackNormal);
        return;
    }
    engine::Menu* menu = engine::Menu::createWithItem(back);
    // With the menu at the page's origin, half the page's content size puts the button at the
    // centre; the size is read once, so set it before this call.
    menu->setPosition(engine::Vec2::ZERO);
    back->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
    page->addChild(menu);
}
