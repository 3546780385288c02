/*
 * Reads the remote configuration as Java sees it, by calling the static natives of AppConfig
 * through JNI. JavaAppConfig looks the class up once for one JNIEnv, so an object must stay on the
 * thread that env belongs to. Its getters resolve a method by name and descriptor, call it and
 * pass the result through one exception check; settings() and promotion() gather them into plain
 * structs. The free functions at the end do one such round on a Java thread that JvmHost provides.
 */
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "engine/jni/JniHelper.h"
#include "support/JvmHost.h"

namespace configtest {

// What the Java side reads through the natives of its class AppConfig.
struct JavaSettings {
    bool stickee = false;
    bool friendGame = false;
    float friendGameRate = 0.0f;
    bool moreGame = false;
    float showCBRateMiniGame = 0.0f;
    float showCBRateGame = 0.0f;
    int bannerShowTime = 0;
};

struct JavaPromotion {
    int id = 0;
    std::string name;
    std::string bundleId;
    std::string storeURL;
    std::string imagePath;
};

// Calls the natives as the Java side does: through the JVM, on the calling Java thread.
class JavaAppConfig {
public:
    static constexpr const char* CLASS_PATH = "com/stage2d/kelvo/template/AppConfig";

    // A failed FindClass leaves an exception pending, which must be cleared before further JNI
    // calls. ADD_FAILURE is used because a constructor cannot contain a fatal gtest assertion.
    explicit JavaAppConfig(JNIEnv* env) : env_(env), class_(env->FindClass(CLASS_PATH)) {
        if (!class_) {
            env_->ExceptionClear();
            ADD_FAILURE() << "no Java class " << CLASS_PATH;
        }
    }
    ~JavaAppConfig() {
        if (class_)
            env_->DeleteLocalRef(class_);
    }
    // A copy would delete the same local reference a second time.
    JavaAppConfig(const JavaAppConfig&) = delete;
    JavaAppConfig& operator=(const JavaAppConfig&) = delete;

    bool booleanOf(const char* method) const {
        return checked(env_->CallStaticBooleanMethod(class_, methodId(method, "()Z"))) == JNI_TRUE;
    }
    float floatOf(const char* method) const {
        return checked(env_->CallStaticFloatMethod(class_, methodId(method, "()F")));
    }
    int intOf(const char* method) const {
        return checked(env_->CallStaticIntMethod(class_, methodId(method, "()I")));
    }
    // The UTF-16 units of the returned string; a null string reads as "(null)".
    std::u16string utf16Of(const char* method) const {
        jstring text = stringResultOf(method);
        if (!text)
            return u"(null)";
        const jchar* chars = env_->GetStringChars(text, nullptr);
        // JNI does not promise a terminating zero, so the length is passed explicitly, and the
        // units are copied before the buffer is released.
        std::u16string units(chars, chars + env_->GetStringLength(text));
        env_->ReleaseStringChars(text, chars);
        env_->DeleteLocalRef(text);
        return units;
    }
    std::string stringOf(const char* method) const {
        jstring text = stringResultOf(method);
        if (!text)
            return "(null)";
        std::string utf8 = engine::JniHelper::toStdString(env_, text);
        // Local references otherwise last until the thread leaves native code; a loop of 2000
        // rounds with four strings each would pile up 8000 of them.
        env_->DeleteLocalRef(text);
        return utf8;
    }
    void markShown() const {
        env_->CallStaticVoidMethod(class_, methodId("setCurrentCustomCBShowed", "()V"));
        // A void call has no result to pass on; the argument is a dummy and only the exception
        // check matters.
        checked(true);
    }

    JavaSettings settings() const {
        JavaSettings read;
        read.stickee = booleanOf("getIsStickee");
        read.friendGame = booleanOf("getIsFriendGame");
        read.friendGameRate = floatOf("getFriendGameRate");
        read.moreGame = booleanOf("getIsMoreGame");
        read.showCBRateMiniGame = floatOf("getShowCBRateMiniGame");
        read.showCBRateGame = floatOf("getShowCBRateGame");
        read.bannerShowTime = intOf("getHBannerShowTime");
        return read;
    }
    // Five separate calls, not a snapshot: nothing here stops a new list from arriving between two
    // of them, so fields may come from different entries.
    JavaPromotion promotion() const {
        JavaPromotion read;
        read.id = intOf("getCustomCBDataTheId");
        read.name = stringOf("getCustomCBDataName");
        read.bundleId = stringOf("getCustomCBDataBundleId");
        read.storeURL = stringOf("getCustomCBDataStoreURL");
        read.imagePath = stringOf("getCustomCBDataLocalImagePath");
        return read;
    }

private:
    jstring stringResultOf(const char* method) const {
        return checked(static_cast<jstring>(
            env_->CallStaticObjectMethod(class_, methodId(method, "()Ljava/lang/String;"))));
    }

    // No native may throw; the check also keeps checked JNI content.
    template <typename T>
    T checked(T result) const {
        if (env_->ExceptionCheck()) {
            env_->ExceptionDescribe();
            env_->ExceptionClear();
            ADD_FAILURE() << "a native of AppConfig threw";
        }
        // The value is returned even after a throw, when it means nothing; the recorded failure
        // marks the test.
        return result;
    }

    // The descriptor must match the native's return type exactly, such as ()Z for a boolean.
    jmethodID methodId(const char* name, const char* descriptor) const {
        return env_->GetStaticMethodID(class_, name, descriptor);
    }

    JNIEnv* env_;
    jclass class_;
};

// One read on a new Java thread.
inline JavaSettings settingsFromJava(const testsupport::JvmHost& jvm) {
    JavaSettings read;
    // The lambda writes to a local by reference, so this relies on runOnJavaThread not returning
    // before the lambda is done.
    jvm.runOnJavaThread([&read](JNIEnv* env) { read = JavaAppConfig(env).settings(); });
    return read;
}

inline JavaPromotion promotionFromJava(const testsupport::JvmHost& jvm) {
    JavaPromotion read;
    jvm.runOnJavaThread([&read](JNIEnv* env) { read = JavaAppConfig(env).promotion(); });
    return read;
}

inline void markShownFromJava(const testsupport::JvmHost& jvm) {
    jvm.runOnJavaThread([](JNIEnv* env) { JavaAppConfig(env).markShown(); });
}

}  // namespace configtest
