#include "minigames/games/ShellTag.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameCatchFlight.h"
#include "minigames/games/MiniGameEffects.h"
#include "minigames/games/MiniGameFishingScene.h"

namespace {
constexpr int kPoints = 10;
constexpr int kFadeFrames = 90;
}  // namespace

void ShellTag::setUp(int life) {
    lifeFrames = life;
    shellSize = getContentSize();
}

void ShellTag::update(float) {
    auto* game = dynamic_cast<MiniGameFishingScene*>(getParent());
    if (!game)
        return;
    switch (state) {
        case kLying:
            lie(game);
            break;
        case kHooked:
            hang(game);
            break;
        case kFlying:
            land(game);
            break;
        default:
            fade(game);
            break;
    }
}

void ShellTag::lie(MiniGameFishingScene* game) {
    ++frameCount;
    if (frameCount >= lifeFrames) {
        stopAllActions();
        runAction(engine::FadeOut::create(1.5f));
        state = kFading;
        frameCount = 0;
        return;
    }
    if (frameCount == kOpensAt) {
        stopAllActions();
        std::vector<std::string> frames;
        for (int picture : {1, 2, 3, 2, 1})
            frames.push_back(MiniGameUtil::getFishingPath("beike" + std::to_string(picture) + ".png"));
        runAction(engine::RepeatForever::create(MiniGameEffects::animate(frames, 0.5f)));
        setOpacity(255);
    }
    if (game->hookFree() && game->touchesHook(this) && game->getGameState() == 0 && frameCount >= kOpensAt) {
        state = kHooked;
        game->hook(1.0f);
    }
}

void ShellTag::hang(MiniGameFishingScene* game) {
    if (game->getHookState() == MiniGameFishingScene::kReeling) {
        if (game->getHook())
            setPosition(game->getHook()->getPosition());
        return;
    }
    state = kFlying;
    MiniGameCatchFlight::run(this, game, 0.2f);
}

void ShellTag::land(MiniGameFishingScene* game) {
    if (!MiniGameCatchFlight::landed(this, game))
        return;
    removeFromParent();
    game->shellGone();
    MiniGameCatchFlight::score(game, kPoints);
}

void ShellTag::fade(MiniGameFishingScene* game) {
    if (++frameCount != kFadeFrames)
        return;
    stopAllActions();
    removeFromParent();
    game->shellGone();
}

std::string ShellTag::getDescription() const {
    return "ShellTag";
}
