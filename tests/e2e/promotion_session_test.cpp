/*
 * Tests that two overlays shown together survive a scene change, that the dialog keeps touches
 * from the scene below, and that both go away completely. The one test runs twice: the first run
 * accepts the shortcut and ends by calling relaunch, and the second takes the early branch and
 * checks what was kept. returnAfter plays the absences from the app that bring the dialog up, and
 * both runs read the counter stored under ASKS.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "game/promotion/PromotionTestSupport.h"
#include "promotion/TQAddShortcutLayer.h"
#include "promotion/TQAddShortcutSprite.h"
#include "promotion/TQAutoWarnVideo.h"
#include "promotion/TQzoltaSprite.h"
#include "support/NodeFinder.h"

using promotiontest::SceneButton;
using testsupport::NodeFinder;
using testsupport::TestHost;

// A session with the promotion overlays: the offer bar and the shortcut dialog above changing
// scenes, the shortcut accepted, and a relaunch that never asks again.
namespace {

constexpr const char* ASKS = "UDK_RESUME_APP_NUM";

// A scene like the title's corner: the portal banner, the shortcut button and a scene button.
// The scene's button lives as long as the test, which outlives every scene.
engine::Scene* promotionScene(std::vector<std::unique_ptr<SceneButton>>& buttons) {
    engine::Scene* scene = engine::Scene::create();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    TQzoltaSprite* banner = TQzoltaSprite::create();
    banner->setPosition(window.width - banner->getContentSize().width / 2,
                        banner->getContentSize().height / 2);
    scene->addChild(banner);
    TQAddShortcutSprite* shortcut = TQAddShortcutSprite::create();
    shortcut->setPosition(window.width - 140, banner->getContentSize().height / 2);
    scene->addChild(shortcut);
    buttons.push_back(std::make_unique<SceneButton>(scene, engine::Vec2(100, 100)));
    return scene;
}

// Expects the scene to hold a shortcut sprite with a menu item in it: at(0) throws on an empty
// result, so a missing button ends the test instead of giving null.
engine::MenuItemImage* shortcutItem(engine::Node* scene) {
    return NodeFinder::allOfType<engine::MenuItemImage>(
               NodeFinder::allOfType<TQAddShortcutSprite>(scene).at(0))
        .at(0);
}

// The clock moves while the app is in the background, so the seconds count as time away. The step
// after each change lets the app handle it before the next one.
void returnAfter(TestHost& host, int64_t secondsAway) {
    host.enterBackground();
    host.step();
    host.advanceWallClock(secondsAway);
    host.enterForeground();
    host.step();
}

TEST(PromotionSession, OverlaysOutliveSceneChangesAndAnAcceptedShortcutStaysAcceptedAfterARelaunch) {
    SalonApp app;
    TestHost host;
    std::vector<std::unique_ptr<SceneButton>> buttons;
    // This branch is the second run of the same test. It must return before the code below, which
    // would otherwise accept the shortcut again and relaunch once more.
    if (TestHost::relaunchStep() == "relaunched") {
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        host.director()->replaceScene(promotionScene(buttons));
        host.step();
        // Ten absences of 60 seconds are both more and longer than the four of 46 that brought the
        // dialog up in the first run, so its absence here comes from the earlier acceptance.
        for (int i = 0; i < 10; ++i)
            returnAfter(host, 60);
        host.step();
        EXPECT_EQ(host.store()->getIntegerForKey(ASKS), 5);
        EXPECT_EQ(host.findFirst<TQAddShortcutLayer>(), nullptr);
        EXPECT_FALSE(shortcutItem(host.runningScene())->isVisible());
        return;
    }

    ASSERT_TRUE(coretest::launchSalon(host));
    host.step();
    host.director()->replaceScene(promotionScene(buttons));
    host.step();
    // The bar is shown before the dialog, so the later check that it is drawn last cannot pass
    // through the order of adding alone.
    TQAutoWarnVideo::getInstance()->showWarnVideo();
    host.step(30);
    engine::Sprite* bar = host.findByPicture("awv/bar.png").at(0);

    for (int i = 0; i < 4; ++i)
        returnAfter(host, 46);
    host.step(20);
    EXPECT_EQ(host.store()->getIntegerForKey(ASKS), 5);
    ASSERT_NE(host.findFirst<TQAddShortcutLayer>(), nullptr);
    EXPECT_TRUE(promotiontest::isDrawnLast(bar)) << "the bar stays above the dialog";

    // The next scene comes in under both overlays.
    engine::Scene* next = promotionScene(buttons);
    host.director()->replaceScene(next);
    host.step(60);
    ASSERT_EQ(host.runningScene(), next);
    ASSERT_NE(host.findFirst<TQAddShortcutLayer>(), nullptr);
    EXPECT_TRUE(promotiontest::isDrawnLast(bar));
    // This is the spot of the scene's own button. The tap must not reach it while the dialog is
    // up, and the same tap must work once the dialog is gone.
    host.input().tap(engine::Vec2(100, 100));
    host.step();
    EXPECT_EQ(buttons.back()->activations, 0);

    const engine::Size window = host.director()->getWinSize();
    host.input().tap(engine::Vec2(window.width / 2, window.height / 2 - 165));
    host.step(1 + 18);
    EXPECT_EQ(host.findFirst<TQAddShortcutLayer>(), nullptr);
    // In this run the accepted button has shrunk to scale 0, while after the relaunch it is
    // checked through isVisible.
    EXPECT_EQ(shortcutItem(next)->getScale(), 0.0f);
    host.input().tap(engine::Vec2(100, 100));
    host.step();
    EXPECT_EQ(buttons.back()->activations, 1) << "nothing blocks the scene any more";

    TQAutoWarnVideo::getInstance()->removeWarn();
    host.step(26);
    EXPECT_TRUE(host.findByPicture("awv/bar.png").empty());
    EXPECT_EQ(host.notificationNode()->getChildrenCount(), 0u);

    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

}  // namespace
