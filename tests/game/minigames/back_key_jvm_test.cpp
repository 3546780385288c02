#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameBoxScene.h"
#include "minigames/framework/MiniGameLevel.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"

// The back key on every mini-game screen asks for the Java side's exit dialog once per press and
// navigates nowhere; the menu key does nothing. The banner is hidden on the hub and the pre-game
// screen and shown by the level pop-up.
namespace {

struct Screen {
    const char* name;
    std::function<void(engine::Scene* over)> open;
    const char* bannerCall;
    std::size_t exitDialogsPerPress;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

void push(engine::Scene* scene) {
    engine::Director::getInstance()->pushScene(scene);
}

class MiniGameBackKey : public roadtest::RoadJvmTest, public testing::WithParamInterface<Screen> {};

TEST_P(MiniGameBackKey, AsksForTheExitDialogOncePerPressAndStays) {
    const Screen& screen = GetParam();
    launch();
    jvm.clearRecordedCalls();
    screen.open(host.runningScene());
    host.step(2);
    EXPECT_GE(javaCallCount(screen.bannerCall), 1u);
    engine::Scene* running = host.runningScene();
    const std::size_t depth = host.sceneStack().size();
    jvm.clearRecordedCalls();

    host.input().pressKey(engine::EventListenerKeyboard::KEY_MENU);
    host.step();
    EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), 0u);
    for (int press = 1; press <= 2; ++press) {
        host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
        host.step(2);
        EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), press * screen.exitDialogsPerPress);
    }
    EXPECT_EQ(host.runningScene(), running);
    EXPECT_EQ(host.sceneStack().size(), depth);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MiniGameBackKey,
    testing::Values(
        Screen{"Hub", [](engine::Scene*) { push(MiniGameMainPage::scene(4, true)); }, "showAD(false)", 1},
        Screen{"PreGame",
               [](engine::Scene*) {
                   globle_GameId = 3;
                   push(MiniGameReminder::scene(3));
               },
               "showAD(false)", 1},
        Screen{"LevelPopUp",
               [](engine::Scene* over) {
                   globle_GameId = 3;
                   over->addChild(MiniGameLevel::scene(), 10);
               },
               // The title under it asks too.
               "showAD(true)", 2},
        // The prize box answers no key itself: only the title under it asks.
        Screen{"PrizeBox", [](engine::Scene* over) { over->addChild(MiniGameBoxScene::scene(1), 10); },
               "showAD(false)", 1}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
