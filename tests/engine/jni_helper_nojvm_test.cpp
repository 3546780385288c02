/*
 * Checks that without a Java VM the helper finds no environment or class, and that void, boolean
 * and string calls return their defaults on two threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/jni/JniHelper.h"
#include "support/LogCapture.h"

using engine::JniHelper;

// No Java VM in this process: every lookup fails and every call answers its default.
namespace {

void callEachKind() {
    JniHelper::callStaticVoidMethod("java/lang/System", "gc", "()V");
    // In a running VM this would answer true and the next call "1", so neither default can pass
    // for a real result.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean",
                                                    "(Ljava/lang/String;)Z", "true"));
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;", 1),
              "");
}

TEST(JniHelperWithoutJvm, CallsAnswerTheirDefaultsOnAnyThread) {
    testsupport::LogCapture logs;
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::loadClass("java/lang/String"));
    callEachKind();
    std::thread other(callEachKind);
    other.join();
    // Six calls on two threads share a single log line.
    EXPECT_EQ(logs.countLines("engine: JNI: no Java VM; Java calls answer their defaults"), 1u);
}

}  // namespace
