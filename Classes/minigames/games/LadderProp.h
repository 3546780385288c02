#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

// One cloud of the jump-the-ladder game. The prop itself is transparent and only gives the cloud
// its size and place; its visible cloud picture wobbles, and a bomb or an item stands on it.
//
//   LadderProp* cloud = LadderProp::create(false, -1);    // a safe cloud with an item
//   if (!cloud) cloud = LadderProp::createStandIn(LadderProp::kPlainCloud);
//
// Ownership: autoreleased; the cloud and item pictures are its children.
class LadderProp : public engine::Sprite {
public:
    static constexpr int kPlainCloud = 0;
    static constexpr int kBomb = 11;

    // A bomb cloud, or a safe one (with an item when itemFlag < 0); null, with one log line
    // naming the picture, when the prop's picture cannot be loaded.
    static LadderProp* create(bool isBomb, int itemFlag);
    // An empty prop of the given type, to keep the ladder's places when a cloud cannot be made.
    static LadderProp* createStandIn(int propType);

    bool init(bool isBomb, int itemFlag);
    // The landing: the item fades out and the cloud dips and rises back.
    void propFadeOut();
    float dynamicValue(float value) const { return value; }

    engine::Sprite* getItemSprite() const { return itemSprite; }
    engine::Sprite* getCloudSprite() const { return cloudSprite; }
    int getPropType() const { return propType; }

protected:
    LadderProp() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addBomb();
    void addSafeCloud(int itemFlag);
    void wobbleCloud();
    void placeItem();

    engine::Sprite* itemSprite = nullptr;
    engine::Sprite* cloudSprite = nullptr;
    int propType = kPlainCloud;
};
