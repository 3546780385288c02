#pragma once

#include <functional>

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

using MenuHandler = void (Ref::*)(Ref* sender);
#define menu_handler(_SELECTOR) static_cast<engine::MenuHandler>(&_SELECTOR)

// Something a menu can press: enabled or not, selected while the finger is on it, activated
// on release. Subclasses show their state (MenuItemImage swaps pictures). Anchored at its
// centre; opacity and colour cascade to its children.
//
//   auto* item = MenuItemImage::create("ok.png", "ok_down.png", this, menu_handler(Dialog::onOk));
//   auto* other = MenuItemImage::create("x.png", "x_down.png", [this](Ref*) { close(); });
//
// The member-function form calls through the pointer, so overrides of a virtual handler run.
// Ownership: the item does not retain its target (usually an ancestor, which must outlive
// it); activation keeps the item and the target alive until the callback returns.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    static MenuItem* create(Ref* target, MenuHandler selector);
    bool init() override;

    void setCallback(const Callback& callback);
    void setTarget(Ref* target, MenuHandler selector);

    // Calls the callback with this item as sender, if enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Whether the rectangle (0, 0, content size) in the item's own space contains the point,
    // through the full transform; never under a scale-0 ancestor.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    MenuItem() = default;

private:
    Callback callback_;
    Ref* target_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
