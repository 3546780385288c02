#include "sceneframework/TQMenuLockItemImage.h"

#include "engine/base/Log.h"

TQMenuLockItemImage* TQMenuLockItemImage::createLockItem(const char* normalImage, const char* selectedImage,
                                                         const char* disabledImage,
                                                         const Callback& callback) {
    auto* item = new TQMenuLockItemImage();
    if (!normalImage || !item->initWithFiles(normalImage, selectedImage ? selectedImage : "",
                                             disabledImage ? disabledImage : "")) {
        engine::log("TQMenuLockItemImage: cannot make the item from \"%s\"",
                    normalImage ? normalImage : "(null)");
        delete item;
        return nullptr;
    }
    item->setCallback(callback);
    item->initSprite();
    item->autorelease();
    return item;
}

void TQMenuLockItemImage::initSprite() {
    locked = false;
}

std::string TQMenuLockItemImage::getDescription() const {
    return "TQMenuLockItemImage";
}
