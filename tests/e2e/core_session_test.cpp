/*
 * Runs one long test on a single app, host and scripted transport, so every step starts from the
 * scene stack, store and request list that the step before left. The same body runs twice: the
 * first pass ends by relaunching under the name "next day", and the relaunched pass sees that
 * name, checks the saved progress and returns. The counts of scenes, resumes and requests are
 * totals for the session, so a step added or moved in between changes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/base/Array.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "sceneframework/TQBgLayer.h"
#include "sceneframework/TQIAPScene.h"
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQUtilities.h"
#include "support/NodeFinder.h"
#include "support/ScriptedHttpTransport.h"

using engine::AudioCallKind;
using testsupport::NodeFinder;
using testsupport::TestHost;

// One session on a tall phone: start-up, a salon scene with its gift and a dialog, a side trip
// to the hub, a minute away, a shared picture, and progress that is there after a relaunch.
namespace {

// A treatment-like salon scene: background, base layer with the gift, a blocking dialog.
engine::Scene* salonScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(TQBgLayer::layerWithFile("ui_bg_1.jpg"));
    TQIAPScene* base = TQIAPScene::create();
    scene->addChild(base);
    base->addMiniGameButton(base)->getParent()->setPosition(100, 1100);
    return scene;
}

// Converts half the content size from the node's own space to the world: for a 100 by 60 node, the
// world position of its local (50, 30). The point is good only until the node or a parent moves.
engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

TEST(CoreSession, FromStartUpThroughASideTripAndAnAbsenceToARelaunch) {
    SalonApp app;
    TestHost host;
    auto transport = std::make_shared<testsupport::ScriptedHttpTransport>();
    // Set before the launch, so that the launch's own requests are in the count checked further
    // down.
    engine::HttpClient::getInstance()->setTransport(transport);
    GameSharedService* shared = GameSharedService::getGameInstance();
    // The relaunched pass has to return here, or it would play the session again and reach the
    // relaunch at the end.
    if (TestHost::relaunchStep() == "next day") {
        ASSERT_TRUE(coretest::launchSalon(host));
        EXPECT_TRUE(shared->getIsPassLevelFirst(1));
        EXPECT_FALSE(shared->getIsPassLevelSecond(1));
        return;
    }

    host.setFrameSize({1080, 2160});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.step(72);
    // The design width stays 640 and the height follows the screen: 1080 / 640 = 1.6875, and 2160
    // / 1.6875 = 1280.
    EXPECT_EQ(host.director()->getWinSize(), engine::Size(640, 1280));
    EXPECT_EQ(coretest::sounds().callsOf(AudioCallKind::PreloadEffect).size(), 11u);

    host.director()->replaceScene(salonScene());
    host.step(30);
    engine::Scene* salon = host.runningScene();
    engine::MenuItemImage* gift = NodeFinder::allOfType<engine::MenuItemImage>(salon).at(0);

    // A dialog's backdrop holds every touch until the dialog goes.
    TQUI::TQPopLayer* modal = TQUI::TQPopLayer::create();
    modal->setIsSelfDismiss(false);
    salon->addChild(modal, 10);
    host.input().tap(centreOf(gift));
    host.step();
    // The same tap opens the hub once the dialog is gone, so it was the dialog that held this one
    // back and not a wrong tap point.
    EXPECT_EQ(host.sceneStack().size(), 1u);
    modal->removeFromParent();

    host.input().tap(centreOf(gift));
    host.step();
    ASSERT_EQ(host.sceneStack().size(), 2u);
    ASSERT_FALSE(NodeFinder::allOfType<MiniGameMainPage>(host.runningScene()).empty());
    host.input().tap(centreOf(host.findByPicture("MiniGames/UICommon/guanbi1.png").at(0)));
    host.step(37);
    EXPECT_EQ(host.runningScene(), salon);

    host.enterBackground();
    host.step();
    host.advanceWallClock(60);
    host.enterForeground();
    // A return outside the 90 s window sends its check within these 25 frames, so an unchanged
    // request count means that none was due.
    host.step(25);
    EXPECT_EQ(host.store()->getIntegerForKey("UDK_RESUME_APP_NUM"), 2) << "the launch and the return asked";
    EXPECT_EQ(transport->requestedUrls().size(), 2u)
        << "the launch's version check and list; the return, a minute after them, sends nothing";

    engine::Array* shot = engine::Array::create();
    shot->addObject(salon);
    std::vector<std::string> savedPaths;
    // The callback fills savedPaths by reference; the size check after the next frame shows that
    // it ran exactly once.
    TQUtilities::saveScreenToFile("screen.png", shot,
                                  [&savedPaths](const std::string& path) { savedPaths.push_back(path); });
    host.step();
    ASSERT_EQ(savedPaths.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(savedPaths[0]));

    // The level is stored under the current people index, while the relaunched pass asks for index
    // 1, so the two have to agree.
    shared->setIsPassLevelFirst(true, shared->getPeopleIndex());
    EXPECT_EQ(host.relaunch("next day"), 0);
}

}  // namespace
