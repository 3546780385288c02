#include "minigames/games/Picture.h"

#include "minigames/framework/MiniGameUtil.h"

Picture* Picture::create(const std::string& picturePath) {
    return engine::createAutoreleased<Picture>(picturePath);
}

bool Picture::init(const std::string& picturePath) {
    if (!engine::Sprite::init())
        return false;
    image = MiniGameUtil::addPicture(this, picturePath, engine::Vec2(0, 0));
    return true;
}
