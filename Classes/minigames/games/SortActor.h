#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// One picture of the sorting stack: an empty sprite carrying the visible picture as its child,
// so the stack's moves act on the picture while the carrier stays where it was added.
//
//   SortActor* actor = SortActor::create();
//   actor->setNameId(7);
//   actor->setPictureSprite(engine::Sprite::create(MiniGameUtil::getSortingPath("d7.png")));
//
// Ownership: autoreleased; the carrier owns its picture as a child.
class SortActor : public engine::Sprite {
public:
    static SortActor* create();

    // Adds the picture as the carrier's child; a null picture leaves the carrier empty.
    void setPictureSprite(engine::Sprite* picture);
    engine::Sprite* getPictureSprite() const { return pictureSprite; }
    void setNameId(int id) { nameId = id; }
    int getNameId() const { return nameId; }

    std::string getDescription() const override;

protected:
    SortActor() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    engine::Sprite* pictureSprite = nullptr;
    int nameId = 0;
};
