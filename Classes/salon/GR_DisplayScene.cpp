/*
 * Builds the result scene in two stages: init creates the layers, the buttons and the delayed
 * effects, then scene() hangs the layers on an engine scene and moves the customer and cover into
 * a centred container. Share captures the background and customer layers to a file, and the
 * finished capture opens the share sheet; a notification enables the button again. Done resets the
 * part, replaces the scene with the stage map and hides the stickee. The doodle methods rearrange
 * background, container and cover afterwards, so they rely on what scene() has set up.
 */
#include "salon/GR_DisplayScene.h"

#include <memory>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "platform/KMSharers.h"
#include "platform/KMSpread.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_RoadParts.h"
#include "sceneframework/TQBgLayer.h"
#include "sceneframework/TQUtilities.h"

// The portal banner and the shortcut button come with the promotion widgets; until their
// headers exist, the top corner stays empty.
#if __has_include("promotion/TQzoltaSprite.h") && __has_include("promotion/TQAddShortcutSprite.h")
#include "promotion/TQAddShortcutSprite.h"
#include "promotion/TQzoltaSprite.h"
#define SALON_HAS_PROMOTION_WIDGETS 1
#endif

namespace {

constexpr const char* kShareEnableNotification = "NOTIFICATION_SHAREBUTTON_ENABLE";
constexpr const char* kCaptureFile = "screen.png";
constexpr const char* kShareNormal = "common/ui_share_1.png";
constexpr const char* kShareSelected = "common/ui_share_2.png";
constexpr const char* kDoneNormal = "common/ui_done.png";
constexpr const char* kDoneSelected = "common/ui_done_1.png";
constexpr const char* kShareSound = "sub_button.mp3";
constexpr const char* kDoneSound = "main_button.mp3";
constexpr const char* kParticleFile = "pop.plist";
constexpr const char* kStarPicture = "ui_gy.png";
constexpr const char* kPictureIndexKey = "picture";
// Both delays count in seconds from init, so the burst starts 0.2 s before the interstitial is
// asked for.
constexpr float kInterstitialDelay = 1.2f;
constexpr float kParticleDelay = 1.0f;
constexpr float kCornerInset = 80.0f;
constexpr float kShortcutBelowPortal = 140.0f;
constexpr float kStarPause = 0.1f;
constexpr int kStarCount = 5;
constexpr int kStickeeKind = 2;
// The z orders belong to different parents. Container (as kCustomerZ), particles, drawing and
// doodle are ordered within customerLayer; customer (also kCustomerZ), cover and moved background
// within the container; the done, top and star layers within the engine scene.
constexpr int kCustomerZ = 1;
constexpr int kCoverZ = 5;
constexpr int kParticleZ = 10;
constexpr int kDoneLayerZ = 3;
constexpr int kTopLayerZ = 4;
constexpr int kStarLayerZ = 11;
constexpr int kBackgroundInContainerZ = -500;
constexpr int kDrawingZ = 0;
constexpr int kDoodleZ = 100;

// Touch handlers in a handed-over subtree still point into the scene it came from, which is
// about to go; none of them may hear a touch again.
void removeListenersInTree(engine::Node* node) {
    // Listeners are registered per node, so the walk has to visit the whole subtree, not just its
    // root.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(node);
    for (engine::Node* child : node->getChildren())
        removeListenersInTree(child);
}

float randomFraction() {
    return engine::RandomSource::getInstance().uniform();
}

}  // namespace

// create() must succeed first, because the layers and the container filled here are made in init.
// The background is the one layer picked here, from the scene id stored at this moment, so a
// caller sets that id before calling.
engine::Scene* GR_DisplayScene::scene(engine::Node* customer, engine::RenderTexture* picture,
                                      engine::Node* cover) {
    GR_DisplayScene* result = create();
    if (!result) {
        engine::log("GR_DisplayScene: the result scene could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(result);
    result->backgroundLayer = backgroundForScene(GameSharedService::getGameInstance()->getSceneId());
    if (result->backgroundLayer)
        scene->addChild(result->backgroundLayer);
    GR_RoadParts::addRetainedLayer(scene, result->customerLayer, 0);
    GR_RoadParts::addRetainedLayer(result->customerLayer, result->customerContainer, kCustomerZ);
    if (customer)
        result->moveIntoContainer(customer, kCustomerZ);
    // Unlike the customer and the cover, the picture is not taken out of a parent first, so it
    // must come without one. If the GL check fails it is ignored and capturedPicture stays null.
    if (TQUtilities::isGlVersionCorrect() && picture) {
        result->capturedPicture = picture;
        picture->setPosition(result->winSize.width / 2, result->winSize.height / 2);
        result->customerContainer->addChild(picture, kCoverZ);
    }
    if (cover)
        result->moveIntoContainer(cover, kCoverZ);
    GR_RoadParts::addRetainedLayer(scene, result->doneLayer, kDoneLayerZ);
    GR_RoadParts::addRetainedLayer(scene, result->topLayer, kTopLayerZ);
    GR_RoadParts::addRetainedLayer(scene, result->starLayer, kStarLayerZ);
    return scene;
}

// The file numbers do not follow the ids: id 1 shows ui_bg_2, id 2 shows ui_bg_3 and id 3 shows
// ui_bg_1. Id 4 is a valid choice with an empty layer, so unlike an unknown id it logs nothing.
engine::Layer* GR_DisplayScene::backgroundForScene(int sceneId) {
    switch (sceneId) {
        case 1:
            return TQBgLayer::layerWithFile("ui_bg_2.jpg");
        case 2:
            return TQBgLayer::layerWithFile("ui_bg_3.jpg");
        case 3:
            return TQBgLayer::layerWithFile("ui_bg_1.jpg");
        case 4:
            return engine::Layer::create();
        default:
            engine::log("GR_DisplayScene: no background for scene id %d; an empty layer stands in", sceneId);
            return engine::Layer::create();
    }
}

GR_DisplayScene* GR_DisplayScene::create() {
    return engine::createAutoreleased<GR_DisplayScene>();
}

GR_DisplayScene::~GR_DisplayScene() {
    // The centre was given a plain pointer to this object in init; left registered, it would call
    // into a destroyed scene.
    engine::NotificationCenter::getInstance()->removeObserver(this, kShareEnableNotification);
    // Null when the scene goes before the burst's delay is over or when the particle file gave
    // nothing.
    if (popParticles)
        popParticles->release();
}

// The order matters: winSize and the layers must exist before the buttons, which are placed by the
// window size and added to those layers. The layers get their parent only later, in scene().
bool GR_DisplayScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showAD(false);
    scheduleOnce(timer_selector(GR_DisplayScene::loadCB), kInterstitialDelay);
    KMAD::showStickee(true, kStickeeKind);
    winSize = engine::Director::getInstance()->getWinSize();
    customerLayer = GR_RoadParts::createRetainedLayer();
    doneLayer = GR_RoadParts::createRetainedLayer();
    topLayer = GR_RoadParts::createRetainedLayer();
    starLayer = GR_RoadParts::createRetainedLayer();
    customerContainer = engine::Node::create();
    // Keeps the container alive while it has no parent, until scene() hands it to customerLayer.
    customerContainer->retain();
    // Anchored at its middle and placed at the window's centre, so the device-sized container lies
    // evenly around that centre even if the window has another size.
    customerContainer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    customerContainer->setContentSize(kSizeDevice);
    customerContainer->setPosition(winSize.width / 2, winSize.height / 2);
    addShareButton();
    addDoneButton();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kParticleDelay),
        engine::CallFunc::create(this, call_selector(GR_DisplayScene::particleEffect)), nullptr));
    addPromotionButtons();
    engine::NotificationCenter::getInstance()->addObserver(
        this, observer_selector(GR_DisplayScene::enableShareButton), kShareEnableNotification, nullptr);
    return true;
}

void GR_DisplayScene::moveIntoContainer(engine::Node* node, int z) {
    // The old parent may hold the last reference; without the guard the node could be destroyed
    // between removal and the new addChild.
    engine::RefGuard keep(node);
    node->removeFromParentAndCleanup(true);
    // Clean-up ends actions and timers, while touch listeners are taken out of the dispatcher
    // separately. This runs before the node joins the container, so no old handler is left once it
    // is on show here.
    removeListenersInTree(node);
    customerContainer->addChild(node, z);
}

void GR_DisplayScene::addShareButton() {
    shareItem = GR_RoadParts::createButton(kShareNormal, kShareSelected, this,
                                           menu_handler(GR_DisplayScene::facebookClickCallBack));
    // The menu is moved rather than the item, which puts the button 80 in from the left and top
    // edges: in a window 960 high, at y 880.
    if (engine::Menu* menu = GR_RoadParts::addMenu(topLayer, shareItem, 0))
        menu->setPosition(kCornerInset, winSize.height - kCornerInset);
}

void GR_DisplayScene::addDoneButton() {
    doneItem = GR_RoadParts::createButton(kDoneNormal, kDoneSelected, this,
                                          menu_handler(GR_DisplayScene::doneMenuCallBack));
    if (!doneItem)
        return;
    // Placed by its own height so that it clears the bottom edge whatever the picture's size: a
    // button 100 high sits at y 70.
    doneItem->setPosition(0.5f * winSize.width, 0.7f * doneItem->getContentSize().height);
    GR_RoadParts::addMenu(doneLayer, doneItem, 0);
}

void GR_DisplayScene::addPromotionButtons() {
#ifdef SALON_HAS_PROMOTION_WIDGETS
    TQzoltaSprite* portal = TQzoltaSprite::create();
    if (!portal)
        return;
    portal->setPosition(winSize.width - kCornerInset, winSize.height - kCornerInset);
    topLayer->addChild(portal);
    // The shortcut takes its place from the portal, so it is made only when the portal exists. It
    // lies 140 lower, which is 220 below the window's top edge.
    if (TQAddShortcutSprite* shortcut = TQAddShortcutSprite::create()) {
        shortcut->setPosition(portal->getPositionX(), portal->getPositionY() - kShortcutBelowPortal);
        topLayer->addChild(shortcut);
    }
#endif
}

// Run once by the delayed action from init. On failure popParticles stays null, which the
// destructor checks for.
void GR_DisplayScene::particleEffect() {
    popParticles = engine::ParticleSystem::create(kParticleFile);
    if (!popParticles) {
        engine::log("GR_DisplayScene: no particles from \"%s\"", kParticleFile);
        return;
    }
    // Balanced by the release in the destructor; the pointer therefore stays valid after the burst
    // has left customerLayer.
    popParticles->retain();
    popParticles->setPosition(0.5f * winSize.width, 0.4f * winSize.height);
    customerLayer->addChild(popParticles, kParticleZ);
}

// Buttons and stars sit in other layers and so stay out of the picture. The particles are children
// of customerLayer, so a burst still running is captured with the customer.
engine::Array* GR_DisplayScene::captureNodes() const {
    engine::Array* nodes = engine::Array::create();
    if (backgroundLayer)
        nodes->addObject(backgroundLayer);
    nodes->addObject(customerLayer);
    return nodes;
}

void GR_DisplayScene::facebookClickCallBack(engine::Ref*) {
    GR_RoadParts::playSound(kShareSound);
    // Blocks a second capture while one is pending; enableShareButton lifts this when the
    // notification arrives, not when the file is written.
    shareItem->setEnabled(false);
    // The scene may be left before the file is written; the pending capture keeps this layer.
    auto keep = std::make_shared<engine::RefGuard>(this);
    // The callback uses this, so it carries the guard along. Copies of the callback share one
    // guard, and the layer is let go when the last copy is destroyed.
    TQUtilities::saveScreenToFile(kCaptureFile, captureNodes(),
                                  [this, keep](const std::string& path) { shareCapturedScreen(path); });
}

void GR_DisplayScene::shareCapturedScreen(const std::string& path) {
    KMSharers::showNativeShareUI("", path.c_str());
}

void GR_DisplayScene::enableShareButton(engine::Ref*) {
    if (shareItem)
        shareItem->setEnabled(true);
}

// The button is disabled first so that a second tap cannot reset and replace the scene again.
void GR_DisplayScene::doneMenuCallBack(engine::Ref*) {
    doneItem->setEnabled(false);
    GR_RoadParts::playSound(kDoneSound);
    // Comes before the map is built, because the map's init reads the people index and the passed
    // stages from the same service.
    GameSharedService::getGameInstance()->resetPart();
    // Without a map the running scene is kept; the stickee is hidden in either case.
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
    KMAD::showStickee(false, kStickeeKind);
}

void GR_DisplayScene::loadCB(float) {
    KMAD::showInterstritial();
}

void GR_DisplayScene::fbSharePictureDidFailed() {
    KMSharers::hideActivity();
}

void GR_DisplayScene::fbSharePictureDidFinish() {
    KMSharers::hideActivity();
}

void GR_DisplayScene::fbLoginDidFailed(const std::string&) {
    KMSharers::hideActivity();
}

void GR_DisplayScene::fbLoginDidFinish(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, double) {}

// Depends on backgroundLayer, which scene() sets, so it may be called only on a scene built there.
// The argument is not used.
engine::Node* GR_DisplayScene::backgroundNode(engine::Node*) {
    engine::RefGuard keep(backgroundLayer);
    // Removed without clean-up, so actions running on the background survive the move; the guard
    // holds it while it has no parent.
    backgroundLayer->removeFromParentAndCleanup(false);
    customerContainer->addChild(backgroundLayer, kBackgroundInContainerZ);
    return customerContainer;
}

// The cover last given to didDoodleFinish, or null before that; the argument is ignored.
engine::Node* GR_DisplayScene::coverDoodleNode(engine::Node*) {
    return doodleNode;
}

// Either argument may be null and its half is then skipped. The drawing goes first because the
// cover is placed at customerContainer's position, which by then is the drawing itself.
void GR_DisplayScene::didDoodleFinish(engine::Node* drawing, engine::Node* cover) {
    if (drawing) {
        // After backgroundNode the background hangs in the old container, so it is brought back
        // beside this layer before the container pointer changes.
        engine::RefGuard keepBackground(backgroundLayer);
        backgroundLayer->removeFromParentAndCleanup(false);
        if (getParent())
            getParent()->addChild(backgroundLayer);
        engine::RefGuard keepDrawing(drawing);
        drawing->removeFromParentAndCleanup(true);
        customerLayer->addChild(drawing, kDrawingZ);
        drawing->setPosition(winSize.width / 2, winSize.height / 2);
        customerContainer = drawing;
    }
    if (cover) {
        doodleNode = cover;
        engine::RefGuard keepCover(cover);
        cover->removeFromParentAndCleanup(true);
        customerLayer->addChild(cover, kDoodleZ);
        cover->setPosition(customerContainer->getPosition());
    }
}

// Starts five independent stars. Each replaces itself when it ends, so the number on screen stays
// at five as long as the picture loads.
void GR_DisplayScene::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i)
        addTwinklingStar();
}

void GR_DisplayScene::addTwinklingStar() {
    engine::Sprite* star = GR_RoadParts::addSprite(starLayer, kStarPicture, 0);
    if (!star)
        return;
    // One draw after another, in a fixed order, so a seeded source gives the same stars.
    const float x = winSize.width * randomFraction();
    const float y = winSize.height * randomFraction();
    const float growTime = randomFraction();
    const float fadeInTime = randomFraction();
    const float shrinkTime = randomFraction();
    const float fadeOutTime = randomFraction();
    star->setPosition(x, y);
    star->setOpacity(0);
    star->setScale(0.0f);
    // A Spawn lasts as long as its longer part. With grow 0.3, fade-in 0.7, shrink 0.5 and
    // fade-out 0.2, the star lives 0.7 + 0.1 + 0.5 = 1.3 s before it is removed.
    star->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(growTime, 1.0f), engine::FadeIn::create(fadeInTime),
                              nullptr),
        engine::DelayTime::create(kStarPause),
        engine::Spawn::create(engine::ScaleTo::create(shrinkTime, 0.0f), engine::FadeOut::create(fadeOutTime),
                              nullptr),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_DisplayScene::removeStarCallFunc)),
        nullptr));
}

// The last step of a star's sequence. The star is not used after its removal, which may drop the
// last reference to it.
void GR_DisplayScene::removeStarCallFunc(engine::Node* star) {
    star->removeFromParentAndCleanup(true);
    addTwinklingStar();
}

// Resets everything, where done resets only the part, and stays on this scene.
void GR_DisplayScene::replayClickCallBack(engine::Ref*) {
    GR_RoadParts::playSound(kShareSound);
    GameSharedService::getGameInstance()->resetAll();
}

void GR_DisplayScene::screenshotsClickCallBack(engine::Ref*) {
    // Gathered as for sharing; saving to the album is not offered.
    static_cast<void>(captureNodes());
    static_cast<void>(getPicturePath());
}

// Built from the stored index: 12 gives "12.png", and with nothing stored the name is "0.png".
std::string GR_DisplayScene::getPicturePath() {
    return std::to_string(engine::UserDefault::getInstance()->getIntegerForKey(kPictureIndexKey, 0)) + ".png";
}

void GR_DisplayScene::emailClickCallBack(engine::Ref*) {}

void GR_DisplayScene::clickDrawButton() {
    GR_RoadParts::playSound(kDoneSound);
}

void GR_DisplayScene::openzoltaClick() {
    KMSpread::openzoltaUrl();
}

void GR_DisplayScene::addToScreen() {
    KMSpread::addToScreen();
}
