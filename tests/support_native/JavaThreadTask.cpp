#include <jni.h>

// The native half of salon.testsupport.JavaThreadTask: calls the test's function, given as
// an address, with the Java thread's environment.
extern "C" JNIEXPORT void JNICALL Java_salon_testsupport_JavaThreadTask_runTask(JNIEnv* env, jclass,
                                                                                jlong function,
                                                                                jlong context) {
    auto task = reinterpret_cast<void (*)(JNIEnv*, void*)>(function);
    task(env, reinterpret_cast<void*>(context));
}
