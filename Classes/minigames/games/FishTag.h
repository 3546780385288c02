#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/scene/Sprite.h"

class MiniGameFishingScene;

// A fish of the fishing game: swims across, bites the moving hook, hangs on it while it reels
// in, then flies into the boat and scores there. A fish that leaves the sea or lands is
// replaced by a new one.
//
// Ownership: made by GameSpriteFactory, owned by the game layer until it leaves or lands.
class FishTag : public engine::Sprite {
public:
    static constexpr int kSwimming = 0;
    static constexpr int kHooked = 1;
    static constexpr int kFlying = 2;

    void update(float dt) override;
    void setUp(int type, float swimSpeed, const engine::Size& size);
    // Bonus pictures "y<kind>_1..4.png", a faster swim in the same direction.
    void becomeBonus(int kind);

    int getFishType() const { return fishType; }
    bool getIsBonus() const { return isBonus; }
    float getSpeed() const { return speed; }
    int getState() const { return state; }
    std::string getDescription() const override;

protected:
    FishTag() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void swim(MiniGameFishingScene* game);
    void hang(MiniGameFishingScene* game);
    void land(MiniGameFishingScene* game);
    int points() const;

    int fishType = 0;
    bool isBonus = false;
    float speed = 0.0f;
    engine::Size fishSize;
    int state = kSwimming;
};
