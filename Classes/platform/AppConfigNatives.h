#pragma once

#include <jni.h>

// The native methods of the Java class com.stage2d.kelvo.template.AppConfig: the remote ad
// settings and the promotion entry to show. The Java side calls them on its own threads; each
// answers at once, holding the configuration lock for the call. Strings are new local
// references owned by the caller, valid Java text whatever bytes the remote documents held.

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsStickee(JNIEnv* env, jclass type);
JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsFriendGame(JNIEnv* env,
                                                                                     jclass type);
JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getFriendGameRate(JNIEnv* env,
                                                                                     jclass type);
JNIEXPORT jboolean JNICALL Java_com_stage2d_kelvo_template_AppConfig_getIsMoreGame(JNIEnv* env, jclass type);
JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getShowCBRateMiniGame(JNIEnv* env,
                                                                                         jclass type);
JNIEXPORT jfloat JNICALL Java_com_stage2d_kelvo_template_AppConfig_getShowCBRateGame(JNIEnv* env,
                                                                                     jclass type);
// Truncated toward zero and clamped to the jint range.
JNIEXPORT jint JNICALL Java_com_stage2d_kelvo_template_AppConfig_getHBannerShowTime(JNIEnv* env, jclass type);
// The promotion getters each ask for the entry to show anew: -1 or "" when none is available.
JNIEXPORT jint JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataTheId(JNIEnv* env,
                                                                                      jclass type);
JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataName(JNIEnv* env,
                                                                                        jclass type);
JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env,
                                                                                            jclass type);
JNIEXPORT jstring JNICALL Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env,
                                                                                            jclass type);
JNIEXPORT jstring JNICALL
Java_com_stage2d_kelvo_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_AppConfig_setCurrentCustomCBShowed(JNIEnv* env,
                                                                                          jclass type);

}  // extern "C"
