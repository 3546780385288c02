#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "minigames/games/Ball.h"
#include "minigames/games/Bird.h"
#include "minigames/games/BirdFlyGameLayer.h"
#include "minigames/games/FishTag.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/MiniGameCardItem.h"
#include "minigames/games/MiniGameCardMemoryLayer.h"
#include "minigames/games/MiniGameFishingScene.h"
#include "minigames/games/Plate.h"
#include "minigames/games/ShellTag.h"
#include "support/ScriptedDraws.h"
#include "support/TestHost.h"

// Scripted players of the four games: they read what the screen shows and play by injected
// touches, scripting draws only where chance would decide a win. Each plays until its game's
// game over shows (or a frame limit) and answers whether it did. Header-only.
namespace e2eplay {

constexpr int kFrameLimit = 40000;

template <class T>
T* running(testsupport::TestHost& host) {
    return host.findFirst<T>();
}

// Bird fly: a win keeps the bird at about 490 and scripts every group as two hearts on its way
// until the score passes `target`, then lets the bird land; a loss never holds, so the bird
// lands at once.
inline bool playBirdFly(testsupport::TestHost& host, bool win, int target) {
    auto* scene = running<MiniGameBirdFlyScene>(host);
    if (!scene)
        return false;
    host.input().tap({320, 480});
    host.step();
    BirdFlyGameLayer* world = scene->getGameLayer();
    Bird* bird = world->getBird();
    bool holding = false;
    for (int frame = 0; frame < kFrameLimit && scene->getGameState() < 2; ++frame) {
        if (win && scene->getScore() > target) {
            if (holding)
                host.input().touchEnded({320, 480});
            holding = false;
        } else if (win) {
            if (scene->isFlying() && bird->getPositionX() > world->getNextSpawnX()) {
                if (bird->getPositionX() > world->getBonusBandX())
                    testsupport::queueRandomInt(1);
                for (int value : {2, 30, 490, 30, 490, 150})
                    testsupport::queueRandomInt(value);
            }
            const float y = bird->getPositionY();
            if (!holding && y < 480) {
                host.input().touchBegan({320, 480});
                holding = true;
            } else if (holding && y > 490) {
                host.input().touchEnded({320, 480});
                holding = false;
            }
        }
        host.step();
    }
    return scene->getGameState() == 2;
}

// Break-out: a win scripts no drops and keeps the paddle under the falling ball until
// `bricks` are broken, then lets it go; a loss keeps the paddle away from the ball.
inline bool playBreakOut(testsupport::TestHost& host, bool win, int bricks) {
    auto* game = running<MiniGameBreakOutScene>(host);
    if (!game)
        return false;
    Plate* paddle = game->getPaddle();
    engine::Vec2 finger(320, 100);
    host.input().touchBegan(finger);
    host.step();
    for (int frame = 0; frame < kFrameLimit && game->getGameState() == 0; ++frame) {
        if (win && host.random().scriptedValuesLeft() < 10)
            for (int i = 0; i < 50; ++i)
                testsupport::queueRandomInt(0);
        Ball* ball = game->ballAt(0);
        const bool chase = win && game->getScore() < bricks;
        const float goal = chase ? ball->getPositionX() : (ball->getPositionX() > 320 ? 92.0f : 548.0f);
        finger.x += goal - paddle->getPositionX();
        host.input().touchMoved(finger);
        host.step();
    }
    host.input().touchEnded(finger);
    host.step();
    host.random().clear();
    return game->getGameState() == 2;
}

// Card memory: `mismatches` wrong pairs first, then every pair found at once.
inline bool playCardMemory(testsupport::TestHost& host, int mismatches) {
    auto* game = running<MiniGameCardMemoryLayer>(host);
    if (!game || !host.stepUntil([&] { return game->getGameState() == 0; }, 300))
        return false;
    auto tapCard = [&](MiniGameCardItem* card) {
        host.input().tap(card->getPosition());
        host.step();
    };
    std::map<int, std::vector<MiniGameCardItem*>> pairs;
    for (int index = 0; index < MiniGameCardMemoryLayer::kCards; ++index)
        pairs[game->cardAt(index)->getCardPicType()].push_back(game->cardAt(index));
    MiniGameCardItem* first = game->cardAt(0);
    MiniGameCardItem* other = pairs.rbegin()->second.front() == first ? pairs.begin()->second.front()
                                                                      : pairs.rbegin()->second.front();
    for (int i = 0; i < mismatches; ++i) {
        tapCard(first);
        tapCard(other);
        host.step(102);
    }
    for (const auto& [picture, cards] : pairs) {
        if (game->getGameState() != 0)
            break;
        tapCard(cards[0]);
        tapCard(cards[1]);
        host.step(66);
    }
    return host.stepUntil([&] { return game->getGameState() != 0; }, 200);
}

// The line's angle (degrees, clockwise) from the pivot to `point`.
inline float angleTo(const engine::Vec2& pivot, const engine::Vec2& point) {
    return static_cast<float>(std::atan2(pivot.x - point.x, pivot.y - point.y) * 180.0 / M_PI);
}

inline engine::Vec2 centreOf(const engine::Rect& box) {
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Fishing: a win casts whenever the swinging line points at where a fish (or an open shell)
// will be when the hook gets there; a loss never casts.
inline bool playFishing(testsupport::TestHost& host, bool win) {
    auto* game = running<MiniGameFishingScene>(host);
    if (!game || !host.stepUntil([&] { return game->getGameState() == 0; }, 300))
        return false;
    const engine::Vec2 pivot = game->getLinePivot();
    const float lineHeight = game->getLineSize().height;
    for (int frame = 0; frame < kFrameLimit && game->getGameState() == 0; ++frame) {
        const int hookState = game->getHookState();
        bool cast = false;
        if (win &&
            (hookState == MiniGameFishingScene::kSwingUp || hookState == MiniGameFishingScene::kSwingDown)) {
            const float reach = lineHeight * game->getLineLength();
            for (FishTag* fish : host.findAll<FishTag>()) {
                if (fish->getState() != FishTag::kSwimming)
                    continue;
                const engine::Vec2 at = centreOf(fish->getBoundingBox());
                const float travel = std::max(0.0f, (at - pivot).length() - reach) / lineHeight;
                const engine::Vec2 ahead(at.x + fish->getSpeed() * (travel + 1), at.y);
                cast = cast || std::fabs(angleTo(pivot, ahead) - game->getSwingAngle()) < 1.0f;
            }
            for (ShellTag* shell : host.findAll<ShellTag>()) {
                const bool open = shell->getState() == ShellTag::kLying &&
                                  shell->getFrameCount() >= ShellTag::kOpensAt + 20 &&
                                  shell->getFrameCount() < shell->getLifeFrames() - 60;
                cast =
                    cast ||
                    (open && std::fabs(angleTo(pivot, shell->getPosition()) - game->getSwingAngle()) < 1.0f);
            }
        }
        if (cast)
            host.input().tap({320, 300});
        host.step();
    }
    // Catches still flying land and score.
    host.step(150);
    return game->getGameState() == 1;
}

}  // namespace e2eplay
