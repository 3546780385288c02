/*
 * Holds the state of a pressable item and the single callback it runs. Both ways of setting a
 * handler end in callback_: setTarget() wraps the member function in a lambda and also records the
 * target, so that activate() can keep it alive during the call.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
    return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback) {
    MenuItem* item = createAutoreleased<MenuItem>();
    if (item)
        item->setCallback(callback);
    return item;
}

MenuItem* MenuItem::create(Ref* target, MenuHandler selector) {
    MenuItem* item = create();
    if (item)
        item->setTarget(target, selector);
    return item;
}

bool MenuItem::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::setCallback(const Callback& callback) {
    callback_ = callback;
    target_ = nullptr;
}

void MenuItem::setTarget(Ref* target, MenuHandler selector) {
    // A null target or selector leaves the callback empty, which makes activate() do nothing.
    if (target && selector)
        callback_ = [target, selector](Ref* sender) { (target->*selector)(sender); };
    else
        callback_ = nullptr;
    target_ = target;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    RefGuard keepSelf(this);
    RefGuard keepTarget(target_);
    // The copy lets the handler call setCallback() or setTarget() on this item without destroying
    // the function that is running.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

std::string MenuItem::getDescription() const {
    return "MenuItem";
}

}  // namespace engine
