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

    // Arguments: bool, int, jlong, const char* or std::string, matching the descriptor.
    template <typename... Args>
    static void callStaticVoidMethod(const char* classPath, const char* methodName, const char* signature,
                                     const Args&... args) {
        invokeStatic(
            classPath, methodName, signature,
            [](const StaticMethodInfo& info, auto... value) {
                info.env->CallStaticVoidMethod(info.classRef, info.methodId, value...);
            },
            args...);
    }

    template <typename... Args>
    static bool callStaticBooleanMethod(const char* classPath, const char* methodName, const char* signature,
                                        const Args&... args) {
        jboolean result = JNI_FALSE;
        bool succeeded = invokeStatic(
            classPath, methodName, signature,
            [&result](const StaticMethodInfo& info, auto... value) {
                result = info.env->CallStaticBooleanMethod(info.classRef, info.methodId, value...);
            },
            args...);
        return succeeded && result != JNI_FALSE;
    }

    template <typename... Args>
    static std::string callStaticStringMethod(const char* classPath, const char* methodName,
                                              const char* signature, const Args&... args) {
        JNIEnv* env = nullptr;
        jobject result = nullptr;
        bool succeeded = invokeStatic(
            classPath, methodName, signature,
            [&env, &result](const StaticMethodInfo& info, auto... value) {
                env = info.env;
                result = info.env->CallStaticObjectMethod(info.classRef, info.methodId, value...);
            },
            args...);
        return takeStringResult(env, result, succeeded);
    }

private:
    // Looks the method up, converts the arguments and runs `call(info, values...)`; false when
    // the lookup or a conversion failed or the method threw (the call's default is then due).
    template <typename Call, typename... Args>
    static bool invokeStatic(const char* classPath, const char* methodName, const char* signature, Call call,
                             const Args&... args) {
        StaticMethodInfo info;
        if (!getStaticMethodInfo(info, classPath, methodName, signature))
            return false;
        JniCallArguments arguments(info.env);
        auto values = std::make_tuple(arguments.convert(args)...);
        if (arguments.failed())
            return false;
        std::apply([&](auto... value) { call(info, value...); }, values);
        return endCall(info.env, classPath, methodName);
    }

    // After a call: false when it threw (logged and cleared).
    static bool endCall(JNIEnv* env, const char* classPath, const char* methodName);
    // Reads and deletes a returned string; "" when the call failed (env is then null or the
    // result is null or discarded).
    static std::string takeStringResult(JNIEnv* env, jobject result, bool callSucceeded);
};

}  // namespace engine
