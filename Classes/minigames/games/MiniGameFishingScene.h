#pragma once

#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// Fishing (game 5): a line swings under a boat like a pendulum; a tap casts the hook along
// its angle. Fish, shells and bubbles update themselves; a fish or an open shell touching the
// moving hook is reeled up and flown into the boat, where it scores. 45 seconds, count-down
// start; touches come through an all-at-once listener.
//
//   engine::Director::getInstance()->replaceScene(MiniGameFishingScene::scene());
//
// Ownership: the layer owns its sprites as children; catches and bubbles reach the layer as
// their parent.
class MiniGameFishingScene : public MiniGameContract {
public:
    static constexpr int kSwingUp = 0;
    static constexpr int kSwingDown = 1;
    static constexpr int kCasting = 2;
    static constexpr int kReeling = 3;

    // The game's entry of the game table.
    static MiniGameRow gameRow();
    static engine::Scene* scene();
    static MiniGameFishingScene* create();
    void update(float dt) override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    void goStart() override;

    void GameTimeUpdate();
    void fishHookUpdate();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();
    void playSoundLagan();
    void _playSoundLagan(float dt);
    void stopSoundLagan();

    // For the catches: the hook takes one of them and reels it in.
    bool hookFree() const { return hookState > kSwingDown && !hasCatch; }
    bool touchesHook(const engine::Node* catchNode) const;
    void hook(float reelFactor);
    void addPoints(int points);
    void addSeconds(int frames) { elapsedFrames -= frames; }
    void shellGone() { --shellCount; }

    int getPixelScale() const { return pixelScale; }
    float getSeaTop() const { return seaTop; }
    engine::Sprite* getHook() const { return hookSprite; }
    engine::Sprite* getLine() const { return lineSprite; }
    const engine::Size& getHookSize() const { return hookSize; }
    const engine::Size& getLineSize() const { return lineSize; }
    const engine::Vec2& getLinePivot() const { return linePivot; }
    const engine::Vec2& getFlightWaypoint() const { return flightWaypoint; }
    const engine::Vec2& getBoatDeck() const { return boatDeck; }
    float getHookRestY() const { return hookRestY; }
    float getSwingAngle() const { return swingAngle; }
    float getLineLength() const { return lineLength; }
    float getReelSpeed() const { return reelSpeed; }
    int getHookState() const { return hookState; }
    bool getHasCatch() const { return hasCatch; }
    int getShellCount() const { return shellCount; }
    int getShellInterval() const { return shellInterval; }
    int getBubbleInterval() const { return bubbleInterval; }
    int getBonusFishInterval() const { return bonusFishInterval; }
    int getBonusFishCounter() const { return bonusFishCounter; }
    int getReelSoundId() const { return reelSoundId; }
    void setElapsedFrames(int frames) { elapsedFrames = frames; }
    std::string getDescription() const override;

protected:
    MiniGameFishingScene();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void layOutSeaAndBoat(const engine::Size& size);
    void addLineAndHook(const engine::Size& size);
    void resumeReelSoundAfterPause();
    void setLineLength(float length);
    void placeHook();
    bool hookOutside() const;
    void stopReelEffect();

    bool highRetina = false;
    int pixelScale = 1;
    float seaTop = 0.0f;
    engine::Sprite* lineSprite = nullptr;
    engine::Sprite* hookSprite = nullptr;
    engine::Size hookSize;
    engine::Size lineSize;
    engine::Vec2 linePivot;
    engine::Vec2 flightWaypoint;
    engine::Vec2 boatDeck;
    float hookRestY = 0.0f;
    float swingAngle = 0.0f;
    float lineLength = 25.0f;
    float reelSpeed = 1.0f;
    int hookState = kSwingUp;
    bool hasCatch = false;
    int savedSwingState = kSwingUp;
    int bonusFishCounter = 0;
    int bonusFishInterval = 0;
    int shellCounter = 0;
    int shellInterval = 0;
    int shellCount = 0;
    int bubbleInterval = 0;
    int bubbleCounter = 0;
    // -1 for none, beside the engine's unsigned effect ids.
    int reelSoundId = -1;
    bool resumePending = false;
};
