#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"
#include "minigames/games/BirdFlyElementType.h"

class BirdFlyGameLayer;
class MiniGameBirdFlyScene;

// A pick-up of bird fly (heart, balloons, storm cloud) on the game layer, or a scenery cloud
// or grass piece on the scenery layer: an empty sprite carrying its picture. Pick-ups rise
// while ahead on screen, test contact with the bird and are left behind; scenery pieces move
// ahead once they have left the screen.
//
// Ownership: autoreleased by create(); owned by its layer. `elementSprite` is its child.
class BirdFlyElement : public engine::Sprite {
public:
    // An element of `type` showing `picture`; a balloon also hangs its string. Null, with one
    // log line, when the picture cannot be made.
    static BirdFlyElement* create(BirdFlyElementType type, const std::string& picture);
    bool init(BirdFlyElementType type, const std::string& picture);
    void update(float dt) override;
    void MoveProcess(BirdFlyGameLayer* layer);
    void CloudAndGrassProcess(MiniGameBirdFlyScene* game);

    bool isPickUp() const { return elementType <= StormCloud; }
    engine::Sprite* getElementSprite() const { return elementSprite; }
    int getElementType() const { return elementType; }
    float getRiseSpeed() const { return riseSpeed; }
    void setRiseSpeed(float speed) { riseSpeed = speed; }
    // The size of its picture.
    engine::Size pictureSize() const;
    std::string getDescription() const override;

protected:
    BirdFlyElement() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void pickUpProcess(BirdFlyGameLayer* layer, MiniGameBirdFlyScene* game);
    bool touchesBird(const BirdFlyGameLayer* layer) const;
    void takeEffect(BirdFlyGameLayer* layer, MiniGameBirdFlyScene* game);

    engine::Sprite* elementSprite = nullptr;
    int elementType = Heart;
    float riseSpeed = 0.0f;
};
