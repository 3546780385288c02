#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/salon/LockTipTestSupport.h"
#include "support/JvmHost.h"

// Helpers of the salon widget tests that run against the Java stand-in; header-only.
namespace salontest {

// The Java side's report of a finished video, from a Java thread of its own; it reaches the
// game loop at the next frame.
inline void videoCompletedOnJavaThread(const testsupport::JvmHost& jvm) {
    jvm.runOnJavaThread([](JNIEnv* env) {
        jclass service = env->FindClass("com/stage2d/kelvo/template/PubShareService");
        ASSERT_NE(service, nullptr);
        jmethodID completed = env->GetStaticMethodID(service, "didCompleteVideo", "()V");
        ASSERT_NE(completed, nullptr);
        env->CallStaticVoidMethod(service, completed);
        env->DeleteLocalRef(service);
    });
}

// The salon widget fixture with the recording Java side; whether a rewarded video is ready is
// scripted per test (none by default).
class SalonJvmTest : public LockTipTest {
protected:
    void beforeLaunch() override {
        jvm = &testsupport::JvmHost::start();
        jvm->scriptBoolean("isCacheRewardedVideo", false);
    }
    void SetUp() override {
        LockTipTest::SetUp();
        jvm->clearRecordedCalls();
    }
    void videoReady(bool ready) { jvm->scriptBoolean("isCacheRewardedVideo", ready); }

    // The Java side's report of a finished video, from a Java thread of its own; it reaches the
    // game loop at the next frame.
    void videoCompletedOnJavaThread() { salontest::videoCompletedOnJavaThread(*jvm); }
    std::vector<std::string> javaCallNames() const {
        std::vector<std::string> names;
        for (const auto& call : jvm->recordedCalls())
            names.push_back(call.name + (call.arguments.empty() ? "" : " " + call.arguments));
        return names;
    }
    std::size_t javaCalls(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& call : jvm->recordedCalls())
            count += call.name == name ? 1 : 0;
        return count;
    }
    // What the store's file holds now, read back as a relaunch would.
    bool storedOnDisk(const std::string& key) const {
        host.store()->reloadFromDisk();
        return host.store()->getBoolForKey(key, false);
    }

    testsupport::JvmHost* jvm = nullptr;
};

}  // namespace salontest
