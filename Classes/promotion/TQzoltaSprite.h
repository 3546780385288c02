#pragma once

#include <array>

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

// The portal banner: nine letters on an arc that pop one after another, over a start button
// that opens the maker's game portal.
//
//   TQzoltaSprite* banner = TQzoltaSprite::create();
//   const engine::Size& size = banner->getContentSize();   // the start button's size
//   banner->setPosition(W - size.width / 2, size.height / 2);
//   scene->addChild(banner);                                // the animations count from here
//
// The banner's origin is the start button's centre. It reports the button's size to the
// scenes that place it, while its transform keeps its own stored size (none), so its anchor
// moves nothing. Ownership: factories return autoreleased banners.
class TQzoltaSprite : public engine::Node {
public:
    static constexpr int kLetterCount = 9;

    // Letters with the start button and the banner's pop-in: delay 1.4 s, radius 72.
    static TQzoltaSprite* create();
    // Letters only.
    static TQzoltaSprite* create(float offsetAlpha, float radius, float animStartDelay);

    bool init() override;
    // The start button's size; none without a button.
    const engine::Size& getContentSize() const override;

    virtual float getRadius() const { return radius; }
    virtual void setRadius(float value) { radius = value; }
    // Stored only.
    virtual float getOffsetAlpha() const { return offsetAlpha; }
    virtual void setOffsetAlpha(float value) { offsetAlpha = value; }
    virtual float getAnimStartDelay() const { return animStartDelay; }
    virtual void setAnimStartDelay(float value) { animStartDelay = value; }

    // Builds, places and animates the letters.
    void initSprite();
    // Builds the start button and the banner's pop-in.
    void initMenu();
    void openzoltaClick(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQzoltaSprite() = default;

private:
    static TQzoltaSprite* createInitialised(float offsetAlpha, float radius, float animStartDelay);
    // Row width: every letter takes 0.8 of its width.
    float rowWidth() const;
    void layOnLine();
    void layOnArc();
    void animateLetter(int index);

    std::array<engine::Sprite*, kLetterCount> letterSprites{};
    float radius = 0.0f;
    float offsetAlpha = 0.0f;
    float animStartDelay = 0.0f;
    engine::MenuItemImage* startItem = nullptr;
};
