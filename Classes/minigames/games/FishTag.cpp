/*
 * Drives a fish through swimming, hooked and flying, one state per frame update, with the fishing
 * scene as its parent. The scene's hook state decides when a bite is possible and when a hooked
 * fish lets go for its flight. Leaving the sea or landing asks the scene for a replacement before
 * the fish removes itself.
 */
#include "minigames/games/FishTag.h"

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameCatchFlight.h"
#include "minigames/games/MiniGameEffects.h"
#include "minigames/games/MiniGameFishingScene.h"

namespace {
constexpr int kBonusFrames = 300;
constexpr int kBigFishFrom = 6;
}  // namespace

void FishTag::setUp(int type, float swimSpeed, const engine::Size& size) {
    fishType = type;
    speed = swimSpeed;
    fishSize = size;
}

void FishTag::becomeBonus(int kind) {
    const std::string prefix = "y" + std::to_string(kind) + "_";
    setTexture(MiniGameUtil::getFishingPath(prefix + "1.png"));
    isBonus = true;
    // Keeps the sign of the old speed, so setUp() has to come first; a speed of 0 counts as
    // positive.
    speed = (speed < 0 ? -1.0f : 1.0f) * dynamicValue(2.1f);
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i)
        frames.push_back(MiniGameUtil::getFishingPath(prefix + std::to_string(i) + ".png"));
    runAction(engine::RepeatForever::create(MiniGameEffects::animate(frames, 0.1f)));
}

void FishTag::update(float) {
    auto* game = dynamic_cast<MiniGameFishingScene*>(getParent());
    if (!game)
        return;
    switch (state) {
        case kSwimming:
            swim(game);
            break;
        case kHooked:
            hang(game);
            break;
        default:
            land(game);
            break;
    }
}

void FishTag::swim(MiniGameFishingScene* game) {
    // Speed is a distance per frame; the elapsed time is not used.
    setPositionX(getPositionX() + speed);
    const float x = getPositionX();
    // The margin is two fish widths: with a fish 100 wide and a screen 640 wide, it leaves below
    // -200 or above 840.
    if (x < -2 * fishSize.width || x > kMiniGameSizeDevice.width + 2 * fishSize.width) {
        game->addOneFishToScene();
        removeFromParent();
        return;
    }
    if (!game->hookFree() || !game->touchesHook(this))
        return;
    state = kHooked;
    game->hook(fishType >= kBigFishFrom ? 0.5f : 1.0f);
    // Drops any horizontal mirroring so that the rotation alone sets how the fish hangs.
    setScaleX(1);
    setRotation(game->getSwingAngle() + 90);
    if (!isBonus)
        return;
    game->addSeconds(kBonusFrames);
    // Ends the endless picture loop started by becomeBonus().
    stopAllActions();
    MiniGameEffects::flyUpAndFade(game, MiniGameUtil::getFishingPath("j5s.png"), getPosition(), 10, 60, 0.5f);
}

// Follows the hook, one hook height below it, for as long as the hook reels. The first frame in
// another hook state straightens the fish and starts its flight, which land() then watches.
void FishTag::hang(MiniGameFishingScene* game) {
    if (game->getHookState() == MiniGameFishingScene::kReeling) {
        const engine::Vec2& hook = game->getHook() ? game->getHook()->getPosition() : getPosition();
        setPosition(hook.x, hook.y - game->getHookSize().height);
        return;
    }
    setRotation(0);
    state = kFlying;
    MiniGameCatchFlight::run(this, game, 0.1f);
}

int FishTag::points() const {
    return fishType >= kBigFishFrom ? 5 : 2;
}

void FishTag::land(MiniGameFishingScene* game) {
    if (!MiniGameCatchFlight::landed(this, game))
        return;
    game->addOneFishToScene();
    removeFromParent();
    MiniGameCatchFlight::score(game, points());
}

std::string FishTag::getDescription() const {
    return "FishTag";
}
