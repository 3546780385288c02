#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"

class JumpGameLayer;

// A prop or a cloud of the jump game: an empty sprite carrying its picture. Props vanish when
// the flying jumper touches them and kick it upwards; clouds drift and are recycled above.
// Both reach the jumper through their game layer (their parent).
//
//   if (GameElement* prop = GameElement::create(MiniGameUtil::getJumpPath("d3.png"), false)) {
//       gameLayer->addChild(prop, 1);
//       prop->scheduleUpdate();
//   }
//
// Ownership: autoreleased; the picture is its child.
class GameElement : public engine::Sprite {
public:
    // Null, with one log line naming the picture, when the picture cannot be loaded.
    static GameElement* create(const std::string& picturePath, bool cloud);

    bool init(const std::string& picturePath, bool cloud);
    void update(float dt) override;
    void propUpdate();
    void cloudUpdate();

    engine::Sprite* getPicture() const { return picture; }
    int getIsCloud() const { return isCloud; }

protected:
    GameElement() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    JumpGameLayer* gameLayer() const;
    bool touchesJumper() const;

    engine::Sprite* picture = nullptr;
    int isCloud = 0;
};
