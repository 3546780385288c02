#include "engine/jni/JniCallArguments.h"

#include "engine/jni/JniHelper.h"

namespace engine {

JniCallArguments::~JniCallArguments() {
    for (jstring text : strings_)
        env_->DeleteLocalRef(text);
}

jstring JniCallArguments::convert(const char* text) {
    jstring javaText = JniHelper::newJavaString(env_, text);
    if (javaText)
        strings_.push_back(javaText);
    else
        failed_ = true;
    return javaText;
}

}  // namespace engine
