/*
 * Launch runs as a fixed sequence in which later steps use what earlier ones set up: the view must
 * exist before the design size is computed from its frame, and the size, art resolution and
 * notification root are in place before the first scene is built. Afterwards the background and
 * foreground callbacks work as a pair: one stops the animation and notes the time, the other
 * resumes it, may offer the shortcut and asks for a fresh configuration.
 */
#include "core/SalonApp.h"

#include "core/GameSharedService.h"
#include "core/WeakListener.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Node.h"
#include "platform/KMAD.h"
#include "platform/KMSpread.h"
#include "promotion/TQAddShortcut.h"
#include "remoteconfig/AppConfig.h"
#include "remoteconfig/CustomCBData.h"
#include "salon/GR_StartScene.h"
#include "sceneframework/TQUtilities.h"

engine::Size kSizeDevice(640.0f, 960.0f);
engine::Size kMiniGameSizeDevice(640.0f, 960.0f);

namespace {

constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
constexpr int64_t kShortcutAbsenceSeconds = 45;
constexpr const char* kBackgroundMusic = "game.mp3";
constexpr float kBackgroundMusicVolume = 0.2f;

engine::Director* director() {
    return engine::Director::getInstance();
}

// The design area takes the frame's aspect ratio: the wider frame keeps the height 960, the
// taller one the width 640.
engine::Size designSizeForFrame(const engine::Size& frame) {
    // Written as a negation so that NaN is caught along with zero and negative sizes; the
    // divisions below need both sides to be positive.
    if (!(frame.width > 0.0f && frame.height > 0.0f)) {
        engine::log("SalonApp: frame %g x %g has no area; using the 640 x 960 design size",
                    static_cast<double>(frame.width), static_cast<double>(frame.height));
        return engine::Size(kDesignWidth, kDesignHeight);
    }
    // The limit is 640 / 960, about 0.667. A 1536 x 2048 frame has 0.75 and gives 720 x 960; a
    // 1080 x 1920 frame has 0.5625 and gives 640 x about 1138. Neither side ever falls below the
    // design minimum.
    if (frame.width / frame.height >= kDesignWidth / kDesignHeight)
        return engine::Size(kDesignHeight * frame.width / frame.height, kDesignHeight);
    return engine::Size(kDesignWidth, kDesignWidth * frame.height / frame.width);
}

}  // namespace

SalonApp::SalonApp() {
    // Eight bits for each colour channel and alpha, 24 for depth and 8 for stencil. They are set
    // in the constructor because they must be known before the view is created.
    setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

// The platform keeps the application until the process ends; only a host that drops it
// earlier (a test) gets here.
SalonApp::~SalonApp() {
    // The pointer is still null if launch never ran.
    if (weakListener)
        weakListener->release();
}

bool SalonApp::applicationDidFinishLaunching() {
    startRemoteServices();
    prepareView();
    fixDesignSize();
    chooseArtResolution();
    installNotificationRoot();
    startSound();
    director()->runWithScene(GR_StartScene::scene());
    showAddShortcutDialog();
    return true;
}

void SalonApp::startRemoteServices() {
    KMAD::loadAD();
    KMAD::cacheInterstritial();
    KMSpread::saveStartGameFlurryEvent();
    AppConfig::getInstance()->doGetConfig(KMSpread::getAppVersion());
    // The checker is a static function, so it does not depend on the listener object created
    // below.
    CustomCBData::setInstalledChecker(&WeakListener::checkAppIsInstall);
    weakListener = WeakListener::create();
    // Balances the release in the destructor; without it the autoreleased object would not outlive
    // the launch.
    weakListener->retain();
}

void SalonApp::prepareView() {
    // A view that the host has already installed is kept.
    if (!director()->getGLView())
        director()->setGLView(engine::GLView::create("HelloWorld"));
    director()->setDisplayStats(false);
    director()->setAnimationInterval(1.0 / 60);
}

void SalonApp::fixDesignSize() {
    engine::GLView* view = director()->getGLView();
    engine::Size design = designSizeForFrame(view->getFrameSize());
    // The design size has the frame's own aspect ratio, so ShowAll fills the screen without
    // borders.
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::ShowAll);
    // Read back from the director, so layouts use the size the engine really adopted. This must
    // follow the call above.
    kSizeDevice = director()->getWinSize();
    kMiniGameSizeDevice = kSizeDevice;
}

void SalonApp::chooseArtResolution() {
    // Either the larger pictures are found through the extra search path, or the smaller ones are
    // stretched: at a factor of 0.5 a picture 320 pixels wide covers 640 design units.
    if (TQUtilities::isShowHighRetinaImages())
        engine::FileUtils::getInstance()->addSearchPath("ipad");
    else
        director()->setContentScaleFactor(0.5f);
}

void SalonApp::installNotificationRoot() {
    engine::Node* root = engine::Node::create();
    director()->setNotificationNode(root);
    // The shared service stores the bare pointer and does not retain it, so the node has to stay
    // installed with the director for as long as scenes use it.
    GameSharedService::getGameInstance()->setNotificationRootNode(root);
}

void SalonApp::startSound() {
    GameSharedService::getGameInstance()->preloadSoundEffect();
    auto* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic(kBackgroundMusic, true);
    audio->setBackgroundMusicVolume(kBackgroundMusicVolume);
}

void SalonApp::applicationDidEnterBackground() {
    director()->stopAnimation();
    engine::log("---applicationDidEnterBackground");
    backgroundTime = engine::WallClock::now();
    isInBackground = true;
}

void SalonApp::applicationWillEnterForeground() {
    // A foreground call without an earlier background call, as can happen around launch, changes
    // nothing.
    if (!isInBackground)
        return;
    isInBackground = false;
    director()->startAnimation();
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_SHAREBUTTON_ENABLE");
    engine::log("---applicationWillEnterForeground");
    showAddShortcutDialog();
    if (weakListener)
        weakListener->refreshConfig();
}

void SalonApp::showAddShortcutDialog() {
    // At launch backgroundTime is still 0, so the difference is the whole time since the epoch and
    // the dialog is requested on every cold start. After a return, exactly 45 seconds is not
    // enough but 46 is. A clock set back gives a negative difference and no dialog.
    if (engine::WallClock::now() - backgroundTime > kShortcutAbsenceSeconds)
        TQAddShortcut::getInstance()->showDialog(false);
}
