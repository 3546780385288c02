#include <gtest/gtest.h>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"

// The back key in jump the ladder, jump and find the odd picture asks for the Java side's exit
// dialog once per press, under the start gate and in play, and the game stays.
namespace {

class ThreeGamesBackKey : public roadtest::RoadJvmTest, public testing::WithParamInterface<int> {};

TEST_P(ThreeGamesBackKey, AsksForTheExitDialogOncePerPress) {
    const int id = GetParam();
    launch();
    globle_GameId = id;
    isMiniGamePractice = true;
    targetScore = 10;
    host.director()->queueInputEvent(
        [id] { engine::Director::getInstance()->pushScene(MiniGameRegistry::createScene(id)); });
    host.step(2);
    engine::Scene* game = host.runningScene();
    jvm.clearRecordedCalls();
    // Under the gate, then after the count-down.
    for (int frames : {0, 260}) {
        host.step(frames);
        const std::size_t before = javaCallCount("showExitConfirmDlg()");
        host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
        host.step(2);
        EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), before + 1) << frames;
    }
    EXPECT_EQ(host.runningScene(), game);
}

INSTANTIATE_TEST_SUITE_P(ThreeGames, ThreeGamesBackKey, testing::Values(1, 3, 6));

}  // namespace
