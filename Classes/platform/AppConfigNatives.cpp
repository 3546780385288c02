#include "platform/AppConfigNatives.h"

#include <mutex>
#include <optional>
#include <string>

#include "engine/jni/JniHelper.h"
#include "remoteconfig/AppConfig.h"
#include "remoteconfig/AppConfigAux.h"

namespace {

// Held for the whole call: the frame loop may be storing a new record or list meanwhile.
std::unique_lock<std::recursive_mutex> holdConfigLock() {
    return std::unique_lock<std::recursive_mutex>(AppConfigAux::getInstance()->getConfigLock());
}

AppConfig* config() {
    return AppConfig::getInstance();
}

jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

// 2147483647 arrives as the float 2147483648: out of range for a plain conversion.
jint truncatedToJint(float value) {
    if (!(value < 2147483648.0f))
        return 2147483647;
    if (value < -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<jint>(value);
}

// The entry to show, asked anew and tested again on the copy.
std::optional<CustomCBData> availableEntry() {
    CustomCBData entry = config()->getCustomCBData();
    if (!entry.isAvailable())
        return std::nullopt;
    return entry;
}

// Remote texts may hold any bytes: the helper makes them valid Java text.
jstring promotionText(JNIEnv* env, std::string (*field)(const CustomCBData&)) {
    std::optional<CustomCBData> entry = availableEntry();
    return engine::JniHelper::newJavaString(env, entry ? field(*entry).c_str() : "");
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsStickee(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return toJava(config()->getIsStickee());
}

JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsFriendGame(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return toJava(config()->getIsFriendGame());
}

JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getFriendGameRate(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return config()->getFriendGameRate();
}

JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsMoreGame(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return toJava(config()->getIsMoreGame());
}

JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getShowCBRateMiniGame(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return config()->getShowCBRateMiniGame();
}

JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getShowCBRateGame(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return config()->getShowCBRateGame();
}

JNIEXPORT jint JNICALL Java_com_stage2d_kelvo_template_AppConfig_getHBannerShowTime(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    return truncatedToJint(config()->getHBannerShowTime());
}

JNIEXPORT jint JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataTheId(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    std::optional<CustomCBData> entry = availableEntry();
    return entry ? entry->id : -1;
}

JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataName(JNIEnv* env, jclass) {
    auto lock = holdConfigLock();
    return promotionText(env, [](const CustomCBData& entry) { return entry.name; });
}

JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env,
                                                                                            jclass) {
    auto lock = holdConfigLock();
    return promotionText(env, [](const CustomCBData& entry) { return entry.bundleId; });
}

JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env,
                                                                                            jclass) {
    auto lock = holdConfigLock();
    return promotionText(env, [](const CustomCBData& entry) { return entry.storeURL; });
}

JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env,
                                                                                                  jclass) {
    auto lock = holdConfigLock();
    return promotionText(env, [](const CustomCBData& entry) { return entry.getLocalImagePath(); });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_AppConfig_setCurrentCustomCBShowed(JNIEnv*, jclass) {
    auto lock = holdConfigLock();
    config()->setCurrentCustomCBShowed();
}

}  // extern "C"
