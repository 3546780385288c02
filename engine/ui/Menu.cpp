/*
 * Lays out menu items and turns one touch at a time into select, unselect and activate calls on
 * them. onTouchBegan() finds the item under the finger and starts tracking, onTouchMoved() moves
 * the press to whatever item is now there, and onTouchEnded() activates the item if it is still
 * under the finger. Every change of the pressed item goes through pressItem(), which keeps the
 * retain count of selectedItem_ balanced.
 */
#include "engine/ui/Menu.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithItemsUntilNull(std::initializer_list<MenuItem*> items) {
    std::vector<MenuItem*> leading;
    for (MenuItem* item : items) {
        // Whatever follows the first null is dropped: {a, nullptr, b} yields a menu with a alone.
        if (!item)
            break;
        leading.push_back(item);
    }
    return createWithArray(leading);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleasedWith<Menu>([&](Menu& menu) { return menu.initWithArray(items); });
}

Menu::~Menu() {
    if (selectedItem_)
        selectedItem_->release();
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    Size window = Director::getInstance()->getWinSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        addChild(item);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at -padding cancels the extra gap the loop adds, as n items have n - 1 gaps. Widths
    // 100 and 60 with padding 20 give 180, so left starts at -90 and the centres land at -40 and
    // 60. Setting centres relies on children anchored in their middle, as MenuItem::init() does.
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * std::fabs(child->getScaleX()) + padding;
    float left = -width / 2;
    for (Node* child : getChildren()) {
        float childWidth = child->getContentSize().width * std::fabs(child->getScaleX());
        child->setPosition(Vec2(left + childWidth / 2, 0));
        left += childWidth + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * std::fabs(child->getScaleY()) + padding;
    float top = height / 2;
    // Works downwards from the top edge: two heights of 40 with padding 10 total 90, so top is 45
    // and the centres are 25 and -25.
    for (Node* child : getChildren()) {
        float childHeight = child->getContentSize().height * std::fabs(child->getScaleY());
        child->setPosition(Vec2(0, top - childHeight / 2));
        top -= childHeight + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const std::vector<Node*>& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::isTracking(const Touch* touch) const {
    // The stored id outlives its touch, so it means something only while tracking_ is set.
    return tracking_ && touch->getId() == trackedTouchId_;
}

void Menu::pressItem(MenuItem* item) {
    if (item == selectedItem_)
        return;
    MenuItem* previous = selectedItem_;
    // The field changes before the virtual unselected() and selected() run, so an override that
    // calls back into the menu sees the new item.
    selectedItem_ = item;
    if (item)
        item->retain();
    if (previous) {
        previous->unselected();
        previous->release();
    }
    if (item) {
        RefGuard keepItem(item);
        item->selected();
    }
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || tracking_ || !isVisibleInTree())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    tracking_ = true;
    trackedTouchId_ = touch->getId();
    pressItem(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (isTracking(touch))
        pressItem(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!isTracking(touch))
        return;
    MenuItem* released = itemForTouch(touch) == selectedItem_ ? selectedItem_ : nullptr;
    // releasePressedItem() drops the menu's reference, so the guard must already hold the item.
    // The press is cleared before activate(), so the callback finds the menu no longer tracking.
    RefGuard keepItem(released);
    releasePressedItem();
    if (released)
        released->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (isTracking(touch))
        releasePressedItem();
}

void Menu::releasePressedItem() {
    tracking_ = false;
    pressItem(nullptr);
}

void Menu::onExit() {
    // Without this, an exit in mid-touch could leave tracking_ set, and onTouchBegan() would
    // refuse every later touch.
    releasePressedItem();
    Layer::onExit();
}

std::string Menu::getDescription() const {
    return "Menu";
}

}  // namespace engine
