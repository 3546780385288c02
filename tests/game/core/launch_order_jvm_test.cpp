/*
 * Launches the game against a scripted Java side and a scripted HTTP transport, then reads back
 * what each recorded. Java calls, requested addresses and audio calls show the launch's steps, and
 * the store and the running scene show its results. The scripts and the transport must be in place
 * before launch, because the launch itself asks for the app version and sends the first request.
 * The last test calls the installed-check that the launch leaves in CustomCBData.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Scene.h"
#include "game/core/CoreTestSupport.h"
#include "remoteconfig/CustomCBData.h"
#include "remoteconfig/RemoteConfigSettings.h"
#include "sceneframework/TQIAPScene.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"
#include "support/ScriptedHttpTransport.h"

using engine::AudioCallKind;
using testsupport::JvmHost;
using testsupport::TestHost;

// What launch reaches, and in which order, with the recording Java stand-in behind the bridge.
namespace {

class LaunchOrder : public testing::Test {
protected:
    void SetUp() override {
        // Members are built before SetUp, so this drops whatever the app and host objects have
        // already asked of Java; the tests index the list from 0.
        jvm.clearRecordedCalls();
        engine::HttpClient::getInstance()->setTransport(transport);
    }
    // The client is a shared instance and would otherwise keep this test's transport after the
    // fixture is gone.
    void TearDown() override { engine::HttpClient::getInstance()->setTransport(nullptr); }

    std::vector<std::string> javaMethods() const {
        std::vector<std::string> names;
        for (const auto& call : jvm.recordedCalls())
            names.push_back(call.name);
        return names;
    }

    // Declared first, so the Java side is started before the app and the host are constructed.
    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
    // Records the configuration's requests, which name the app version.
    std::shared_ptr<testsupport::ScriptedHttpTransport> transport =
        std::make_shared<testsupport::ScriptedHttpTransport>();
};

TEST_F(LaunchOrder, StartsTheRemoteServicesThenTheSoundAndTheTitleScene) {
    // This value has to reappear in the first requested address below, which ties the Java answer
    // to the configuration request.
    jvm.scriptString("getAppVersion", "2.4.0");
    ASSERT_TRUE(coretest::launchSalon(host));

    std::vector<std::string> methods = javaMethods();
    // Guards the two indexed reads that follow; later Java calls are allowed and not checked.
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[0], "loadAD");
    EXPECT_EQ(methods[1], "getAppVersion");
    ASSERT_FALSE(transport->requestedUrls().empty());
    EXPECT_EQ(transport->requestedUrls()[0],
              RemoteConfigSettings::getConfigBase() + "/android/config/2.4.0.ver.json");

    const auto& sound = coretest::sounds();
    EXPECT_EQ(sound.preloadedFiles(), std::vector<std::string>{"game.mp3"});
    ASSERT_EQ(sound.callsOf(AudioCallKind::PlayMusic).size(), 1u);
    EXPECT_EQ(sound.music().file, "game.mp3");
    EXPECT_TRUE(sound.music().loop);
    EXPECT_TRUE(sound.music().playing);
    EXPECT_FLOAT_EQ(sound.music().volume, 0.2f);

    engine::Node* root = host.director()->getNotificationNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, GameSharedService::getGameInstance()->getNotificationRootNode());
    // The notification root is attached to the director but not running, and the frame stepped
    // below does not change that.
    EXPECT_FALSE(root->isRunning());

    EXPECT_EQ(host.store()->getIntegerForKey("UDK_RESUME_APP_NUM"), 1)
        << "the launch asked for the shortcut prompt";
    // The title scene is looked for only after one frame has been stepped.
    host.step();
    ASSERT_NE(host.runningScene(), nullptr);
    EXPECT_EQ(testsupport::NodeFinder::allOfType<TQIAPScene>(host.runningScene()).size(), 1u);
    EXPECT_FALSE(root->isRunning());
}

TEST_F(LaunchOrder, AnUnknownAppVersionStartsTheConfigurationWithAnEmptyOne) {
    // With no such Java method the version becomes an empty string, so the file name shrinks to
    // ".ver.json" and the request is still sent.
    jvm.declareMissing("getAppVersion");
    ASSERT_TRUE(coretest::launchSalon(host));
    ASSERT_FALSE(transport->requestedUrls().empty());
    EXPECT_EQ(transport->requestedUrls()[0],
              RemoteConfigSettings::getConfigBase() + "/android/config/.ver.json");
}

TEST_F(LaunchOrder, ThePromotionListsInstalledTestAsksJavaAboutTheBundle) {
    ASSERT_TRUE(coretest::launchSalon(host));
    const CustomCBData::InstalledChecker& isInstalled = CustomCBData::getInstalledChecker();
    // The checker is a std::function-like value set during launch; calling an empty one would
    // fail, so the test stops here first.
    ASSERT_TRUE(isInstalled);

    CustomCBData entry;
    entry.bundleId = "com.example.salon2";
    for (bool installed : {true, false}) {
        jvm.scriptInstalled("com.example.salon2", installed);
        // Cleared in both rounds, so a count of 1 in the second round shows that Java is asked
        // again and the first answer is not reused.
        jvm.clearRecordedCalls();
        EXPECT_EQ(isInstalled(entry), installed);
        ASSERT_EQ(jvm.recordedCalls().size(), 1u);
        EXPECT_EQ(jvm.recordedCalls()[0].name, "isAppInstalled");
        // The recorder writes string arguments with their quotes, so the expected text includes
        // them.
        EXPECT_EQ(jvm.recordedCalls()[0].arguments, "\"com.example.salon2\"");
    }
}

}  // namespace
