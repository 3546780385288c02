#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// Turns the C++ arguments of one Java call into JNI values: bool into a JNI boolean, int
// into a JNI int, a JNI long as it is, text into a new Java string (UTF-8 read safely; null counts as "").
// Ownership: the strings it makes are local references it deletes when it is destroyed,
// so no reference outlives the call. One instance per call, on the calling thread.
class JniCallArguments {
public:
    explicit JniCallArguments(JNIEnv* env) : env_(env) {}
    JniCallArguments(const JniCallArguments&) = delete;
    JniCallArguments& operator=(const JniCallArguments&) = delete;
    ~JniCallArguments();

    jboolean convert(bool value) const { return value ? JNI_TRUE : JNI_FALSE; }
    jint convert(int value) const { return value; }
    jlong convert(jlong value) const { return value; }
    jstring convert(const char* text);
    jstring convert(const std::string& text) { return convert(text.c_str()); }

    // A string could not be made (the JVM is out of memory); the call must not be made.
    bool failed() const { return failed_; }

private:
    JNIEnv* env_;
    std::vector<jstring> strings_;
    bool failed_ = false;
};

}  // namespace engine
