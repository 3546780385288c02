#pragma once

#include <jni.h>

#include <string>
#include <tuple>

#include "engine/jni/JniCallArguments.h"

namespace engine {

// Calls static Java methods by class path, name and JNI descriptor, from any native thread.
//
//   JniHelper::setJavaVM(vm);                                   // JNI_OnLoad, or the host
//   JniHelper::loadClass("com/example/Bridge");                 // JNI_OnLoad: the app's loader
//   JniHelper::callStaticVoidMethod("com/example/Bridge", "show", "(ZLjava/lang/String;)V", true, "é");
//   bool ready = JniHelper::callStaticBooleanMethod("com/example/Bridge", "isReady", "()Z");
//
// Failures never reach the caller: with no VM, a missing class or method, or a method that
// throws, the call logs (a missing class or method once), clears the exception and answers
// its default (nothing, false, ""). A class missing at load is looked up again on later calls.
//
// Ownership: the helper owns one global reference per class it resolved (StaticMethodInfo
// hands it out; never delete it). Every local reference a call makes is deleted before it
// returns, so threads that never return to Java do not pile them up.
// Threads: all members are thread-safe. A thread the helper attached to the VM is detached
// when it ends; threads attached by others (Java threads, the thread that created the VM)
// are never detached by the helper.
class JniHelper {
public:
    struct StaticMethodInfo {
        JNIEnv* env = nullptr;
        jclass classRef = nullptr;  // global, owned by the helper
        jmethodID methodId = nullptr;
    };

    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // Deletes the global references and forgets the VM; a host calls it before destroying
    // the VM. Calls made afterwards answer their defaults.
    static void forgetJavaVM();
    // The calling thread's environment, attaching the thread when needed; null with no VM.
    static JNIEnv* getEnv();

    // Resolves the class with the calling thread's FindClass and keeps it. Call it from
    // JNI_OnLoad, whose FindClass sees the library's class loader; natively attached threads
    // may see only the boot or system loader.
    static bool loadClass(const char* classPath);
    static bool getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);

    // Logs (with `context`) and clears a pending Java exception; returns whether one was pending.
    static bool clearPendingException(JNIEnv* env, const char* context);

    // A new local Java string from UTF-8; null counts as "" and invalid bytes become U+FFFD.
    // Null only when the JVM could not make it (the exception is logged and cleared).
    static jstring newJavaString(JNIEnv* env, const char* utf8);
    // UTF-8 of a Java string, read as UTF-16; "" for null or a failed read. The caller keeps
    // (and deletes, if it made it) the reference.
    static std::string toStdString(JNIEnv* env, jstring text);

    // Arguments: bool, int, const char* or std::string, matching the descriptor.
    template <typename... Args>
    static void callStaticVoidMethod(const char* classPath, const char* methodName, const char* signature,
                                     const Args&... args) {
        StaticMethodInfo info;
        if (!getStaticMethodInfo(info, classPath, methodName, signature))
            return;
        JniCallArguments arguments(info.env);
        auto values = std::make_tuple(arguments.convert(args)...);
        if (arguments.failed())
            return;
        std::apply([&](auto... value) { info.env->CallStaticVoidMethod(info.classRef, info.methodId, value...); },
                   values);
        endCall(info.env, classPath, methodName);
    }

    template <typename... Args>
    static bool callStaticBooleanMethod(const char* classPath, const char* methodName, const char* signature,
                                        const Args&... args) {
        StaticMethodInfo info;
        if (!getStaticMethodInfo(info, classPath, methodName, signature))
            return false;
        JniCallArguments arguments(info.env);
        auto values = std::make_tuple(arguments.convert(args)...);
        if (arguments.failed())
            return false;
        jboolean result = std::apply(
            [&](auto... value) { return info.env->CallStaticBooleanMethod(info.classRef, info.methodId, value...); },
            values);
        return endCall(info.env, classPath, methodName) && result != JNI_FALSE;
    }

    template <typename... Args>
    static std::string callStaticStringMethod(const char* classPath, const char* methodName, const char* signature,
                                              const Args&... args) {
        StaticMethodInfo info;
        if (!getStaticMethodInfo(info, classPath, methodName, signature))
            return "";
        JniCallArguments arguments(info.env);
        auto values = std::make_tuple(arguments.convert(args)...);
        if (arguments.failed())
            return "";
        jobject result = std::apply(
            [&](auto... value) { return info.env->CallStaticObjectMethod(info.classRef, info.methodId, value...); },
            values);
        return takeStringResult(info.env, result, endCall(info.env, classPath, methodName));
    }

private:
    // After a call: false when it threw (logged and cleared).
    static bool endCall(JNIEnv* env, const char* classPath, const char* methodName);
    // Reads and deletes a returned string; "" when the call failed.
    static std::string takeStringResult(JNIEnv* env, jobject result, bool callSucceeded);
};

}  // namespace engine
