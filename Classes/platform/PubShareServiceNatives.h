#pragma once

#include <jni.h>

// The natives of the Java class com.stage2d.kelvo.template.PubShareService: the Java side's
// callbacks (finished video, reward offer, offer bar, writable folder, ...). Java may call them
// from any of its threads. Each one logs its line and copies its arguments on the calling
// thread and hands the effect to the game loop, where it runs at the next frame in arrival
// order; no game state is touched on the calling thread.

extern "C" {

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_pictureDidSave(JNIEnv* env,
                                                                                      jclass clazz,
                                                                                      jint result);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_changeTotalMoney(JNIEnv* env,
                                                                                        jclass clazz,
                                                                                        jint total);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jclass clazz, jboolean received, jstring iconUrl, jstring appName, jstring appUrl,
    jstring appId, jstring localUrl);
JNIEXPORT void JNICALL
Java_com_stage2d_kelvo_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_didCompleteVideo(JNIEnv* env,
                                                                                        jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_onUnityAdsVideoCompleted(JNIEnv* env,
                                                                                                jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_showWarnVideo(JNIEnv* env,
                                                                                     jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_removeWarnVideo(JNIEnv* env,
                                                                                       jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_endDirector(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_setWritablePaht(JNIEnv* env,
                                                                                       jclass clazz,
                                                                                       jstring path);

}  // extern "C"
