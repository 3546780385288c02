/*
 * Builds the title screen with its animated logo, start button, mini-games button and music
 * switch, and handles their taps. scene() creates the layer, whose init fills four sub-layers,
 * then stacks those with the background in a new scene. Start replaces the title with the map,
 * while the mini-games page is pushed on top of it. The music flag in GameSharedService is shared
 * state: it picks the switch's pictures when the screen is built and is flipped by each tap on the
 * switch.
 */
#include "salon/GR_StartScene.h"

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "platform/KMAD.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_RoadParts.h"
#include "sceneframework/TQBgLayer.h"

// The portal banner and the shortcut button come with the promotion widgets; until their
// headers exist, the bottom-right corner stays empty.
#if __has_include("promotion/TQzoltaSprite.h") && __has_include("promotion/TQAddShortcutSprite.h")
#include "promotion/TQAddShortcutSprite.h"
#include "promotion/TQzoltaSprite.h"
#define SALON_HAS_PROMOTION_WIDGETS 1
#endif

namespace {

constexpr const char* kBackgroundPicture = "ui_bg_0.jpg";
constexpr const char* kTitlePicture = "ui_kjjm_zt.png";
constexpr const char* kMiniGamesNormal = "common/pt_play4.png";
constexpr const char* kMiniGamesSelected = "common/pt_play5.png";
constexpr const char* kStartNormal = "ui_start_1.png";
constexpr const char* kStartSelected = "ui_start_2.png";
constexpr const char* kMusicOnNormal = "ui_music_1.png";
constexpr const char* kMusicOnSelected = "ui_music_2.png";
constexpr const char* kMusicOffNormal = "ui_music_3.png";
constexpr const char* kMusicOffSelected = "ui_music_4.png";
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr const char* kMusic = "game.mp3";
constexpr int kHubFromTitle = 4;
constexpr float kTitleGrowTime = 1.0f;
constexpr float kTitleStartScale = 0.01f;
// The start button's heights are absolute design units, not fractions of the window.
constexpr float kStartEnterY = 360.0f;
constexpr float kStartRestY = 410.0f;
constexpr float kStartDelay = 0.3f;
constexpr float kStartSlideTime = 0.5f;
constexpr float kShortcutLeftOfPortal = 140.0f;
constexpr int kBackgroundZ = 0;
constexpr int kTitleSceneZ = 1;
constexpr int kMusicLayerZ = 2;
constexpr int kMenuLayerZ = 1;
constexpr int kTitleLayerZ = 3;
constexpr int kStartLayerZ = 3;
constexpr int kButtonMenuZ = 3;
constexpr int kStartMenuZ = 2;

engine::Director* director() {
    return engine::Director::getInstance();
}

}  // namespace

engine::Scene* GR_StartScene::scene() {
    GR_StartScene* title = create();
    if (!title) {
        engine::log("GR_StartScene: the title scene could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    // The background needs no retained reference like the sub-layers, because it is made here and
    // added at once. If it is null, the title is shown without one.
    title->backgroundLayer = TQBgLayer::layerWithFile(kBackgroundPicture);
    if (title->backgroundLayer)
        scene->addChild(title->backgroundLayer, kBackgroundZ);
    scene->addChild(title, kTitleSceneZ);
    GR_RoadParts::addRetainedLayer(scene, title->musicLayer, kMusicLayerZ);
    GR_RoadParts::addRetainedLayer(scene, title->menuLayer, kMenuLayerZ);
    GR_RoadParts::addRetainedLayer(scene, title->titleLayer, kTitleLayerZ);
    GR_RoadParts::addRetainedLayer(scene, title->startLayer, kStartLayerZ);
    return scene;
}

GR_StartScene* GR_StartScene::create() {
    return engine::createAutoreleased<GR_StartScene>();
}

bool GR_StartScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showAD(false);
    musicLayer = GR_RoadParts::createRetainedLayer();
    menuLayer = GR_RoadParts::createRetainedLayer();
    titleLayer = GR_RoadParts::createRetainedLayer();
    startLayer = GR_RoadParts::createRetainedLayer();
    // The four layers have to exist before these steps, since addSprite and addMenu add nothing to
    // a null parent. The mini-games button's height is passed on because the portal banner is
    // lined up with it, and the banner in turn places the shortcut button.
    placeBatteryButton();
    addTitle();
    const float miniGamesHeight = addMiniGamesButton();
    addStartButton();
    addMusicToggle();
    engine::Node* portal = addPortalBanner(miniGamesHeight);
    placePrivacyButton();
    addShortcutButton(portal);
    return true;
}

void GR_StartScene::placeBatteryButton() {
    engine::MenuItemImage* battery = addBatteryButton(menuLayer);
    const engine::Size& size = battery->getContentSize();
    battery->setPosition(0.5f * kSizeDevice.width, kSizeDevice.height - size.height / 2);
}

void GR_StartScene::addTitle() {
    titleSprite = GR_RoadParts::addSprite(titleLayer, kTitlePicture, 0);
    if (!titleSprite)
        return;
    // Anchored at the middle of its top edge, the logo grows downwards from a fixed upper line.
    titleSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    titleSprite->setPosition(0.5f * kSizeDevice.width, 0.97f * kSizeDevice.height);
    titleSprite->setScale(kTitleStartScale);
    // FadeIn starts from the current opacity, so the logo is made transparent first; Spawn then
    // runs the fade and the growth together over the same second.
    titleSprite->setOpacity(0);
    titleSprite->runAction(engine::Spawn::create(engine::FadeIn::create(kTitleGrowTime),
                                                 engine::ScaleTo::create(kTitleGrowTime, 1.0f), nullptr));
}

float GR_StartScene::addMiniGamesButton() {
    engine::MenuItemImage* item = GR_RoadParts::createButton(kMiniGamesNormal, kMiniGamesSelected, this,
                                                             menu_handler(GR_StartScene::toMini));
    // A height of 0 stands for a missing button; the portal banner's centre then lies on the
    // bottom edge.
    if (!item)
        return 0.0f;
    const engine::Size& size = item->getContentSize();
    item->setPosition(size.width / 2, size.height / 2);
    GR_RoadParts::addMenu(menuLayer, item, kButtonMenuZ);
    return size.height;
}

void GR_StartScene::addStartButton() {
    startItem =
        GR_RoadParts::createButton(kStartNormal, kStartSelected, this, menu_handler(GR_StartScene::toStart));
    if (!startItem)
        return;
    // The button starts beyond the window's right edge and, after 0.3 s, slides to its resting
    // place in 0.5 s, rising 50 units on the way. In a window 1000 wide it goes from x 1200 to x
    // 650.
    startItem->setPosition(1.2f * kSizeDevice.width, kStartEnterY);
    GR_RoadParts::addMenu(startLayer, startItem, kStartMenuZ);
    startItem->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStartDelay),
        engine::MoveTo::create(kStartSlideTime, engine::Vec2(0.65f * kSizeDevice.width, kStartRestY)),
        nullptr));
}

void GR_StartScene::addMusicToggle() {
    // The pictures follow the shared flag, not what the audio engine is doing, so toMusic has to
    // keep the two in step.
    const bool on = GameSharedService::getGameInstance()->getIsPlayMusic();
    musicItem = GR_RoadParts::createButton(on ? kMusicOnNormal : kMusicOffNormal,
                                           on ? kMusicOnSelected : kMusicOffSelected, this,
                                           menu_handler(GR_StartScene::toMusic));
    if (!musicItem)
        return;
    const engine::Size& size = musicItem->getContentSize();
    // At 0.7 of its size from each edge the switch keeps a gap of 0.2 of its size: a 100-unit
    // picture is centred 70 units in and leaves 20 free.
    musicItem->setPosition(kSizeDevice.width - 0.7f * size.width, kSizeDevice.height - 0.7f * size.height);
    GR_RoadParts::addMenu(musicLayer, musicItem, kButtonMenuZ);
}

engine::Node* GR_StartScene::addPortalBanner(float miniGamesHeight) {
#ifdef SALON_HAS_PROMOTION_WIDGETS
    TQzoltaSprite* portal = TQzoltaSprite::create();
    if (!portal)
        return nullptr;
    // The banner sits at the right edge with its centre level with the mini-games button's: a
    // button 120 high puts both at y 60.
    portal->setPosition(kSizeDevice.width - portal->getContentSize().width / 2, miniGamesHeight / 2);
    addChild(portal);
    return portal;
#else
    static_cast<void>(miniGamesHeight);
    return nullptr;
#endif
}

void GR_StartScene::addShortcutButton(engine::Node* portal) {
    // Without the promotion widgets addPortalBanner returns null, so this test alone ends the
    // method in such a build.
    if (!portal)
        return;
#ifdef SALON_HAS_PROMOTION_WIDGETS
    if (TQAddShortcutSprite* shortcut = TQAddShortcutSprite::create()) {
        shortcut->setPosition(portal->getPositionX() - kShortcutLeftOfPortal, portal->getPositionY());
        addChild(shortcut);
    }
#endif
}

void GR_StartScene::placePrivacyButton() {
    engine::MenuItemImage* privacy = addPrivacyPolicyButton(this);
    const engine::Size& size = privacy->getContentSize();
    privacy->setPosition(size.width / 2, kSizeDevice.height - size.height / 2);
}

void GR_StartScene::toStart(engine::Ref*) {
    GR_RoadParts::playSound(kButtonSound);
    if (engine::Scene* map = GR_HallScene::scene())
        director()->replaceScene(map);
}

void GR_StartScene::toMini(engine::Ref*) {
    GR_RoadParts::playSound(kButtonSound);
    // Pushing keeps the title scene alive underneath, so popping the page returns to it without a
    // new init; replaceScene, as used for the map, would drop it.
    director()->pushScene(MiniGameMainPage::scene(kHubFromTitle, true));
    KMAD::logFlurryEvent("MiniGamesFromStart");
    KMAD::logFlurryTimedEvent("MiniGames");
}

void GR_StartScene::toMusic(engine::Ref*) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    GR_RoadParts::playSound(kButtonSound);
    // The flag is read before anything changes, and each branch then sets the player, the pictures
    // and the flag together. Leaving one out would make the next tap, or the next title screen,
    // work from the wrong state.
    if (shared->getIsPlayMusic()) {
        audio->stopBackgroundMusic();
        showMusicPictures(false);
        shared->setIsPlayMusic(false);
    } else {
        audio->playBackgroundMusic(kMusic, true);
        showMusicPictures(true);
        shared->setIsPlayMusic(true);
    }
}

void GR_StartScene::showMusicPictures(bool on) {
    // musicItem has to exist here, which holds because toMusic is that item's own tap handler. A
    // picture that cannot be loaded leaves the old one in place, while the music and the flag
    // still change.
    engine::Sprite* normal = GR_RoadParts::createSprite(on ? kMusicOnNormal : kMusicOffNormal);
    engine::Sprite* selected = GR_RoadParts::createSprite(on ? kMusicOnSelected : kMusicOffSelected);
    if (normal)
        musicItem->setNormalImage(normal);
    if (selected)
        musicItem->setSelectedImage(selected);
}
