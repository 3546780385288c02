/*
 * Calls void functions, yes/no queries and text getters without a VM, first on the test thread and
 * then on a new one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/KMAD.h"
#include "platform/KMJniBridge.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"

// No Java VM in this process (the runner's --no-jvm): every bridge call answers its default.
namespace {

// Void calls only have to return, even with null text. hasMoreApps is true here because its answer
// does not come from Java.
void callEveryKind() {
    KMAD::showAD(true);
    KMAD::showRewardedVideo();
    KMAD::logFlurryEvent(nullptr);
    KMSharers::showNativeShareUI("", "/shot.png");
    KMSpread::scheduleBonusNotification(0);
    showExitConfirmDlgJNI();
    EXPECT_FALSE(KMAD::isCacheRewardedVideo());
    EXPECT_FALSE(canShareJNI());
    EXPECT_FALSE(KMSpread::shouldShowReward());
    EXPECT_FALSE(KMSpread::isChargingBoostOpen());
    EXPECT_FALSE(KMSpread::isAppInstalled("com.example.game"));
    EXPECT_EQ(getAppVersionJNI(), "");
    EXPECT_EQ(getAlbumPathJNI(), "");
    EXPECT_TRUE(KMAD::hasMoreApps());
}

TEST(BridgeWithoutJvm, CallsAnswerTheirDefaultsOnAnyThread) {
    callEveryKind();
    // A fresh thread would normally need attaching first, and here there is no VM to attach it to.
    std::thread native(callEveryKind);
    native.join();
}

}  // namespace
