/*
 * Starts the process's Java VM, loads the native libraries through Java code and talks to the
 * recording Java class by static JNI calls. start() creates the one host and its constructor
 * brings up the VM; the scripting and recording methods all need that VM running. The scripted
 * behaviour and the recorded calls live on the Java side, so every user of the host shares them.
 */
#include "support/JvmHost.h"

#include <gtest/gtest.h>

#include "engine/jni/JavaVmLauncher.h"
#include "engine/jni/JniHelper.h"

using engine::JavaVmLauncher;
using engine::JniHelper;

namespace testsupport {

namespace {

constexpr const char* RECORDER = "com/stage2d/kelvo/template/RecordingKMJni";
constexpr const char* LIBRARY_LOADER = "com/stage2d/kelvo/template/LibraryLoader";
constexpr const char* JAVA_THREAD_TASK = "salon/testsupport/JavaThreadTask";

JvmHost* runningHost = nullptr;
JavaSide runningSide = JavaSide::StandIn;

JavaVmLauncher::Options vmOptions(JavaSide side) {
    JavaVmLauncher::Options options;
    options.classPath = {side == JavaSide::StandIn ? SALON_JAVA_JAR : SALON_JAVA_JAR_WITHOUT_KMJNI,
                         SALON_TEST_JAVA_JAR};
    // -Xcheck:jni makes the VM check the arguments and state of JNI calls, and -UsePerfData
    // switched off keeps it from writing its performance data file.
    options.vmOptions = {"-Xcheck:jni", "-Dsalon.kmjni=recording", "-XX:-UsePerfData"};
    return options;
}

// Plain function whose address can travel through Java as a number; it turns the second number
// back into the task and runs it.
void runTask(JNIEnv* env, void* task) {
    (*static_cast<const std::function<void(JNIEnv*)>*>(task))(env);
}

}  // namespace

// The side counts only on the first call. A later call for the other side fails the test but still
// gets the running host, and because stop() leaves runningHost set, a call after it returns the
// stopped host.
JvmHost& JvmHost::start(JavaSide side) {
    if (!runningHost) {
        runningSide = side;
        runningHost = new JvmHost(side);
    }
    EXPECT_EQ(runningSide, side) << "one Java side per process";
    return *runningHost;
}

JvmHost::JvmHost(JavaSide side) {
    if (!JavaVmLauncher::start(vmOptions(side))) {
        ADD_FAILURE() << "the Java VM did not start";
        // The host exists all the same, with a null vm().
        return;
    }
    vm_ = JniHelper::getJavaVM();
    // The address of JNI_OnLoad identifies the library file that contains it, so Java loads the
    // very library this code is linked against.
    std::string library = JavaVmLauncher::libraryPathOf(reinterpret_cast<const void*>(&JNI_OnLoad));
    EXPECT_TRUE(JavaVmLauncher::loadLibraryFromJava(LIBRARY_LOADER, "load", library)) << library;
    EXPECT_TRUE(
        JavaVmLauncher::loadLibraryFromJava(JAVA_THREAD_TASK, "loadLibrary", SALON_TEST_NATIVE_LIBRARY));
}

JNIEnv* JvmHost::env() const {
    return JniHelper::getEnv();
}

std::vector<RecordedJavaCall> JvmHost::recordedCalls() const {
    return RecordedJavaCall::parseLines(
        JniHelper::callStaticStringMethod(RECORDER, "recordedCalls", "()Ljava/lang/String;"));
}

void JvmHost::clearRecordedCalls() const {
    JniHelper::callStaticVoidMethod(RECORDER, "clearRecordedCalls", "()V");
}

void JvmHost::scriptBoolean(const char* method, bool answer) const {
    JniHelper::callStaticVoidMethod(RECORDER, "scriptBoolean", "(Ljava/lang/String;Z)V", method, answer);
}

void JvmHost::scriptString(const char* method, const char* escapedAnswer) const {
    JniHelper::callStaticVoidMethod(RECORDER, "scriptString", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    method, escapedAnswer);
}

void JvmHost::scriptNullString(const char* method) const {
    JniHelper::callStaticVoidMethod(RECORDER, "scriptNullString", "(Ljava/lang/String;)V", method);
}

void JvmHost::scriptInstalled(const char* bundleId, bool installed) const {
    JniHelper::callStaticVoidMethod(RECORDER, "scriptInstalled", "(Ljava/lang/String;Z)V", bundleId,
                                    installed);
}

void JvmHost::throwFrom(const char* method) const {
    JniHelper::callStaticVoidMethod(RECORDER, "throwFrom", "(Ljava/lang/String;)V", method);
}

void JvmHost::declareMissing(const char* method) const {
    JniHelper::callStaticVoidMethod(RECORDER, "declareMissing", "(Ljava/lang/String;)V", method);
}

void JvmHost::behaveNormally(const char* method) const {
    JniHelper::callStaticVoidMethod(RECORDER, "behaveNormally", "(Ljava/lang/String;)V", method);
}

// Function and task cross into Java as 64-bit numbers. Only the task's address is passed, not a
// copy, so this call must not return before the thread has finished with it.
void JvmHost::runOnJavaThread(const std::function<void(JNIEnv*)>& task) const {
    JniHelper::callStaticVoidMethod(JAVA_THREAD_TASK, "runOnNewThread", "(JJ)V",
                                    static_cast<jlong>(reinterpret_cast<intptr_t>(&runTask)),
                                    static_cast<jlong>(reinterpret_cast<intptr_t>(&task)));
}

// Returns -1 when the method can't be found or throws, which keeps a failed query apart from a
// count of zero.
int JvmHost::liveJavaThreadCount() const {
    JNIEnv* env = JniHelper::getEnv();
    JniHelper::StaticMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, RECORDER, "liveThreadCount", "()I"))
        return -1;
    jint count = env->CallStaticIntMethod(info.classRef, info.methodId);
    // The exception check comes before `count` is used, since the result of a JNI call means
    // nothing while an exception is pending. It also clears the exception, so later JNI calls can
    // go ahead.
    return JniHelper::clearPendingException(env, "liveThreadCount") ? -1 : count;
}

// vm_ is cleared first, so vm() is null even when stopping fails.
bool JvmHost::stop() {
    vm_ = nullptr;
    return JavaVmLauncher::stop();
}

}  // namespace testsupport
