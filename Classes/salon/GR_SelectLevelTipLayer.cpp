/*
 * Builds the screen on which a customer asks for a chosen stage, and leads on to the treatment or
 * back to the map. scene() creates the layer, whose init spreads the pictures and buttons over
 * this layer and two sub-layers, and then adds all three to a new scene. The stage number and the
 * customer's index pick the pictures, and the stage number later picks the treatment. A tap on
 * start only schedules goStart, which swaps the scene after the delay; back swaps it at once.
 */
#include "salon/GR_SelectLevelTipLayer.h"

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "platform/KMSpread.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_RoadParts.h"
#include "treatments/GR_FaceCleanScene.h"
#include "treatments/GR_FootSalonScene.h"
#include "treatments/GR_LegScene.h"
#include "treatments/GR_UnderarmWaxingScene.h"

namespace {

constexpr float kStartDelay = 0.6f;
constexpr float kInterstitialDelay = 0.6f;
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr const char* kBackgroundPicture = "ui_smt_1.jpg";
constexpr const char* kPortraitFormat = "ui_smtr_%d.png";
constexpr const char* kTopBarPicture = "ui_smt_18.png";
constexpr const char* kBubbleFormat = "ui_smt_%d.png";
constexpr const char* kStagePictureFormat = "ui_smtt_%d.jpg";
constexpr const char* kStageTitleFormat = "ui_smwz_%d.png";
constexpr const char* kStartNormal = "ui_tsjm_button_3.png";
constexpr const char* kStartSelected = "ui_tsjm_button_4.png";
constexpr const char* kBackNormal = "ui_tsjm_button_1.png";
constexpr const char* kBackSelected = "ui_tsjm_button_2.png";
constexpr int kBackgroundZ = -1;
constexpr int kPortraitZ = 1;
constexpr int kBubbleZ = 2;
constexpr int kStagePictureZ = 1;
constexpr int kTopBarZ = 5;
constexpr int kStageTitleZ = 6;
constexpr int kIntroZ = 1;
constexpr int kSubLayerZ = 2;

// The treatment of a stage; null for a number that has none.
engine::Scene* treatmentScene(int stage) {
    switch (stage) {
        case 1:
            return GR_LegScene::scene();
        case 2:
            return GR_UnderarmWaxingScene::createScene();
        case 3:
            return GR_FaceCleanScene::scene();
        case 4:
            return GR_FootSalonScene::createScene();
        default:
            return nullptr;
    }
}

}  // namespace

engine::Scene* GR_SelectLevelTipLayer::scene(int stage) {
    GR_SelectLevelTipLayer* intro = create(stage);
    if (!intro) {
        engine::log("GR_SelectLevelTipLayer: the intro of stage %d could not be built", stage);
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(intro, kIntroZ);
    GR_RoadParts::addRetainedLayer(scene, intro->customerLayer, kSubLayerZ);
    GR_RoadParts::addRetainedLayer(scene, intro->buttonLayer, kSubLayerZ);
    return scene;
}

GR_SelectLevelTipLayer* GR_SelectLevelTipLayer::create(int stage) {
    return engine::createAutoreleased<GR_SelectLevelTipLayer>(stage);
}

bool GR_SelectLevelTipLayer::init(int stageNumber) {
    if (!TQIAPScene::init())
        return false;
    KMAD::showAD(false);
    stage = stageNumber;
    scheduleOnce(timer_selector(GR_SelectLevelTipLayer::loadCB), kInterstitialDelay);
    customerLayer = GR_RoadParts::createRetainedLayer();
    buttonLayer = GR_RoadParts::createRetainedLayer();
    peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    // The order of these steps matters: the bubble is placed by the portrait's size, the stage
    // picture becomes a child of the background, and the title needs the start button's height.
    // The sub-layers, stage and peopleIndex have to be set before them.
    addBackground();
    addPortrait();
    addTopBar();
    addSpeechBubble();
    addStagePicture();
    addStageTitle();
    addStartButton();
    addBackButton();
    placeStageTitle();
    return true;
}

void GR_SelectLevelTipLayer::addBackground() {
    backgroundSprite = GR_RoadParts::addSprite(this, kBackgroundPicture, kBackgroundZ);
    if (!backgroundSprite)
        return;
    const engine::Size& size = backgroundSprite->getContentSize();
    backgroundSprite->setAnchorPoint(engine::Vec2::ZERO);
    backgroundSprite->setPosition(engine::Vec2::ZERO);
    // Width and height are scaled separately, so the picture fills the window whatever its shape:
    // 800 x 600 in a 960 x 640 window gives factors of 1.2 and about 1.07.
    backgroundSprite->setScale(kSizeDevice.width / size.width, kSizeDevice.height / size.height);
}

void GR_SelectLevelTipLayer::addPortrait() {
    portraitSprite = GR_RoadParts::addSprite(
        customerLayer, GR_RoadParts::pictureName(kPortraitFormat, peopleIndex), kPortraitZ);
    if (!portraitSprite)
        return;
    portraitSprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // The anchor is the middle of the bottom edge, so at 0.45 of its own width the portrait hangs
    // over the window's left edge by 0.05 of it: 20 units for a portrait 400 wide.
    portraitSprite->setPosition(0.45f * portraitSprite->getContentSize().width, 0.0f);
}

void GR_SelectLevelTipLayer::addTopBar() {
    engine::Sprite* bar = GR_RoadParts::addSprite(this, kTopBarPicture, kTopBarZ);
    if (!bar)
        return;
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(0.5f * kSizeDevice.width, kSizeDevice.height);
    // Only the width is stretched; the bar keeps its own height and hangs from the top edge.
    bar->setScaleX(kSizeDevice.width / bar->getContentSize().width);
}

void GR_SelectLevelTipLayer::addSpeechBubble() {
    // A customer has four consecutive bubbles for stages 1 to 4, and the numbering starts at 2:
    // customer 1 uses 2 to 5, customer 2 uses 6 to 9. Customer 2 at stage 3 gives 4 * 1 + 3 + 1 =
    // 8, so ui_smt_8.png.
    const int bubble = 4 * (peopleIndex - 1) + stage + 1;
    engine::Sprite* sprite =
        GR_RoadParts::addSprite(customerLayer, GR_RoadParts::pictureName(kBubbleFormat, bubble), kBubbleZ);
    if (!sprite)
        return;
    // A missing portrait does not stop the bubble; a default Size stands in for it. With a 400 x
    // 600 portrait the bubble's lower-left corner lands at (200, 516).
    const engine::Size portrait = portraitSprite ? portraitSprite->getContentSize() : engine::Size();
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(0.5f * portrait.width, 0.86f * portrait.height);
}

void GR_SelectLevelTipLayer::addStagePicture() {
    // As a child of the background this picture is stretched with it, and its position is in the
    // background's unscaled units. Without a background addSprite returns null, so the line below
    // that reads the background's size is not reached.
    engine::Sprite* picture = GR_RoadParts::addSprite(
        backgroundSprite, GR_RoadParts::pictureName(kStagePictureFormat, stage), kStagePictureZ);
    if (!picture)
        return;
    picture->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    picture->setPosition(backgroundSprite->getContentSize().width, 0.0f);
}

void GR_SelectLevelTipLayer::addStageTitle() {
    stageTitleSprite =
        GR_RoadParts::addSprite(this, GR_RoadParts::pictureName(kStageTitleFormat, stage), kStageTitleZ);
}

void GR_SelectLevelTipLayer::addStartButton() {
    startItem = GR_RoadParts::createButton(kStartNormal, kStartSelected, this,
                                           menu_handler(GR_SelectLevelTipLayer::clickStart));
    if (!startItem)
        return;
    const engine::Size& size = startItem->getContentSize();
    startItem->setPosition(kSizeDevice.width - 0.5f * size.width, kSizeDevice.height - 0.5f * size.height);
    GR_RoadParts::addMenu(buttonLayer, startItem, 0);
}

void GR_SelectLevelTipLayer::addBackButton() {
    engine::MenuItemImage* back =
        GR_RoadParts::createButton(kBackNormal, kBackSelected, [this](engine::Ref*) { goBack(); });
    if (!back)
        return;
    const engine::Size& size = back->getContentSize();
    back->setPosition(0.5f * size.width, kSizeDevice.height - 0.5f * size.height);
    GR_RoadParts::addMenu(customerLayer, back, 0);
}

void GR_SelectLevelTipLayer::placeStageTitle() {
    if (!stageTitleSprite)
        return;
    // The title is centred level with the middle of the start button; without that button its
    // centre sits on the window's top edge.
    const float startHeight = startItem ? startItem->getContentSize().height : 0.0f;
    stageTitleSprite->setPosition(0.5f * kSizeDevice.width, kSizeDevice.height - 0.5f * startHeight);
}

void GR_SelectLevelTipLayer::clickStart(engine::Ref* sender) {
    // Disabling the item keeps a second tap from scheduling another start during the delay. The
    // cast is unchecked, so the sender has to be a menu item.
    static_cast<engine::MenuItem*>(sender)->setEnabled(false);
    scheduleOnce(timer_selector(GR_SelectLevelTipLayer::goStart), kStartDelay);
    GR_RoadParts::playSound(kButtonSound);
}

void GR_SelectLevelTipLayer::goStart(float) {
    if (engine::Scene* treatment = treatmentScene(stage))
        engine::Director::getInstance()->replaceScene(treatment);
}

void GR_SelectLevelTipLayer::goBack() {
    GR_RoadParts::playSound(kButtonSound);
    // The map is built before anything is replaced, so if that fails the intro stays on screen.
    if (engine::Scene* map = GR_HallScene::scene())
        engine::Director::getInstance()->replaceScene(map);
}

void GR_SelectLevelTipLayer::loadCB(float) {
    KMSpread::loadChartBoost(false);
}

void GR_SelectLevelTipLayer::showAlert() {}
