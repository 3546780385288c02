#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/minigames/GameSceneTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameResultPopUp.h"
#include "support/ScriptedDraws.h"

// Helpers of the tests of the real games, started through the registry as the pre-game screen
// starts them; header-only.
namespace minigametest {

// Frames the count-down shows before play frame 1.
constexpr uint64_t kCountDownFrames = 240;

class PlayedGameTest : public GameSceneTest {
protected:
    // Game `id` pushed in the next frame's input phase; returns that frame (the game's build
    // draws happen in it, so queue them first).
    uint64_t launchGame(int id, bool practice = true, int goal = 10) {
        globle_GameId = id;
        isMiniGamePractice = practice;
        targetScore = goal;
        entered = pushInInput([id] { return MiniGameRegistry::createScene(id); });
        return entered;
    }
    // The frame that runs play frame n of a count-down game (1 is the goStart frame).
    uint64_t playFrame(int n) const { return entered + kCountDownFrames + static_cast<uint64_t>(n); }
    std::size_t gameOvers() const { return host.findAll<MiniGameGameOver>().size(); }
    MiniGameResultPopUp* result() const { return host.findFirst<MiniGameResultPopUp>(); }
    // The game over's OK, then the pop-up's frames until it is built.
    MiniGameResultPopUp* okToResult() {
        pressOk();
        host.step();
        return result();
    }
    static uint64_t drawsSoFar() { return testsupport::gameRandom().drawCount(); }

    uint64_t entered = 0;
};

}  // namespace minigametest
