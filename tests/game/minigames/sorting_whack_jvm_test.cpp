#include <gtest/gtest.h>

#include "engine/events/EventListenerKeyboard.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/games/MiniGameSortingScene.h"
#include "minigames/games/MiniGameWhackBooLayer.h"

// The Java side around sorting and whack-a-boo: the banner calls of their scenes and the back key.
namespace {

class SortingWhackJvm : public roadtest::RoadJvmTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { launch(); }
    void start(int id) {
        globle_GameId = id;
        isMiniGamePractice = true;
        targetScore = 40;
        host.director()->queueInputEvent(
            [this, id] { host.director()->pushScene(MiniGameRegistry::createScene(id)); });
        host.step();
    }
};

TEST_P(SortingWhackJvm, TheBarAndCountDownShowTheBannerWhackBooAlsoItsLayerAndBackOpensTheExitDialog) {
    jvm.clearRecordedCalls();
    start(GetParam());
    // The top bar and the count-down show it; whack-a-boo's layer shows it once more.
    EXPECT_EQ(javaCallCount("showAD(true)"), GetParam() == 9 ? 3u : 2u);
    host.step(300);
    for (int press = 1; press <= 2; ++press) {
        host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
        host.step();
        EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), static_cast<std::size_t>(press));
    }
    EXPECT_TRUE(GetParam() == 9 ? find<MiniGameWhackBooLayer>() != nullptr
                                : find<MiniGameSortingScene>() != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Games, SortingWhackJvm, ::testing::Values(8, 9));

}  // namespace
