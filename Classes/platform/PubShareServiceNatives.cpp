#include "platform/PubShareServiceNatives.h"

#include <functional>
#include <string>
#include <utility>

#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/FileUtils.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"
#include "promotion/TQAutoWarnVideo.h"

namespace {

// Runs `effect` on the game loop at its next frame; callable from any thread.
void onGameLoop(std::function<void()> effect) {
    engine::Director::getInstance()->getScheduler()->post(std::move(effect));
}

// An owned copy of a Java string; "" for null.
std::string copied(JNIEnv* env, jstring text) {
    return engine::JniHelper::toStdString(env, text);
}

GameSharedService* shared() {
    return GameSharedService::getGameInstance();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_pictureDidSave(JNIEnv*, jclass,
                                                                                      jint result) {
    const int value = result;
    onGameLoop([value] { KMSharers::pictureDidSave(value); });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_changeTotalMoney(JNIEnv*, jclass,
                                                                                        jint) {}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jclass, jboolean, jstring iconUrl, jstring appName, jstring appUrl, jstring appId,
    jstring localUrl) {
    engine::log(">>>>>>Response1");
    onGameLoop([icon = copied(env, iconUrl), name = copied(env, appName), url = copied(env, appUrl),
                id = copied(env, appId), local = copied(env, localUrl)] {
        shared()->setPreparedForRewardDownload(true);
        shared()->setRewardInfoCorrect(true);
        shared()->setRewardIconUrl(icon.c_str());
        shared()->setRewardAppName(name.c_str());
        shared()->setRewardAppUrl(url.c_str());
        shared()->setRewardAppLocalUrl(local.c_str());
        shared()->setRewardAppID(id.c_str());
    });
}

JNIEXPORT void JNICALL
Java_com_stage2d_kelvo_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv*, jclass) {
    engine::log(">>>>>>Response3");
    onGameLoop([] {
        shared()->setPreparedForRewardDownload(true);
        shared()->setRewardInfoCorrect(false);
    });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_didCompleteVideo(JNIEnv*, jclass) {
    onGameLoop([] { shared()->onVideoCompleted(); });
}

// The coin shop asks for this network's video with reward kind 2 and is paid its coins; any
// other kind is an unlock video, as before. The kind is read on the game loop, where it is set.
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_onUnityAdsVideoCompleted(JNIEnv*,
                                                                                                jclass) {
    onGameLoop([] {
        if (shared()->unityAdsRewardKind == GameSharedService::kUnityAdsRewardCoins)
            shared()->onUnityAdsVideoCompleted();
        else
            shared()->onVideoCompleted();
    });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_showWarnVideo(JNIEnv*, jclass) {
    onGameLoop([] { TQAutoWarnVideo::getInstance()->showWarnVideo(); });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_removeWarnVideo(JNIEnv*, jclass) {
    onGameLoop([] { TQAutoWarnVideo::getInstance()->removeWarn(); });
}

JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_endDirector(JNIEnv*, jclass) {
    engine::log("---endDirector");
    onGameLoop([] { KMSpread::scheduleTolvanneNotification(); });
}

// The file utilities end the folder with "/" and refuse an empty path (with a log line), so a
// null or empty path from Java leaves the folder as it was.
JNIEXPORT void JNICALL Java_com_stage2d_kelvo_template_PubShareService_setWritablePaht(JNIEnv* env, jclass,
                                                                                       jstring path) {
    onGameLoop([folder = copied(env, path)] { engine::FileUtils::getInstance()->setWritablePath(folder); });
}

}  // extern "C"
