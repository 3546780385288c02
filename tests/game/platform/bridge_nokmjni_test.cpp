#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/KMAD.h"
#include "platform/KMJniBridge.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"
#include "support/JvmHost.h"
#include "support/LogCapture.h"

using testsupport::JavaSide;
using testsupport::JvmHost;

// A Java side without the bridge class: the VM runs, the library is loaded, KMJni is absent.
namespace {

void callEveryKind() {
    KMAD::showAD(true);
    KMAD::logFlurryEvent("GR_HallScene");
    KMSharers::showNativeShareUI("", "/shot.png");
    KMSpread::setLocalNotification("x", 1, 2.0, 0);
    showExitConfirmDlgJNI();
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
    EXPECT_FALSE(canShareJNI());
    EXPECT_FALSE(KMSpread::shouldShowReward());
    EXPECT_FALSE(KMSpread::isChargingBoostOpen());
    EXPECT_FALSE(KMSpread::isAppInstalled("com.example.game"));
    EXPECT_EQ(KMSpread::getAppVersion(), "");
    EXPECT_EQ(KMSpread::getAlbumPath(), "");
}

TEST(BridgeWithoutKMJni, CallsAnswerTheirDefaultsAndLeaveNoPendingException) {
    JNIEnv* env = JvmHost::start(JavaSide::WithoutKMJni).env();
    testsupport::LogCapture logs;
    const std::string missingClass =
        "engine: JNI: class com/stage2d/kelvo/template/KMJni not found; its calls answer their defaults";
    // Before any call: the library's JNI_OnLoad ran when Java loaded it and looked for the class.
    EXPECT_TRUE(logs.hasLine(missingClass));
    for (int i = 0; i < 3; ++i)
        callEveryKind();
    std::thread native(callEveryKind);
    native.join();

    EXPECT_FALSE(env->ExceptionCheck());
    jclass stringClass = env->FindClass("java/lang/String");
    EXPECT_NE(stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // Looked for at load and on every call since, reported once.
    EXPECT_EQ(logs.countLines(missingClass), 1u);
}

}  // namespace
