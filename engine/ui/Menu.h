#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {

class MenuItem;

// A layer that presses its menu items: a touch that begins on an enabled, visible item
// selects it, moving off unselects it, and releasing over it activates it.
//
//   auto* ok = MenuItemImage::create("ok.png", "ok_down.png", this, menu_handler(Dialog::onOk));
//   auto* no = MenuItemImage::create("no.png", "no_down.png", this, menu_handler(Dialog::onNo));
//   Menu* menu = Menu::create(ok, no, nullptr);
//   menu->setPosition(Vec2::ZERO);          // the window centre by default
//   menu->alignItemsHorizontallyWithPadding(20);
//   dialog->addChild(menu);                 // takes touches once it enters
//
// Touches: one swallowing one-by-one listener, registered at creation, tracking one touch at a
// time. It claims a touch only while the menu is enabled, it and all its ancestors are
// visible, and the touch hits an item (topmost first) through the item's full transform.
// Ownership: the menu retains its items as children, and the pressed item until it is
// released; the menu and the item are kept alive while an activation runs.
class Menu : public Layer {
public:
    static constexpr float DEFAULT_PADDING = 5.0f;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // The items up to the first null: Menu::create(a, b, nullptr).
    template <class... More>
    static Menu* create(MenuItem* first, More... more) {
        return createWithItemsUntilNull({first, static_cast<MenuItem*>(more)...});
    }
    ~Menu() override;

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Side by side, first leftmost, centred on the menu's origin at y 0; widths are scaled by
    // each child's |x scale|.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(DEFAULT_PADDING); }
    void alignItemsHorizontallyWithPadding(float padding);
    // Stacked, first topmost, centred on the menu's origin at x 0.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(DEFAULT_PADDING); }
    void alignItemsVerticallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // Releases a pressed item, then runs the layer's exit.
    void onExit() override;

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Menu() = default;
    // Unselects the pressed item and forgets the touch; a subclass whose exit skips it keeps
    // the item pressed.
    void releasePressedItem();
    // The topmost visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    static Menu* createWithItemsUntilNull(std::initializer_list<MenuItem*> items);
    // Selects `item` (may be null) in place of the pressed one.
    void pressItem(MenuItem* item);
    bool isTracking(const Touch* touch) const;

    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouchId_ = 0;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace engine
