#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameContract.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "support/NodeFinder.h"
#include "support/TestMiniGame.h"

// Helpers of the tests of a running mini game (the test game on the contract); header-only.
namespace minigametest {

// The window box of the node's content.
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getStoredContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

// A test game over the treatment stand-in, its frames and its buttons.
class GameSceneTest : public MiniGameTest {
protected:
    void TearDown() override {
        MiniGameTest::TearDown();
        testsupport::TestMiniGame::resetSettings();
        MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(kUnlockOnPlayTool);
    }

    // Game `id` of `row` chosen as a hub cell or a lock tip would, pushed in the next frame's
    // input phase; returns that frame, at whose switch point the game enters.
    uint64_t startGame(int id, const MiniGameRow& row, bool practice = true, int goal = 70) {
        chooseGame(id, row, practice, goal);
        return pushInInput([id] { return MiniGameRegistry::createScene(id); });
    }
    static void chooseGame(int id, const MiniGameRow& row, bool practice, int goal) {
        testsupport::TestMiniGame::installUnder(id, row);
        globle_GameId = id;
        isMiniGamePractice = practice;
        targetScore = goal;
    }
    static MiniGameRow withGate(MiniGameRow row, MiniGameStartGate gate) {
        row.gate = gate;
        return row;
    }

    testsupport::TestMiniGame* game() const { return host.findFirst<testsupport::TestMiniGame>(); }
    MiniGameCommomBgLayer* bar() const { return host.findFirst<MiniGameCommomBgLayer>(); }
    std::string barSeconds() const { return digitsOf(bar()->getTimerLabel()); }
    std::string barScore() const { return digitsOf(bar()->getScoreLabel()); }

    // Steps to frame `frame` (not yet run); the next step runs it.
    void stepTo(uint64_t frame) {
        ASSERT_GE(frame, host.frame() + 1);
        host.step(static_cast<int>(frame - 1 - host.frame()));
    }
    // A tap on the button showing `picture`, where it stands then, released in frame `frame`'s
    // input phase; that frame is run.
    void tapButtonInFrame(uint64_t frame, const std::string& picture) {
        stepTo(frame);
        tap(buttonCentre(picture));
    }

    // The image button whose normal picture is the shared folder's `picture`; null without one.
    engine::MenuItemImage* button(const std::string& picture) const {
        for (engine::Sprite* sprite : host.findByPicture(common(picture))) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(sprite->getParent());
            if (item && item->getNormalImage() == sprite)
                return item;
        }
        return nullptr;
    }
    engine::Vec2 buttonCentre(const std::string& picture) const {
        engine::MenuItemImage* item = button(picture);
        EXPECT_NE(item, nullptr) << picture;
        return item ? centreOf(item) : engine::Vec2(-1, -1);
    }
    // Ends the game in the next frame's update pass (its own end) and returns that frame.
    uint64_t endGameNextFrame() {
        testsupport::TestMiniGame* running = game();
        host.director()->queueInputEvent([running] { running->finish(); });
        host.step();
        return host.frame();
    }
    // The game over's OK pressed in the next frame; returns that frame (the result's frame o).
    uint64_t pressOk() {
        tap(buttonCentre("ok1.png"));
        return host.frame();
    }
    // A game of `row` played to `points` and ended; the result pop-up is up. Returns frame o.
    uint64_t playToResult(int id, const MiniGameRow& row, int points, bool practice = true, int goal = 70) {
        startGame(id, withGate(row, MiniGameStartGate::kNone), practice, goal);
        host.step();
        game()->setScore(points);
        endGameNextFrame();
        host.step(2);
        return pressOk();
    }
};

}  // namespace minigametest
