/*
 * Sends key events to scenes holding different numbers of salon layers and counts the exit-dialog
 * requests recorded on the Java side. Layers do not consume the key, so the count equals the
 * number of salon layers in the running scene; scenes covered by another one add nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "game/core/CoreTestSupport.h"
#include "sceneframework/TQIAPScene.h"
#include "support/JvmHost.h"

using testsupport::JvmHost;
using testsupport::TestHost;

// The back key on a salon scene asks the Java side for its exit-confirmation dialog.
namespace {

constexpr int kBack = 6;

class BackKey : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        // Launching makes Java calls of its own. They are dropped here because the first test
        // expects one recorded call in total.
        jvm.clearRecordedCalls();
    }

    std::size_t exitDialogs() const {
        std::size_t count = 0;
        for (const auto& call : jvm.recordedCalls())
            count += call.name == "showExitConfirmDlg" ? 1 : 0;
        return count;
    }
    engine::Scene* sceneWithSalonLayers(int layers) {
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < layers; ++i)
            scene->addChild(TQIAPScene::create());
        return scene;
    }

    // Members are built in the order written, so the JVM is running before the app and the host
    // are made.
    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
};

TEST_F(BackKey, OnePressOpensTheExitDialogOnceAndTheSceneStays) {
    engine::Scene* title = host.runningScene();
    host.input().pressKey(kBack);
    host.step(5);
    EXPECT_EQ(exitDialogs(), 1u);
    EXPECT_EQ(jvm.recordedCalls().size(), 1u);
    EXPECT_EQ(host.runningScene(), title);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

TEST_F(BackKey, OtherKeysAndReleasesAreIgnored) {
    // Codes 5 and 7 are the direct neighbours of the back key's 6. The release of the back key
    // comes without a press, so only a press may count.
    host.input().pressKey(5);
    host.input().pressKey(7);
    host.input().pressKey(engine::EventListenerKeyboard::KEY_MENU);
    host.input().keyUp(kBack);
    host.step(3);
    EXPECT_EQ(exitDialogs(), 0u);
}

TEST_F(BackKey, EverySalonLayerOnScreenHearsThePress) {
    host.director()->replaceScene(sceneWithSalonLayers(2));
    host.step();
    host.input().pressKey(kBack);
    host.step();
    EXPECT_EQ(exitDialogs(), 2u);
}

// The count runs on through the test: 0 under an empty scene, 1 with a salon scene on top although
// the title below has a layer too, and 2 once both pops have uncovered the title again.
TEST_F(BackKey, ACoveredSceneHearsNothing) {
    host.director()->pushScene(engine::Scene::create());
    host.step();
    host.input().pressKey(kBack);
    host.step();
    EXPECT_EQ(exitDialogs(), 0u);

    host.director()->pushScene(sceneWithSalonLayers(1));
    host.step();
    host.input().pressKey(kBack);
    host.step();
    EXPECT_EQ(exitDialogs(), 1u);

    host.director()->popScene();
    host.director()->popScene();
    host.step();
    host.input().pressKey(kBack);
    host.step();
    EXPECT_EQ(exitDialogs(), 2u);
}

}  // namespace
