#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/MenuItemImage.h"

// An image menu item made from a normal, a selected and a disabled picture.
//
//   auto* item = TQMenuLockItemImage::createLockItem("game.png", "game_down.png", "game_locked.png",
//                                                    [this](engine::Ref* sender) { open(sender); });
class TQMenuLockItemImage : public engine::MenuItemImage {
public:
    // Autoreleased; null when a picture cannot be loaded.
    static TQMenuLockItemImage* createLockItem(const char* normalImage, const char* selectedImage,
                                               const char* disabledImage, const Callback& callback);

    virtual void initSprite();
    bool isLocked() const { return locked; }

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQMenuLockItemImage() = default;

private:
    bool locked = false;
};
