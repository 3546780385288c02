/*
 * Makes a menu item from up to three pictures, gives it its callback and starts it unlocked.
 */
#include "sceneframework/TQMenuLockItemImage.h"

#include "engine/base/Log.h"

TQMenuLockItemImage* TQMenuLockItemImage::createLockItem(const char* normalImage, const char* selectedImage,
                                                         const char* disabledImage,
                                                         const Callback& callback) {
    TQMenuLockItemImage* item =
        engine::createAutoreleasedWith<TQMenuLockItemImage>([&](TQMenuLockItemImage& made) {
            // A null normal picture fails the creation at once; a null selected or disabled one is
            // passed on as an empty name, not as a null pointer.
            return normalImage && made.initWithFiles(normalImage, selectedImage ? selectedImage : "",
                                                     disabledImage ? disabledImage : "");
        });
    if (!item) {
        engine::log("TQMenuLockItemImage: cannot make the item from \"%s\"",
                    normalImage ? normalImage : "(null)");
        return nullptr;
    }
    item->setCallback(callback);
    item->initSprite();
    return item;
}

// Runs once the item is made, at the end of createLockItem.
void TQMenuLockItemImage::initSprite() {
    locked = false;
}

std::string TQMenuLockItemImage::getDescription() const {
    return "TQMenuLockItemImage";
}
