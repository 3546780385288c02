#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/Array.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/games/JumpGameLayer.h"
#include "minigames/games/Jumper.h"
#include "minigames/games/LadderProp.h"
#include "minigames/games/MiniGameFindDiffScene.h"
#include "minigames/games/MiniGameJumpLadderScene.h"
#include "minigames/games/MiniGameJumpScene.h"
#include "minigames/games/Picture.h"
#include "support/ScriptedDraws.h"
#include "support/TestHost.h"

// A scripted player of jump the ladder, jump and find the odd picture: it reads the game's
// nodes, taps what a player would tap and, for jump, queues the patterns the way a known
// layout needs them. Each play ends once the game over shows. Header-only.
namespace roadtest {

class ThreeGamesPlayer {
public:
    using Tap = std::function<void(const engine::Vec2&)>;

    ThreeGamesPlayer(testsupport::TestHost& host, Tap tap) : host_(host), tap_(std::move(tap)) {}

    // Climbs to `goal` never landing on a bomb (reading the clouds ahead), then jumps onto
    // the next bomb; with goal 0, one-steps until the first bomb, cloud 5.
    void playLadder(int goal) {
        MiniGameJumpLadderScene* game = waitForPlay<MiniGameJumpLadderScene>();
        ASSERT_NE(game, nullptr);
        while (game->getGameState() == 0) {
            const bool climbing = game->getScore() < goal;
            const bool bombNext = isBomb(game, 1);
            const bool bombAfter = isBomb(game, 2);
            int steps = 1;
            if (climbing)
                steps = bombNext || !bombAfter ? 2 : 1;
            else if (goal > 0)
                steps = !bombNext && bombAfter ? 2 : 1;
            tap_(centreOf(steps == 1 ? game->getOneGridItem() : game->getTwoGridItem()));
            ASSERT_TRUE(host_.stepUntil([game] { return game->getOneGridItem()->isEnabled(); }, 30));
            if (game->getIsBombHit())
                break;
        }
        waitForGameOver();
    }

    // Taps the odd picture `finds` times, then waits for the clock.
    void playFindDiff(int finds) {
        MiniGameFindDiffScene* game = waitForPlay<MiniGameFindDiffScene>();
        ASSERT_NE(game, nullptr);
        for (int find = 0; find < finds; ++find) {
            auto* odd = static_cast<Picture*>(game->getPictures()->getObjectAtIndex(game->getOddIndex()));
            tap_(odd->getImage()->getPosition());
            ASSERT_TRUE(host_.stepUntil([game] { return !game->isRebuildPending(); }, 50));
        }
        waitForGameOver(3000);
    }

    // Before the start: the build's patterns (see playJump).
    static void queueJumpBuild(bool dense) {
        queuePattern(dense ? kDenseBelow : kSparse, 480);
        // Pattern 3 fills less than a screen.
        if (!dense)
            queuePattern(kSparse, 840);
    }
    // With `dense`: pattern 1 below the middle band, pattern 1 again through the middle band and
    // the diamond of pattern 6 above it, steered under their columns, until `goal`; then a lone
    // prop the jumper misses. Otherwise pattern 3, which the jumper flies through untouched.
    void playJump(bool dense, int goal) {
        ASSERT_TRUE(host_.stepUntil([this] { return host_.findFirst<MiniGameJumpScene>() != nullptr; }, 40));
        MiniGameJumpScene* scene = host_.findFirst<MiniGameJumpScene>();
        JumpGameLayer* field = scene->getGameLayer();
        Jumper* jumper = field->getJumper();
        const auto queueAhead = [&] {
            if (kHeight <= field->getNextRowY() - jumper->getPositionY())
                return;
            const bool climbing = dense && scene->getScore() < goal;
            queuePattern(climbing ? kDenseBelow : (dense ? kLone : kSparse), field->getNextRowY());
        };
        if (dense) {
            host_.input().accelerate(-0.19, 0, 0);
            for (int frame = 0; frame < 60 && jumper->getPositionX() > 226; ++frame) {
                queueAhead();
                host_.step();
            }
            host_.input().accelerate(0, 0, 0);
        }
        queueAhead();
        tap_(engine::Vec2(320, 480));
        for (int frame = 0; frame < 20000 && gameOvers() == 0; ++frame) {
            queueAhead();
            host_.step();
        }
        waitForGameOver();
    }

    std::size_t gameOvers() const { return host_.findAll<MiniGameGameOver>().size(); }

private:
    static constexpr float kHeight = 960;
    enum Layout { kDenseBelow, kSparse, kLone };

    // The draws of the pattern chosen at `nextRowY`, laid out at offset 0. In the middle band
    // the draw 5 stands for the band below's pattern, in the top band 11 for the middle's.
    static void queuePattern(Layout layout, float nextRowY) {
        const int low = layout == kSparse ? 3 : 1;
        std::vector<int> choice{low};
        if (nextRowY >= 8640)
            choice = {6, layout == kLone ? 12 : 11};
        else if (nextRowY >= 3840)
            choice = {low, 5};
        const int m = nextRowY >= 8640 ? (layout == kLone ? 12 : 6) : low;
        const int props = m == 1 ? 80 : (m == 3 ? 5 : (m == 6 ? 25 : 1));
        for (int draw : choice)
            testsupport::queueRandomInt(draw);
        testsupport::queueRandomInt(0);
        for (int prop = 0; prop < props; ++prop)
            testsupport::queueRandomInt(1);
        testsupport::queueRandomInt(0);
    }
    static bool isBomb(MiniGameJumpLadderScene* game, int ahead) {
        engine::Array* clouds = game->getPropArray();
        const ssize_t index = game->getCurrentIndex() + ahead;
        if (index >= clouds->count())
            return false;
        return static_cast<LadderProp*>(clouds->getObjectAtIndex(index))->getPropType() == LadderProp::kBomb;
    }
    template <class Game>
    Game* waitForPlay() {
        Game* game = nullptr;
        host_.stepUntil(
            [&] {
                game = host_.findFirst<Game>();
                return game && game->getGameState() == 0;
            },
            400);
        return game;
    }
    void waitForGameOver(int frames = 400) {
        ASSERT_TRUE(host_.stepUntil([this] { return gameOvers() > 0; }, frames));
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->getNodeToWorldTransform().apply(engine::Vec2(size.width / 2, size.height / 2));
    }

    testsupport::TestHost& host_;
    Tap tap_;
};

}  // namespace roadtest
