#include "engine/jni/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/Utf16.h"

namespace engine {

namespace {

std::atomic<JavaVM*> currentVm{nullptr};

// What the helper resolved. The lock is never held across a JNI call: FindClass may run
// static initialisers that call back into native code, which may use the helper again.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, jclass> classes;
    // A method missing from a resolved class stays missing: it is kept as null.
    std::unordered_map<std::string, jmethodID> methods;
    std::unordered_set<std::string> reported;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// True the first time `message` is reported, so each missing thing is logged once.
bool firstReport(const std::string& message) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.reported.insert(message).second;
}

void logOnce(const std::string& message) {
    if (firstReport(message))
        log("engine: JNI: %s", message.c_str());
}

void detachAtThreadEnd(void* vm) {
    // The VM may have been forgotten (and destroyed) since this thread was attached.
    if (vm == currentVm.load())
        static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

// Holds the VM for threads the helper attached; its destructor detaches them.
pthread_key_t attachedThreadKey() {
    static pthread_key_t key = [] {
        pthread_key_t created;
        pthread_key_create(&created, detachAtThreadEnd);
        return created;
    }();
    return key;
}

jclass cachedClass(const std::string& classPath) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto found = r.classes.find(classPath);
    return found == r.classes.end() ? nullptr : found->second;
}

// Keeps the first global reference stored for the class; a racing duplicate is dropped.
jclass storeClass(JNIEnv* env, const std::string& classPath, jclass global) {
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    auto inserted = r.classes.emplace(classPath, global);
    lock.unlock();
    if (!inserted.second)
        env->DeleteGlobalRef(global);
    return inserted.first->second;
}

jclass findClass(JNIEnv* env, const char* classPath) {
    jclass local = env->FindClass(classPath);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        local = nullptr;
    }
    if (!local) {
        logOnce(std::string("class ") + classPath + " not found; its calls answer their defaults");
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global ? storeClass(env, classPath, global) : nullptr;
}

jclass resolveClass(JNIEnv* env, const char* classPath) {
    jclass cached = cachedClass(classPath);
    return cached ? cached : findClass(env, classPath);
}

jmethodID findStaticMethod(JNIEnv* env, jclass classRef, const char* classPath, const char* methodName,
                           const char* signature) {
    std::string key = std::string(classPath) + "." + methodName + signature;
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto found = r.methods.find(key);
        if (found != r.methods.end())
            return found->second;
    }
    jmethodID method = env->GetStaticMethodID(classRef, methodName, signature);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        method = nullptr;
    }
    if (!method)
        logOnce("method " + key + " not found; the call answers its default");
    std::lock_guard<std::mutex> lock(r.mutex);
    r.methods.emplace(key, method);
    return method;
}

std::string describeThrowable(JNIEnv* env, jthrowable throwable) {
    jclass throwableClass = env->GetObjectClass(throwable);
    jmethodID toString = env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
    env->DeleteLocalRef(throwableClass);
    if (!toString) {
        env->ExceptionClear();
        return "an exception";
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(throwable, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception whose description threw";
    }
    std::string description = JniHelper::toStdString(env, text);
    env->DeleteLocalRef(text);
    return description;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    currentVm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return currentVm.load();
}

void JniHelper::forgetJavaVM() {
    // Only a thread already attached deletes the references: attaching one now would be pointless.
    JNIEnv* env = nullptr;
    JavaVM* vm = currentVm.load();
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        env = nullptr;
    Registry& r = registry();
    std::vector<jclass> globals;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto& entry : r.classes)
            globals.push_back(entry.second);
        r.classes.clear();
        r.methods.clear();
        r.reported.clear();
    }
    if (env) {
        for (jclass global : globals)
            env->DeleteGlobalRef(global);
    }
    currentVm.store(nullptr);
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = currentVm.load();
    if (!vm) {
        logOnce("no Java VM; Java calls answer their defaults");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK)
        return env;
    if (status != JNI_EDETACHED ||
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("engine: JNI: could not attach this thread to the Java VM; the call answers its default");
        return nullptr;
    }
    pthread_setspecific(attachedThreadKey(), vm);
    return env;
}

bool JniHelper::loadClass(const char* classPath) {
    JNIEnv* env = getEnv();
    return env && resolveClass(env, classPath);
}

bool JniHelper::getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    jclass classRef = resolveClass(env, classPath);
    if (!classRef)
        return false;
    jmethodID method = findStaticMethod(env, classRef, classPath, methodName, signature);
    if (!method)
        return false;
    info = {env, classRef, method};
    return true;
}

bool JniHelper::clearPendingException(JNIEnv* env, const char* context) {
    if (!env->ExceptionCheck())
        return false;
    jthrowable throwable = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = describeThrowable(env, throwable);
    env->DeleteLocalRef(throwable);
    log("engine: JNI: %s threw %s; cleared", context, description.c_str());
    return true;
}

jstring JniHelper::newJavaString(JNIEnv* env, const char* utf8) {
    if (!utf8)
        log("engine: JNI: a null text for Java is passed as \"\"");
    std::size_t replaced = 0;
    std::u16string units = Utf16::fromUtf8(utf8 ? utf8 : "", &replaced);
    if (replaced > 0)
        log("engine: JNI: a text for Java held invalid UTF-8; %zu sequence(s) became U+FFFD", replaced);
    std::vector<jchar> chars(units.begin(), units.end());
    static const jchar none = 0;
    jstring text = env->NewString(chars.empty() ? &none : chars.data(), static_cast<jsize>(chars.size()));
    if (clearPendingException(env, "NewString"))
        return nullptr;
    return text;
}

std::string JniHelper::toStdString(JNIEnv* env, jstring text) {
    if (!text) {
        log("engine: JNI: a null Java string is read as \"\"");
        return "";
    }
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearPendingException(env, "GetStringChars");
        return "";
    }
    std::u16string units(chars, chars + length);
    env->ReleaseStringChars(text, chars);
    std::size_t replaced = 0;
    std::string utf8 = Utf16::toUtf8(units, &replaced);
    if (replaced > 0)
        log("engine: JNI: a Java string held %zu unpaired surrogate(s); they became U+FFFD", replaced);
    return utf8;
}

bool JniHelper::endCall(JNIEnv* env, const char* classPath, const char* methodName) {
    if (!env->ExceptionCheck())
        return true;
    std::string context = std::string(classPath) + "." + methodName;
    clearPendingException(env, context.c_str());
    return false;
}

std::string JniHelper::takeStringResult(JNIEnv* env, jobject result, bool callSucceeded) {
    std::string text = callSucceeded ? toStdString(env, static_cast<jstring>(result)) : "";
    if (result)
        env->DeleteLocalRef(result);
    return text;
}

}  // namespace engine
