#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/GameSharedService.h"
#include "engine/jni/JavaVmLauncher.h"
#include "engine/jni/JniHelper.h"
#include "game/core/CoreTestSupport.h"
#include "game/promotion/PromotionTestSupport.h"

using engine::JavaVmLauncher;
using testsupport::TestHost;

// With the Java stand-in in its desktop behaviour, a rewarded video started from the offer bar
// "plays" for two seconds on a Java thread and then reaches the game's real callback.
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process's VM, with the stand-in's desktop bridge logging to `javaLog`, and the game
// library loaded from Java as the app loads it.
bool startDesktopJavaSide(const std::string& javaLog) {
    JavaVmLauncher::Options options;
    options.classPath = {SALON_JAVA_JAR};
    options.vmOptions = {"-Xcheck:jni", "-Dsalon.kmjni=desktop", "-Dsalon.java.log=" + javaLog,
                         "-XX:-UsePerfData"};
    if (!JavaVmLauncher::start(options))
        return false;
    return JavaVmLauncher::loadLibraryFromJava(
        "com/stage2d/kelvo/template/LibraryLoader", "load",
        JavaVmLauncher::libraryPathOf(reinterpret_cast<const void*>(&JNI_OnLoad)));
}

TEST(DesktopVideo, PlayOnTheOfferBarEndsInTheRealVideoCallbackAboutTwoSecondsLater) {
    TestHost host;
    const std::string javaLog = host.folder() + "java.log";
    ASSERT_TRUE(startDesktopJavaSide(javaLog));
    promotiontest::launchBareScene(host);
    coretest::NotificationRecorder unlocked("NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL");

    promotiontest::callPubShareService(engine::JniHelper::getEnv(), "showWarnVideo", "()V");
    host.step(30);
    const engine::Size window = host.director()->getWinSize();
    host.input().tap(engine::Vec2(window.width - 76.0f, window.height / 2));
    host.step();
    ASSERT_NE(readFile(javaLog).find("loadRewardedVideo()"), std::string::npos) << readFile(javaLog);

    // The video runs on real time; the frames wait for it, within a budget.
    GameSharedService* shared = GameSharedService::getGameInstance();
    const bool handedOff = host.stepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return host.director()->getScheduler()->isScheduled(
                timer_selector(GameSharedService::_onVideoCompleted), shared);
        },
        3000);
    ASSERT_TRUE(handedOff) << readFile(javaLog);
    const uint64_t n = host.frame();
    EXPECT_TRUE(unlocked.frames.empty());
    host.step();
    EXPECT_EQ(unlocked.frames, std::vector<uint64_t>{n + 1});

    const std::string calls = readFile(javaLog);
    EXPECT_NE(calls.find("video finished: PubShareService.didCompleteVideo()"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("not bound"), std::string::npos) << calls;
}

}  // namespace
