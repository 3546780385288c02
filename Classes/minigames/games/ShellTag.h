#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class MiniGameFishingScene;

// A shell of the fishing game: lies on the sea floor, opens after 90 frames and can then be
// hooked; it fades away at the end of its life unless it is caught and flown into the boat.
//
// Ownership: made by GameSpriteFactory, owned by the game layer until it goes.
class ShellTag : public engine::Sprite {
public:
    static constexpr int kLying = 0;
    static constexpr int kHooked = 1;
    static constexpr int kFlying = 2;
    static constexpr int kFading = 3;
    static constexpr int kOpensAt = 90;

    void update(float dt) override;
    void setUp(int life);

    int getState() const { return state; }
    int getLifeFrames() const { return lifeFrames; }
    int getFrameCount() const { return frameCount; }
    std::string getDescription() const override;

protected:
    ShellTag() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void lie(MiniGameFishingScene* game);
    void hang(MiniGameFishingScene* game);
    void land(MiniGameFishingScene* game);
    void fade(MiniGameFishingScene* game);

    int state = kLying;
    int lifeFrames = 0;
    int frameCount = 0;
    engine::Size shellSize;
};
