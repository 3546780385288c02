#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"
#include "minigames/games/MiniGameWhackItem.h"

// One entry of a whack-a-boo wave: the kind the wave orders there, and whether it was placed.
//
// Ownership: autoreleased; the game's entry array retains it.
class whackSelectState : public engine::Ref {
public:
    static whackSelectState* create();
    bool init() { return true; }

    int selectType = kWhackTypeNone;
    bool isSelected = false;

protected:
    whackSelectState() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);
};
