/*
 * Shows a menu item as one of up to three pictures: normal, selected and disabled. The factories
 * build the pictures, run an initialiser and attach the handler only if it succeeded. Each picture
 * sits in a slot that retains it and is also a child of the item; replacePicture() keeps the two
 * in step. Visibility is never updated by itself, so each change of picture or state must be
 * followed by showPictureForState().
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Null for "", the sprite otherwise; `failed` is set when the picture cannot be loaded.
Sprite* optionalSprite(const std::string& filename, bool& failed) {
    if (filename.empty())
        return nullptr;
    Sprite* sprite = Sprite::create(filename);
    // Once set, the flag stays set, so one check after several loads covers them all.
    failed = failed || !sprite;
    return sprite;
}

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, "", Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const Callback& callback) {
    return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Callback& callback) {
    MenuItemImage* created = createAutoreleasedWith<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithFiles(normal, selected, disabled); });
    if (created)
        created->setCallback(callback);
    return created;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, MenuHandler selector) {
    MenuItemImage* item = create(normal, selected, disabled, Callback());
    if (item)
        item->setTarget(target, selector);
    return item;
}

MenuItemImage* MenuItemImage::createWithSprites(Node* normal, Node* selected, Node* disabled,
                                                const Callback& callback) {
    MenuItemImage* created = createAutoreleasedWith<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithSprites(normal, selected, disabled); });
    if (created)
        created->setCallback(callback);
    return created;
}

MenuItemImage* MenuItemImage::createWithSprites(Node* normal, Node* selected, Node* disabled, Ref* target,
                                                MenuHandler selector) {
    MenuItemImage* item = createWithSprites(normal, selected, disabled, Callback());
    if (item)
        item->setTarget(target, selector);
    return item;
}

MenuItemImage::~MenuItemImage() {
    // Gives back the references taken by replacePicture(); those held through the child list are
    // separate.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->release();
    }
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled) {
    if (normal.empty()) {
        log("engine: MenuItemImage needs a normal picture");
        return false;
    }
    bool failed = false;
    Sprite* normalSprite = optionalSprite(normal, failed);
    Sprite* selectedSprite = optionalSprite(selected, failed);
    Sprite* disabledSprite = optionalSprite(disabled, failed);
    // An empty name is allowed and leaves its slot null, but a named picture that fails to load
    // fails the whole item, even if the normal one loaded.
    return !failed && initWithSprites(normalSprite, selectedSprite, disabledSprite);
}

bool MenuItemImage::initWithSprites(Node* normal, Node* selected, Node* disabled) {
    if (!MenuItem::init())
        return false;
    if (!normal) {
        log("engine: MenuItemImage needs a normal picture");
        return false;
    }
    // Each picture must be its own node. Passing one node as both normal and selected fails,
    // because by the second call it already has this item as its parent.
    if (!replacePicture(normalImage_, normal) || !replacePicture(selectedImage_, selected) ||
        !replacePicture(disabledImage_, disabled))
        return false;
    // The normal picture alone sets the size, and with it the area containsWorldPoint() tests; the
    // other pictures do not change it.
    setContentSize(normal->getContentSize());
    showPictureForState();
    return true;
}

void MenuItemImage::setNormalImage(Node* image) {
    // The normal picture is the fallback for the other states, so its slot must not be emptied.
    // The other two setters accept null, which returns their state to the fallback.
    if (!image) {
        log("engine: MenuItemImage refused a null normal picture");
        return;
    }
    if (!replacePicture(normalImage_, image))
        return;
    setContentSize(image->getContentSize());
    showPictureForState();
}

void MenuItemImage::setSelectedImage(Node* image) {
    if (replacePicture(selectedImage_, image))
        showPictureForState();
}

void MenuItemImage::setDisabledImage(Node* image) {
    if (replacePicture(disabledImage_, image))
        showPictureForState();
}

bool MenuItemImage::replacePicture(Node*& slot, Node* image) {
    if (image == slot)
        return true;
    // Checked before the slot is touched, so a refused picture leaves the old one in place.
    if (image && image->getParent()) {
        log("engine: MenuItemImage refused a picture that already has a parent");
        return false;
    }
    if (slot) {
        // The slot's reference keeps the old picture alive through its removal, so it is released
        // only afterwards.
        removeChild(slot, true);
        slot->release();
    }
    slot = image;
    if (!image)
        return true;
    image->retain();
    // Puts the picture's lower-left corner on the item's origin, so the normal picture covers the
    // content rectangle exactly. Pictures of other sizes line up at that corner, not at the
    // centre: a 120-wide selected picture over a 100-wide normal one sticks out 20 to the right.
    image->setAnchorPoint(Vec2::ZERO);
    image->setPosition(Vec2::ZERO);
    addChild(image, PICTURE_Z_ORDER);
    return true;
}

Node* MenuItemImage::getShownImage() const {
    // Disabled wins over selected: a disabled item that is still selected shows the disabled
    // picture, or the normal one if there is none, but not the selected one.
    if (!isEnabled())
        return disabledImage_ ? disabledImage_ : normalImage_;
    if (isSelected() && selectedImage_)
        return selectedImage_;
    return normalImage_;
}

void MenuItemImage::showPictureForState() {
    Node* shown = getShownImage();
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->setVisible(image == shown);
    }
}

void MenuItemImage::selected() {
    // The base call comes first because getShownImage() reads the flag it sets; the other way
    // round, the picture would lag one state behind.
    MenuItem::selected();
    showPictureForState();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showPictureForState();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showPictureForState();
}

std::string MenuItemImage::getDescription() const {
    return "MenuItemImage";
}

}  // namespace engine
