#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// A bar that shows part of a sprite: the visible part grows with the percentage (0–100) along
// the axes whose change rate is 1 and stays full along those whose rate is 0, centred on the
// midpoint and kept inside the picture.
//
//   ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));   // null for a null sprite
//   bar->setMidpoint(Vec2(0, 0.5f));       // grows from the left edge
//   bar->setBarChangeRate(Vec2(1, 0));     // along x only
//   bar->runAction(ProgressFromTo::create(0.8f, 0, 100));
//
// The timer's content size is the sprite's, whatever the percentage, so its bounding box and
// children are laid out on the whole picture. Its own opacity and colour tint what it draws,
// on top of the sprite's. Ownership: the factory returns an autoreleased timer that retains the
// sprite (not as a child: the timer draws it) and releases it when it dies.
class ProgressTimer : public Node {
public:
    enum class Type { Bar };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    Type getType() const { return Type::Bar; }
    void setType(Type) {}
    // Normalised, within the picture; components outside [0, 1] are clamped.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Per axis, 0 (always full) to 1 (follows the percentage); clamped to [0, 1].
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return changeRate_; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // The part drawn, normalised to the picture: origin at its bottom left, y up.
    Rect getVisibleRect() const;

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    ProgressTimer() = default;
    template <typename T, typename Initialise>
    friend T* createAutoreleasedWith(Initialise&&);

private:
    Sprite* sprite_ = nullptr;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

}  // namespace engine
