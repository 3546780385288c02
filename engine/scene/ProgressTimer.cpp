/*
 * Draws the part of a sprite's picture that a percentage uncovers. The setters only clamp and
 * store their values; getVisibleRect works out the normalised part afresh on each call, so they
 * may be called in any order. draw then maps that part to a piece of the sprite's texture and
 * places it where it lies in the whole picture. The sprite supplies texture, colour and opacity,
 * and must have been accepted by init before drawing.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

float clamped(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

// Start and extent of the visible part along one axis, normalised.
std::pair<float, float> visibleSpan(float midpoint, float rate, float fraction) {
    // Rate 1 gives the fraction itself, rate 0 gives 1; rate 0.5 at fraction 0 still shows half.
    const float extent = 1.0f - rate * (1.0f - fraction);
    // Centred on the midpoint, then pushed back inside: an extent of 0.25 starts at 0.375 for
    // midpoint 0.5, and at 0 for midpoint 0.
    const float start = clamped(midpoint - extent * 0.5f, 0.0f, 1.0f - extent);
    return {start, extent};
}

// Treats 255 as one, rounding to nearest: 255 leaves the other factor unchanged, and 128 times 128
// gives 64.
uint8_t multiplied(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleasedWith<ProgressTimer>([&](ProgressTimer& timer) { return timer.init(sprite); });
}

ProgressTimer::~ProgressTimer() {
    if (sprite_)
        sprite_->release();
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) {
        log("engine: refused to make a progress timer from a null sprite");
        return false;
    }
    if (!Node::init())
        return false;
    // Retained only after Node::init has succeeded, so sprite_ is set exactly when the destructor
    // has a release to make.
    sprite->retain();
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Read once, so a later change to the sprite's size does not reach the timer.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clamped(midpoint.x, 0.0f, 1.0f), clamped(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    changeRate_ = Vec2(clamped(rate.x, 0.0f, 1.0f), clamped(rate.y, 0.0f, 1.0f));
}

// With the rates also clamped, this keeps the extents in visibleSpan between 0 and 1.
void ProgressTimer::setPercentage(float percentage) {
    percentage_ = clamped(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::getVisibleRect() const {
    const float fraction = percentage_ / 100.0f;
    const auto [x, width] = visibleSpan(midpoint_.x, changeRate_.x, fraction);
    const auto [y, height] = visibleSpan(midpoint_.y, changeRate_.y, fraction);
    return Rect(x, y, width, height);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    Texture2D* texture = sprite_->getTexture();
    const Rect visible = getVisibleRect();
    // At 0 percent an axis with rate 1 has no extent, so nothing is drawn.
    if (!renderer || !texture || visible.size.width <= 0.0f || visible.size.height <= 0.0f)
        return;
    const Rect& full = sprite_->getTextureRect();
    // For a full height of 20 and the lowest quarter visible, the part is 5 high and its source
    // starts 15 below the top.
    const Size part(full.size.width * visible.size.width, full.size.height * visible.size.height);
    // The texture rectangle runs y down from the picture's top; the visible part is y up.
    const Rect source(full.origin.x + full.size.width * visible.origin.x,
                      full.origin.y + full.size.height * (1.0f - visible.getMaxY()), part.width, part.height);
    // Moves the part to its own place in the picture; without this it would always start at the
    // node's origin.
    const AffineTransform placed = worldTransform.concat(AffineTransform::translation(
        full.size.width * visible.origin.x, full.size.height * visible.origin.y));
    const Color3B& own = getDisplayedColor();
    const Color3B& spriteColor = sprite_->getColor();
    const Color4B tint(multiplied(own.r, spriteColor.r), multiplied(own.g, spriteColor.g),
                       multiplied(own.b, spriteColor.b),
                       multiplied(getDisplayedOpacity(), sprite_->getOpacity()));
    renderer->drawTexturedQuad(texture, source, part, placed, tint);
}

std::string ProgressTimer::getDescription() const {
    return "ProgressTimer \"" + sprite_->getTextureName() + "\"";
}

}  // namespace engine
