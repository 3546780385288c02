#include "minigames/games/SortActor.h"

SortActor* SortActor::create() {
    return engine::createAutoreleased<SortActor>();
}

void SortActor::setPictureSprite(engine::Sprite* picture) {
    if (pictureSprite)
        pictureSprite->removeFromParent();
    pictureSprite = picture;
    if (picture)
        addChild(picture);
}

std::string SortActor::getDescription() const {
    return "SortActor";
}
