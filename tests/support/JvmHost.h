#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "support/RecordedJavaCall.h"

namespace testsupport {

// The Java side a test process runs against.
enum class JavaSide {
    StandIn,       // the whole stand-in, KMJni recording
    WithoutKMJni,  // the stand-in without the bridge class
};

// The process's one Java VM, with checked JNI, and the recording Java stand-in.
//
//   JvmHost& jvm = JvmHost::start();          // VM up, libsalon loaded from Java
//   jvm.scriptBoolean("isCacheRewardedVideo", true);
//   EXPECT_TRUE(KMAD::isCacheRewardedVideo());
//   EXPECT_EQ(jvm.recordedCalls().back().name, "isCacheRewardedVideo");
//
// Only one VM fits in a process, so every test case runs in its own process and asks for
// the Java side it needs; a second start in the same process returns the running host. The
// library is loaded by Java code so that its JNI_OnLoad runs and its natives bind by name.
// The thread that starts the host created the VM and stays attached.
class JvmHost {
public:
    static JvmHost& start(JavaSide side = JavaSide::StandIn);

    JavaVM* vm() const { return vm_; }
    // The calling thread's environment (attached by the JNI helper when needed).
    JNIEnv* env() const;

    // The recording stand-in.
    std::vector<RecordedJavaCall> recordedCalls() const;
    void clearRecordedCalls() const;
    void scriptBoolean(const char* method, bool answer) const;
    // `escapedAnswer` may hold \uXXXX escapes (for lone surrogates and such).
    void scriptString(const char* method, const char* escapedAnswer) const;
    void scriptNullString(const char* method) const;
    void scriptInstalled(const char* bundleId, bool installed) const;
    // The method is reached and recorded, then throws.
    void throwFrom(const char* method) const;
    // The method throws NoSuchMethodError without being recorded.
    void declareMissing(const char* method) const;
    void behaveNormally(const char* method) const;

    // Runs `task` on a new Java thread, with that thread's environment; returns when it ended.
    void runOnJavaThread(const std::function<void(JNIEnv*)>& task) const;
    int liveJavaThreadCount() const;

    // Destroys the VM once the other non-daemon threads have ended; true when that completed.
    bool stop();

private:
    explicit JvmHost(JavaSide side);

    JavaVM* vm_ = nullptr;
};

}  // namespace testsupport
