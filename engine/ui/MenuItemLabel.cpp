/*
 * Wraps one label as a menu item whose content size is copied from the label. Each factory ends in
 * the callback overload of create, so initWithLabel decides for all of them whether an item or
 * null comes back. The size is a copy, so fitToLabel has to run again after a text change, as
 * setString does.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// Any name: every system-font name maps to the one CJK-capable font.
constexpr const char* kSystemFont = "Arial";

}  // namespace

MenuItemLabel* MenuItemLabel::create(Label* label, const Callback& callback) {
    MenuItemLabel* item = createAutoreleasedWith<MenuItemLabel>(
        [label](MenuItemLabel& made) { return made.initWithLabel(label); });
    if (item)
        item->setCallback(callback);
    return item;
}

MenuItemLabel* MenuItemLabel::create(Label* label, Ref* target, MenuHandler selector) {
    // The empty callback only fills the slot until setTarget supplies the handler.
    MenuItemLabel* item = create(label, Callback());
    if (item)
        item->setTarget(target, selector);
    return item;
}

MenuItemLabel* MenuItemLabel::createWithSystemFont(const std::string& text, Ref* target,
                                                   MenuHandler selector) {
    return create(Label::createWithSystemFont(text, kSystemFont, SYSTEM_FONT_SIZE), target, selector);
}

bool MenuItemLabel::initWithLabel(Label* label) {
    if (!MenuItem::init())
        return false;
    // Checked before label_ is set or the label added, so a refused label keeps its current
    // parent.
    if (!label || label->getParent()) {
        log("engine: a label item needs a label of its own");
        return false;
    }
    label_ = label;
    addChild(label_);
    fitToLabel();
    return true;
}

void MenuItemLabel::setString(const std::string& text) {
    label_->setString(text);
    fitToLabel();
}

void MenuItemLabel::fitToLabel() {
    const Size& size = label_->getContentSize();
    setContentSize(size);
    // A 200 by 40 label goes to (100, 20).
    label_->setPosition(size.width / 2, size.height / 2);
}

std::string MenuItemLabel::getDescription() const {
    return "MenuItemLabel";
}

}  // namespace engine
