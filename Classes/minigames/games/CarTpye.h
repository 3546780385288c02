#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"

// One card record of the card-memory deal: the picture index given to it (255 for none) and
// whether a card of the grid has taken it. Records 2i and 2i + 1 carry pair i.
//
// Ownership: autoreleased by create(); the game's record array retains it.
class CarTpye : public engine::Ref {
public:
    static constexpr int kNoPicture = 255;

    static CarTpye* create();
    bool init() { return true; }
    void reset();

    int cardPicType = kNoPicture;
    bool isDealt = false;

protected:
    CarTpye() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
