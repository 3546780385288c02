#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/games/MiniGameSortingScene.h"
#include "minigames/games/MiniGameWhackBooLayer.h"
#include "minigames/games/MiniGameWhackItem.h"
#include "minigames/games/SortActor.h"
#include "minigames/games/whackSelectState.h"
#include "support/ScriptedDraws.h"

// Helpers of the sorting and whack-a-boo tests; header-only.
namespace minigametest {

// The count-down's first step comes in the frame after the game entered; play frame 1 (the
// frame of goStart) is 240 frames after that step.
constexpr uint64_t kFramesToPlayFrameOne = 241;

inline void queueModulos(const std::vector<int>& values) {
    for (int value : values)
        testsupport::queueRandomModulo(value);
}

// The swipe that sorts the front picture: boxes 1 and 2 stand on the right.
inline float sortingSwipeFor(const MiniGameSortingScene* game) {
    const int front = game->actorAt(0)->getNameId();
    const bool right = front == game->getBoxNameId(1) || front == game->getBoxNameId(2);
    return right ? 100.0f : -100.0f;
}

// One of the two games started from the registry as the pre-game screen starts it.
class SortingWhackTest : public GameSceneTest {
protected:
    // Pushes game `id` in the next frame's input phase and returns that frame.
    uint64_t startRealGame(int id, bool practice = true, int goal = 70) {
        globle_GameId = id;
        isMiniGamePractice = practice;
        targetScore = goal;
        entered = pushInInput([id] { return MiniGameRegistry::createScene(id); });
        return entered;
    }
    // Play frame n (1 is the goStart frame) of the game started last.
    uint64_t playFrame(uint64_t n) const { return entered + kFramesToPlayFrameOne - 1 + n; }
    // Steps until play frame n has run.
    void runThroughPlayFrame(uint64_t n) {
        stepTo(playFrame(n));
        host.step();
    }

    MiniGameSortingScene* sorting() const { return host.findFirst<MiniGameSortingScene>(); }
    MiniGameWhackBooLayer* whack() const { return host.findFirst<MiniGameWhackBooLayer>(); }

    uint64_t entered = 0;
};

}  // namespace minigametest

namespace minigametest {

// A sorting game with the moves of its player: swipes of the front picture.
class SortingGameTest : public SortingWhackTest {
protected:
    static constexpr float kStackX = 320.0f;
    static constexpr float kFrontY = 192.0f;

    // Finger down in the next frame, moved by `dx` in the one after (returned: the frame the
    // swipe is judged in); the finger stays down.
    uint64_t swipeHeld(float dx, const engine::Vec2& from = {kStackX, kFrontY}) {
        host.input().touchBegan(from);
        host.step();
        host.input().touchMoved(from + engine::Vec2(dx, 0));
        host.step();
        swipeStart = from;
        return host.frame();
    }
    void lift(float dx) {
        host.input().touchEnded(swipeStart + engine::Vec2(dx, 0));
        host.step();
    }
    // A whole swipe, the finger lifted in the frame after the judgement.
    uint64_t swipe(float dx) {
        const uint64_t judged = swipeHeld(dx);
        lift(dx);
        return judged;
    }
    // The swipe a player who reads the boxes makes for the front picture.
    float rightDirectionForFront() const { return sortingSwipeFor(sorting()); }
    // Sorts the front picture and waits until the stack is free again.
    void sortFront() {
        const uint64_t judged = swipe(rightDirectionForFront());
        stepTo(judged + MiniGameSortingScene::kStepFrames + 1);
    }
    engine::Sprite* frontPicture() const { return sorting()->actorAt(0)->getPictureSprite(); }

    engine::Vec2 swipeStart;
};

}  // namespace minigametest

namespace minigametest {

// Scripted players that read the game's nodes, for whole games. Each plays from a running
// game until the game is over or it reached `points`, then lets the clock run out.
inline void playSortingTo(testsupport::TestHost& host, int points) {
    auto game = [&host] { return host.findFirst<MiniGameSortingScene>(); };
    const engine::Vec2 front(320, 192);
    while (game() && game()->getGameState() != 1) {
        if (game()->getGameState() != 0 || game()->getIsBusy() || game()->getScore() >= points) {
            host.step();
            continue;
        }
        const engine::Vec2 to = front + engine::Vec2(sortingSwipeFor(game()), 0);
        host.input().touchBegan(front);
        host.step();
        host.input().touchMoved(to);
        host.input().touchEnded(to);
        host.step();
    }
}

// Taps every item that is out except bombs.
inline void playWhackBooTo(testsupport::TestHost& host, int points) {
    auto game = [&host] { return host.findFirst<MiniGameWhackBooLayer>(); };
    while (game() && game()->getGameState() != 1) {
        MiniGameWhackBooLayer* layer = game();
        if (layer->getGameState() == 0 && MiniGameWhackBooLayer::score < points) {
            for (int i = 0; i < layer->getItemArray()->count(); ++i) {
                MiniGameWhackItem* item = layer->itemAt(i);
                if (item->getWhackState() == 0 && item->getCardPicType() != kWhackTypeBomb)
                    host.input().tap(centreOf(item), i);
            }
        }
        host.step();
    }
}

}  // namespace minigametest
