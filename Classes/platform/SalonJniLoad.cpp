#include <jni.h>

#include "engine/jni/JniHelper.h"
#include "platform/KMJniBridge.h"

// Runs when the Java side loads the library. FindClass here sees the app's class loader,
// which natively attached threads do not, so the bridge class is resolved now.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    engine::JniHelper::loadClass(KMJNI_CLASS_PATH);
    return JNI_VERSION_1_6;
}
