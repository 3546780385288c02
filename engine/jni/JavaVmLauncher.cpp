#include "engine/jni/JavaVmLauncher.h"

#include <dlfcn.h>
#include <jni.h>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace engine {

namespace {

std::string joinClassPath(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries)
        joined += (joined.empty() ? "" : ":") + entry;
    return joined;
}

}  // namespace

bool JavaVmLauncher::start(const Options& options) {
    if (JniHelper::getJavaVM()) {
        log("engine: JNI: a Java VM is already running in this process");
        return false;
    }
    std::vector<std::string> texts = {"-Djava.class.path=" + joinClassPath(options.classPath)};
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        vmOptions[i].optionString = texts[i].data();

    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(vmOptions.size());
    arguments.options = vmOptions.data();
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments);
    if (status != JNI_OK) {
        log("engine: JNI: the Java VM could not be created (%d)", static_cast<int>(status));
        return false;
    }
    JniHelper::setJavaVM(vm);
    return true;
}

bool JavaVmLauncher::loadLibraryFromJava(const char* loaderClassPath, const char* methodName,
                                         const std::string& libraryPath) {
    bool loaded =
        JniHelper::callStaticBooleanMethod(loaderClassPath, methodName, "(Ljava/lang/String;)Z", libraryPath);
    if (!loaded)
        log("engine: JNI: %s could not be loaded from Java", libraryPath.c_str());
    return loaded;
}

std::string JavaVmLauncher::libraryPathOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return "";
    return info.dli_fname;
}

bool JavaVmLauncher::stop() {
    JavaVM* vm = JniHelper::getJavaVM();
    if (!vm)
        return false;
    JniHelper::forgetJavaVM();
    return vm->DestroyJavaVM() == JNI_OK;
}

}  // namespace engine
