/*
 * Runs one element of the bird-fly world per frame, by its type. Scenery is moved ahead for reuse,
 * while a pick-up rises, is dropped once far behind the bird, or acts on contact. Effects reach
 * the bird through the game layer and the time limit through the scene, and nothing moves unless
 * the scene reports flying.
 */
#include "minigames/games/BirdFlyElement.h"

#include <cmath>

#include "core/SalonApp.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Bird.h"
#include "minigames/games/BirdFlyGameLayer.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameEffects.h"

namespace {

struct PickUpEffect {
    int frames;        // added to the time limit
    float throwSpeed;  // the bird's new vertical speed, 0 for none
    const char* label;
    const char* sound;
};

// Indexed by element type, so the rows must stay in the order Heart, BonusBalloon, PenaltyBalloon.
// StormCloud has no row and is handled before the lookup.
const PickUpEffect kEffects[] = {{180, 0, "add3.png", "WhackBoo_time.mp3"},
                                 {60, 18, "add1.png", "WhackBoo_normal.mp3"},
                                 {-180, 18, "reduce3.png", "WhackBoo_baohu.mp3"}};

// All pick-ups but the heart need the centres this much closer than touching boxes.
constexpr float kNearContact = 0.7f;

}  // namespace

BirdFlyElement* BirdFlyElement::create(BirdFlyElementType type, const std::string& picture) {
    return engine::createAutoreleased<BirdFlyElement>(type, picture);
}

bool BirdFlyElement::init(BirdFlyElementType type, const std::string& picture) {
    if (!engine::Sprite::init())
        return false;
    elementType = type;
    elementSprite = MiniGameUtil::addPicture(this, MiniGameUtil::getBirdFlyPath(picture), {0, 0});
    if (!elementSprite)
        return false;
    // The string hangs by its top centre from the picture's lower edge: for a picture 100 high
    // that is y -50. A string that cannot be made is left out without failing the balloon.
    if (type == BonusBalloon || type == PenaltyBalloon) {
        const char* string = type == BonusBalloon ? "xian1.png" : "xian2.png";
        const float halfHeight = elementSprite->getContentSize().height / 2;
        if (engine::Sprite* line =
                MiniGameUtil::addPicture(this, MiniGameUtil::getBirdFlyPath(string), {0, -halfHeight}))
            line->setAnchorPoint({0.5f, 1});
    }
    return true;
}

engine::Size BirdFlyElement::pictureSize() const {
    return elementSprite ? elementSprite->getContentSize() : engine::Size(0, 0);
}

void BirdFlyElement::update(float) {
    if (!isPickUp()) {
        // Scenery finds the scene as its grandparent, because its own layer lies between them.
        // Without that chain the frame is skipped.
        if (auto* game =
                dynamic_cast<MiniGameBirdFlyScene*>(getParent() ? getParent()->getParent() : nullptr))
            CloudAndGrassProcess(game);
        return;
    }
    auto* layer = dynamic_cast<BirdFlyGameLayer*>(getParent());
    MiniGameBirdFlyScene* game = layer ? layer->getGame() : nullptr;
    if (game)
        pickUpProcess(layer, game);
}

void BirdFlyElement::CloudAndGrassProcess(MiniGameBirdFlyScene* game) {
    if (!game->isFlying())
        return;
    const float screenX = getParent()->convertToWorldSpace(getPosition()).x;
    // The position is the picture's centre, so a piece 200 wide is reused only when its world x
    // falls below -100.
    if (screenX >= -pictureSize().width / 2)
        return;
    setPosition(elementType == SceneryCloud ? game->nextCloudPosition() : game->nextGrassPosition());
}

void BirdFlyElement::MoveProcess(BirdFlyGameLayer* layer) {
    // A balloon waits at its starting height until it is within 1.4 design widths of the screen's
    // left edge, so it does not climb away long before the bird arrives.
    if (layer->convertToWorldSpace(getPosition()).x < 1.4f * kMiniGameSizeDevice.width)
        setPositionY(getPositionY() + riseSpeed);
}

void BirdFlyElement::pickUpProcess(BirdFlyGameLayer* layer, MiniGameBirdFlyScene* game) {
    Bird* bird = layer->getBird();
    // Stunning sets the bird's x speed to 0, which also freezes the pick-ups here and keeps a
    // storm cloud from striking again on the next frame.
    if (!game->isFlying() || bird->getXSpeed() <= 0)
        return;
    if (elementType != Heart)
        MoveProcess(layer);
    if (getPositionX() < bird->getPositionX() - (kMiniGameSizeDevice.width + pictureSize().width) / 2) {
        removeFromParent();
        // Removal may release the last reference to this element, so no member may be used after
        // it.
        return;
    }
    if (touchesBird(layer))
        takeEffect(layer, game);
}

bool BirdFlyElement::touchesBird(const BirdFlyGameLayer* layer) const {
    const Bird* bird = layer->getBird();
    const engine::Size& birdSize = layer->getBirdSize();
    const engine::Size size = pictureSize();
    const float dx = std::fabs(bird->getPositionX() - getPositionX());
    const float dy = std::fabs(bird->getPositionY() - getPositionY());
    const float halfWidths = (size.width + birdSize.width) / 2;
    const float halfHeights = (size.height + birdSize.height) / 2;
    // For a piece 100 wide and a bird 60 wide the half widths add up to 80: a heart counts below a
    // distance of 80, the others below 56. The height must pass the same test.
    const float share = elementType == Heart ? 1.0f : kNearContact;
    return dx < share * halfWidths && dy < share * halfHeights;
}

void BirdFlyElement::takeEffect(BirdFlyGameLayer* layer, MiniGameBirdFlyScene* game) {
    if (elementType == StormCloud) {
        MiniGameEffects::playSound("WhackBoo_boom.mp3");
        layer->stunBird();
        return;
    }
    const PickUpEffect& effect = kEffects[elementType];
    game->changeTimeLimit(effect.frames);
    // The heart's 0 leaves the bird's vertical speed as it is.
    if (effect.throwSpeed > 0)
        layer->getBird()->setYSpeed(effect.throwSpeed);
    // The label is handed to the scene, outside this scrolling layer, so the position is converted
    // to world space while the element still has its place there.
    const engine::Vec2 onScreen = layer->convertToWorldSpace(getPosition());
    MiniGameEffects::flyUpAndFade(game, MiniGameUtil::getBirdFlyPath(effect.label), onScreen, 2, 120, 0.3f);
    MiniGameEffects::playSound(effect.sound);
    removeFromParent();
}

std::string BirdFlyElement::getDescription() const {
    return "BirdFlyElement";
}
