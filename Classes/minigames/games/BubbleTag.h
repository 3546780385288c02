#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// A bubble of the fishing game: rises until its top height, then fades for 60 frames and goes.
//
// Ownership: made by GameSpriteFactory, owned by the game layer until it goes.
class BubbleTag : public engine::Sprite {
public:
    static constexpr int kRising = 0;
    static constexpr int kFading = 1;

    void update(float dt) override;
    void setTopY(float y) { topY = y; }

    int getState() const { return state; }
    float getTopY() const { return topY; }
    std::string getDescription() const override;

protected:
    BubbleTag() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    int state = kRising;
    int frameCount = 0;
    float topY = 0.0f;
};
