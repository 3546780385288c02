#pragma once

#include <climits>
#include <string>

#include "engine/base/RefFactory.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item shown by pictures: the normal one, the selected one while pressed, and the
// disabled one (or the normal one) while disabled. The content size is the normal picture's.
//
//   auto* buy = MenuItemImage::create("buy.png", "buy.png", "buy_locked.png", this,
//                                     menu_handler(Shop::onBuy));   // null if a picture is missing
//   buy->addChild(coinIcon);                                         // drawn above the pictures
//   buy->setNormalImage(Sprite::create("buy_sale.png"));             // size follows
//
// The pictures are children at the lowest local z, so they stay beneath every other child
// even after a swap. Ownership: the item retains its pictures and releases a replaced one;
// a picture given as a node must not have a parent yet.
class MenuItemImage : public MenuItem {
public:
    static constexpr int PICTURE_Z_ORDER = INT_MIN;

    // No pictures yet.
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 MenuHandler selector);
    // `disabled` may be "" for none.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const Callback& callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, MenuHandler selector);
    // `selected` and `disabled` may be null.
    static MenuItemImage* createWithSprites(Node* normal, Node* selected, Node* disabled,
                                            const Callback& callback);
    static MenuItemImage* createWithSprites(Node* normal, Node* selected, Node* disabled, Ref* target,
                                            MenuHandler selector);
    ~MenuItemImage() override;

    // False when the normal picture is missing or a given one cannot be loaded.
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled);
    bool initWithSprites(Node* normal, Node* selected, Node* disabled);

    // A null normal picture is refused; null selected or disabled pictures remove them.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    // The picture showing now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    MenuItemImage() = default;

private:
    // Swaps the picture in `slot`; false (with a log line) for a picture that has a parent.
    bool replacePicture(Node*& slot, Node* image);
    void showPictureForState();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace engine
