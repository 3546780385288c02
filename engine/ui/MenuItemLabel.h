#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Label;

// A menu item shown by a label: the item is the label's size, with the label centred in it, so
// the menu's hit test (through the item's full transform) covers exactly the text.
//
//   auto* item = MenuItemLabel::createWithSystemFont("蛙泳", this, menu_handler(Pool::onStroke));
//   item->setTag(1);                             // the sender the callback gets carries it
//   item->setColor(Color3B(255, 0, 0));           // reaches the label, as opacity does
//
// Ownership: the item retains its label as a child; a label handed in must not have a parent.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float SYSTEM_FONT_SIZE = 32.0f;

    // Null when the label is null or already has a parent.
    static MenuItemLabel* create(Label* label, const Callback& callback);
    static MenuItemLabel* create(Label* label, Ref* target, MenuHandler selector);
    // A label of `text` in the system font (CJK included) at SYSTEM_FONT_SIZE.
    static MenuItemLabel* createWithSystemFont(const std::string& text, Ref* target, MenuHandler selector);
    bool initWithLabel(Label* label);

    Label* getLabel() const { return label_; }
    // New text; the item takes the label's new size.
    void setString(const std::string& text);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    MenuItemLabel() = default;

private:
    void fitToLabel();

    Label* label_ = nullptr;
};

}  // namespace engine
