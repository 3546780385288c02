#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/dialogs/DialogTestSupport.h"
#include "support/JvmHost.h"

// Helpers of the dialog tests that run against the recording Java stand-in; header-only.
namespace dialogtest {

class DialogJvmTest : public DialogTest {
protected:
    void beforeLaunch() override { jvm = &testsupport::JvmHost::start(); }
    void SetUp() override {
        DialogTest::SetUp();
        jvm->clearRecordedCalls();
    }

    // A PubShareService entry point without arguments, called from a Java thread of its own;
    // its effect reaches the game loop at the next frame.
    void callFromJavaThread(const char* method) {
        jvm->runOnJavaThread([method](JNIEnv* env) {
            jclass service = env->FindClass("com/stage2d/kelvo/template/PubShareService");
            ASSERT_NE(service, nullptr);
            jmethodID entry = env->GetStaticMethodID(service, method, "()V");
            ASSERT_NE(entry, nullptr);
            env->CallStaticVoidMethod(service, entry);
            EXPECT_FALSE(env->ExceptionCheck());
            env->DeleteLocalRef(service);
        });
    }
    // The Java side names the writable folder, as the app does at start; set at the next frame.
    void setWritableFolderFromJava(const std::string& folder) {
        JNIEnv* env = jvm->env();
        jclass service = env->FindClass("com/stage2d/kelvo/template/PubShareService");
        ASSERT_NE(service, nullptr);
        jmethodID set = env->GetStaticMethodID(service, "setWritablePaht", "(Ljava/lang/String;)V");
        ASSERT_NE(set, nullptr);
        jstring path = env->NewStringUTF(folder.c_str());
        env->CallStaticVoidMethod(service, set, path);
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(service);
        host.step();
    }
    // "name descriptor arguments" of every recorded call.
    std::vector<std::string> javaCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : jvm->recordedCalls())
            calls.push_back(call.name + " " + call.descriptor +
                            (call.arguments.empty() ? "" : " " + call.arguments));
        return calls;
    }
    std::size_t javaCallsTo(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& call : jvm->recordedCalls())
            count += call.name == name ? 1 : 0;
        return count;
    }

    testsupport::JvmHost* jvm = nullptr;
};

}  // namespace dialogtest
