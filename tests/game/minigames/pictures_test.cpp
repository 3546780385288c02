/*
 * Puts the framework's screens on show and checks through the log which pictures failed to load.
 * One fixture runs with the full assets and expects no failures; the other launches without four
 * named pictures and expects reports, while the hub stays playable. Screens have to be built
 * before the log is read, since a picture is reported when a screen asks for it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/scene/ParticleSystem.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameBoxScene.h"
#include "minigames/framework/MiniGameLevel.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameSharedService.h"

using minigametest::centreOf;
using minigametest::common;
using minigametest::HubView;

// Every picture of the framework's screens loads; a picture that cannot be loaded is named once
// and left out, and the screen still works.
namespace {

class FrameworkPictures : public minigametest::MiniGameTest {};

TEST_F(FrameworkPictures, EveryScreenFindsAllItsPicturesAndTheSparkle) {
    HubView hub = openHub();
    hub.cell(4)->activate();
    host.step();
    isMiniGamePractice = false;
    // With practice off the pre-game screen takes its salon layout, whose text picture depends on
    // the purpose, so each value needs a screen of its own.
    for (UnlockStateOnPlayMiniGames purpose : {kUnlockOnPlayStage, kUnlockOnPlayTool, kUnlockOnPlayCloth}) {
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(purpose);
        pushInInput([] { return MiniGameReminder::scene(4); });
    }
    MiniGamePropInfo* prize = MiniGamePropInfo::create();
    prize->setPicName(common("jinbi1.png"));
    // Stored before the box scene below is built and opened, because the box takes its prize from
    // the shared service.
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    for (int gameId = 1; gameId <= 9; ++gameId) {
        globle_GameId = gameId;
        // Added as children of the running scene, not pushed, so the level pop-up and both
        // pre-game layouts of nine ids, 27 nodes in all, gather on one stage.
        host.runningScene()->addChild(MiniGameLevel::scene(), 10);
        for (bool practice : {true, false}) {
            isMiniGamePractice = practice;
            host.runningScene()->addChild(MiniGameReminder::scene(gameId), 10);
        }
    }
    host.runningScene()->addChild(MiniGameBoxScene::scene(1), 10);
    host.step(20);
    host.input().tap(centreOf(host.findByPicture(common("xz1.png")).at(0)->getParent()));
    // The outcome appears 59 frames after a box is chosen, so 70 steps are enough for its pictures
    // to be asked for.
    host.step(70);
    for (const char* background : {"bg.png", "tsbg.png", "gamebg.png"})
        EXPECT_NE(MiniGameBgLayer::layerWithFile(common(background).c_str()), nullptr);
    EXPECT_TRUE(shows(common("congrat.png")));
    EXPECT_NE(engine::ParticleSystem::create("gold.plist"), nullptr);
    // Compared with an empty vector so that a failure prints the names of the missing pictures.
    EXPECT_EQ(roadtest::failedPictures(), std::vector<std::string>{});
}

class MissingFrameworkPicture : public minigametest::MiniGameTest {
protected:
    void beforeLaunch() override {
        // Taken away before the launch, so the hub is built without them from the start.
        useAssetsWithout({common("game3.png"), common("hua2.png"), common("name3.png"), common("bg.png")});
    }
};

TEST_F(MissingFrameworkPicture, IsNamedOnceAndLeftOutAndTheHubStillPlays) {
    testsupport::TestMiniGame::installUnder(3);
    HubView hub = openHub();
    for (const char* name : {"game3.png", "hua2.png"})
        EXPECT_EQ(host.logs().countLines("MiniGameUtil: the picture \"" + common(name) +
                                         "\" cannot be made; left out"),
                  1u)
            << name;
    EXPECT_TRUE(host.logs().hasLine("MiniGameBgLayer: no background picture; the layer stays empty"));
    // A missing picture costs its cell one child, not the cell: all nine still stand.
    EXPECT_EQ(hub.cells().size(), 9u);
    EXPECT_EQ(hub.cell(3)->getChildrenCount(), 2u) << "its two cell pictures, no game picture";

    tapCell(hub, 3);
    ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);
    // This picture belongs to the pre-game screen, so it is checked after the tap has opened that
    // screen.
    EXPECT_TRUE(host.logs().hasLineContaining(common("name3.png")));
    tap(startButton());
    host.step(30);
    EXPECT_NE(host.findFirst<testsupport::TestMiniGame>(), nullptr);
}

}  // namespace
