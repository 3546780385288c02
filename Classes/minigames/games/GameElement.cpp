/*
 * Moves and retires the props and clouds of the jump world, one element per update. Nothing
 * happens until the game layer reports a flying jumper. Props are removed for good, by a touch or
 * by falling far behind, while clouds are reused.
 */
#include "minigames/games/GameElement.h"

#include <cmath>

#include "core/SalonApp.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/JumpGameLayer.h"
#include "minigames/games/Jumper.h"
#include "minigames/games/MiniGameJumpScene.h"

namespace {

const char* const kKickSound = "WhackBoo_normal.mp3";
constexpr float kKickFrameTime = 0.05f;
constexpr float kPropKeptBelow = 0.8f;
constexpr float kCloudKeptBelow = 0.6f;

}  // namespace

GameElement* GameElement::create(const std::string& picturePath, bool cloud) {
    return engine::createAutoreleased<GameElement>(picturePath, cloud);
}

bool GameElement::init(const std::string& picturePath, bool cloud) {
    if (!engine::Sprite::init())
        return false;
    picture = MiniGameUtil::addPicture(this, picturePath, engine::Vec2(0, 0));
    isCloud = cloud ? 1 : 0;
    // A missing picture fails the init, so a created element has a picture and its size can be
    // read unchecked.
    return picture != nullptr;
}

JumpGameLayer* GameElement::gameLayer() const {
    return dynamic_cast<JumpGameLayer*>(getParent());
}

void GameElement::update(float) {
    if (isCloud)
        cloudUpdate();
    else
        propUpdate();
}

void GameElement::propUpdate() {
    JumpGameLayer* layer = gameLayer();
    if (!layer || !layer->isJumperFlying())
        return;
    Jumper* jumper = layer->getJumper();
    // On a screen 1000 high, with the jumper at 2000, a prop below 1200 is dropped.
    if (getPositionY() < jumper->getPositionY() - kPropKeptBelow * kMiniGameSizeDevice.height) {
        removeFromParent();
        return;
    }
    if (!touchesJumper())
        return;
    // Once removed, the prop has no parent and may be gone, so the lines below work through the
    // local jumper pointer alone.
    removeFromParent();
    // The kick only raises the speed; a jumper already faster than its jump speed keeps what it
    // has.
    if (jumper->getYSpeed() < jumper->getJumpSpeed())
        jumper->setYSpeed(jumper->getJumpSpeed());
    jumper->playPictures({"dh5.png", "dh4.png", "dh5.png"}, kKickFrameTime);
    engine::AudioEngine::getInstance()->playEffect(kKickSound);
}

// Compares distances between positions with half the summed sizes: pictures 40 and 60 wide overlap
// horizontally when less than 50 apart, and both axes must overlap. Relies on propUpdate() having
// checked the layer.
bool GameElement::touchesJumper() const {
    const Jumper* jumper = gameLayer()->getJumper();
    const engine::Size mine = picture->getContentSize();
    const engine::Size its = jumper->getPictureSize();
    return std::fabs(jumper->getPositionX() - getPositionX()) < (mine.width + its.width) / 2 &&
           std::fabs(jumper->getPositionY() - getPositionY()) < (mine.height + its.height) / 2;
}

void GameElement::cloudUpdate() {
    JumpGameLayer* layer = gameLayer();
    if (!layer || !layer->isJumperFlying())
        return;
    const Jumper* jumper = layer->getJumper();
    const engine::Size& size = kMiniGameSizeDevice;
    if (getPositionY() < jumper->getPositionY() - kCloudKeptBelow * size.height) {
        engine::RandomSource& random = engine::RandomSource::getInstance();
        const float x = random.uniform() * 0.4f * size.width + 0.3f * size.width;
        // Measured from the cloud's old height: on a screen 1000 high, one at 1390 goes to 2590 or
        // above.
        const float y = getPositionY() + 1.2f * size.height + random.uniform() * 0.5f * size.width;
        setPosition(engine::Vec2(x, y));
        return;
    }
    // Clouds move at half the jumper's vertical speed, down as well as up, once it has reached
    // half a screen.
    if (jumper->getPositionY() >= size.height / 2)
        setPositionY(getPositionY() + jumper->getYSpeed() * 0.5f);
}
