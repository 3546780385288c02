#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/minigames/GameSceneTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameResultPopUp.h"
#include "support/NodeFinder.h"
#include "support/ScriptedDraws.h"

// Helpers of the tests of the real games, started through the registry as the pre-game
// screen starts them; header-only.
namespace minigametest {

class RealGameTest : public GameSceneTest {
protected:
    // Game `id` pushed in the next frame's input phase, as the pre-game screen's start does;
    // returns that frame, at whose switch point the game enters.
    uint64_t startRealGame(int id, bool practice = true, int goal = 70) {
        globle_GameId = id;
        isMiniGamePractice = practice;
        targetScore = goal;
        return pushInInput([id] { return MiniGameRegistry::createScene(id); });
    }
    bool gameOverShows() const { return host.findFirst<MiniGameGameOver>() != nullptr; }
    MiniGameResultPopUp* result() const { return host.findFirst<MiniGameResultPopUp>(); }
    // The game over's OK once its button works; returns the frame of the press.
    uint64_t confirmGameOver() {
        host.step(40);
        return pressOk();
    }
    template <class T>
    std::vector<T*> all() const {
        return host.findAll<T>();
    }
    std::size_t picturesShown(const std::string& picture) const { return host.findByPicture(picture).size(); }
    // The draws since the log was last cleared.
    std::vector<uint32_t> draws() const { return host.random().drawLog(); }
    void forgetDraws() { host.random().clear(); }
};

}  // namespace minigametest
