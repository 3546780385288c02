#include "treatments/GR_LegScene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/GameSharedService.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"
#include "salon/GR_RoadParts.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "sceneframework/TQBgLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVTouchableSprite.h"
#include "treatments/NodeExtraProperty1.h"

using engine::Vec2;

namespace {

constexpr int kStageNumber = 1;
constexpr const char* kBackground = "ui_bg_2.jpg";
constexpr const char* kAdStripPicture = "common/ui_ad.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDoneSelected = "ui_done_4.png";
constexpr const char* kDoneArrowPicture = "jiantou 2.png";
constexpr const char* kBedPicture = "ui_chuang.png";
constexpr const char* kLegPicture = "leg_body.png";
constexpr const char* kHairPicture = "leg_problem_ctm.png";
constexpr const char* kTrayBarPicture = "ui_zz_2.png";
constexpr const char* kSoapTrayPicture = "leg_xzt_fz.png";
constexpr const char* kMaskTipPicture = "leg_tool_jmp_2.png";
constexpr const char* kLockBadgePicture = "unlock/gficon.png";
constexpr const char* kBurstFile = "jilu_ok.plist";
constexpr const char* kArrowPicture = "common/ui_jt.png";
constexpr const char* kFingerPicture = "common/ui_finger.png";
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr const char* kMiniGameOpenedFormat = "LEVEL_%d_MINI_%d";
constexpr const char* kVideoOpenedKey = "UNLOCK_LEGSPA_MOSTEVA_";

constexpr int kBodyLayerZ = 2;
constexpr int kToolLayerZ = 3;
constexpr int kMiniGameLayerZ = 4;
constexpr int kUiLayerZ = 5;
constexpr int kSpareLayer1Z = 9;
constexpr int kShakeLayerZ = 10;
constexpr int kSpareLayer2Z = 8;
constexpr int kSceneLayerZ = 1;
constexpr int kBedZ = 1;
constexpr int kLegZ = 3;
constexpr int kFaceZ = 1;
constexpr int kHairPatchZ = 3;
constexpr int kHairZ = 5;
constexpr int kCreamPatchZ = 5;
constexpr int kRedMarkZ = 4;
constexpr int kWaterDropZ = 7;
constexpr int kDoneArrowZ = 5;
constexpr int kLockBadgeZ = 1;
constexpr int kBurstZ = 11;
constexpr int kTalkZ = 20;
constexpr int kStageTipZ = 20;
constexpr int kStageTipOfFoot = 4;
constexpr int kFootLevelIndex = 2;

const engine::Color3B kWaitingTint(50, 50, 50);
constexpr double kOffPageFactor = 1.5;
constexpr float kSlideTime = 0.3f;
constexpr double kBedPointFactor = 0.49;
constexpr float kBedPointY = 490.0f;
constexpr float kMirroredHairScale = 0.8f;
constexpr float kBlinkFrameTime = 0.2f;
constexpr int kBlinkShortest = 3;
constexpr int kBlinkLongest = 5;
constexpr float kPulseTime = 0.3f;
constexpr float kPulseRest = 0.1f;
constexpr float kShowerPulse = 0.7f;
constexpr float kToolPulse = 0.9f;
constexpr float kArrowBob = 15.0f;
constexpr float kArrowBobTime = 0.1f;
constexpr float kWaxFingerTime = 0.3f;

const char* const kBlinkFrames[] = {"face_body_1.png", "face_body_3.png", "face_body_4.png",
                                    "face_body_3.png", "face_body_1.png"};

// Hairs 1 to 5, from the top of the leg; the last two are mirrored.
const Vec2 kHairPoints[] = {{256, 464}, {177, 551}, {294, 507}, {180, 444}, {193, 613}};
constexpr int kFirstMirroredHair = 3;

struct WaterDrop {
    const char* picture;
    Vec2 position;
};
const WaterDrop kWaterDrops[] = {{"leg_problem_sz_3.png", {190, 266}},
                                 {"leg_problem_sz_2.png", {170, 342}},
                                 {"leg_problem_sz_1.png", {286, 336}},
                                 {"leg_problem_sz_3.png", {294, 266}}};

enum class RestingLook { Transparent, Tinted };

// One tool of the tray, in step order. Its home is (homeFactor × W, homeY); the tools of pages
// 2 and 3 wait off the right edge. A tray icon, when given, goes on the tray just before it.
struct ToolSetup {
    KVTouchableSprite* GR_LegScene::*field;
    const char* picture;
    Vec2 anchor;
    double homeFactor;
    float homeY;
    bool onFirstPage;
    RestingLook look;
    engine::Sprite* GR_LegScene::*trayIcon;
    const char* trayIconPicture;
};

const ToolSetup kTools[GR_LegScene::kToolCount] = {
    {&GR_LegScene::soapTool,
     "leg_tool_xz.png",
     {0.5f, 0.5f},
     0.12,
     100,
     true,
     RestingLook::Transparent,
     nullptr,
     nullptr},
    {&GR_LegScene::showerTool,
     "leg_xzt_pt.png",
     {0.021798365f, 0.9622222f},
     0.3,
     120,
     true,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::towelTool,
     "leg_xzt_mj.png",
     {0.5f, 0.5f},
     0.64,
     80,
     true,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::tweezersTool,
     "leg_xzt_nz.png",
     {0.5f, 0.5f},
     0.85,
     80,
     true,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::creamTool,
     "leg_xzt_qmj.png",
     {0.20238096f, 0.86238533f},
     0.08,
     140,
     false,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::waxStripTool,
     "leg_tool_qmt_1.png",
     {0.75f, 0.4875f},
     0.38,
     100,
     false,
     RestingLook::Transparent,
     &GR_LegScene::waxTrayIcon,
     "leg_xzt_tmg.png"},
    {&GR_LegScene::ointmentTool,
     "leg_xzt_yg.png",
     {0.5f, 1.0f},
     0.6,
     191,
     false,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::maskTool,
     "leg_tool_jmp_3.png",
     {0.5f, 0.93442625f},
     0.85,
     220,
     false,
     RestingLook::Transparent,
     &GR_LegScene::maskTrayIcon,
     "leg_xzt_jmp_1.png"},
    {&GR_LegScene::secondShowerTool,
     "leg_xzt_pt.png",
     {0.021798365f, 0.9622222f},
     0.3,
     160,
     false,
     RestingLook::Tinted,
     nullptr,
     nullptr},
    {&GR_LegScene::lotionTool,
     "leg_xzt_rfs.png",
     {0.54545456f, 0.95798319f},
     0.7,
     180,
     false,
     RestingLook::Tinted,
     nullptr,
     nullptr},
};
constexpr float kTrayIconY = 100.0f;
const Vec2 kMaskTipPosition(28, 227);
constexpr float kMaskTipRotation = 45.0f;

void logMissing(const char* what, const char* name) {
    engine::log("GR_LegScene: %s \"%s\" cannot be loaded; left out", what, name);
}

// `made` added to `parent` at `z`; the factories that give null have named the picture.
template <class T>
T* addMade(T* made, engine::Node* parent, int z) {
    if (made)
        parent->addChild(made, z);
    return made;
}

engine::Sprite* addPicture(engine::Node* parent, const char* picture, int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite)
        logMissing("picture", picture);
    return addMade(sprite, parent, z);
}

GR_Element* addElement(engine::Node* parent, const char* picture, int z) {
    return addMade(GR_Element::spriteWithFileName(picture), parent, z);
}

engine::Array* createRetainedArray() {
    engine::Array* array = engine::Array::create();
    array->retain();
    return array;
}

void releaseArray(engine::Array*& array) {
    if (array)
        array->release();
    array = nullptr;
}

engine::Vec2 contentCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

// The node whose own space a hint's point is given in.
enum class Owner { LegBody, CreamPatch1, CreamPatch2, RedMark1, RedMark2, MaskPatch1, MaskPatch2, WaxStrip };

engine::Node* ownerNode(const GR_LegScene& leg, Owner owner) {
    switch (owner) {
        case Owner::LegBody:
            return leg.legBody;
        case Owner::CreamPatch1:
            return leg.creamPatch1;
        case Owner::CreamPatch2:
            return leg.creamPatch2;
        case Owner::RedMark1:
            return leg.redMark1;
        case Owner::RedMark2:
            return leg.redMark2;
        case Owner::MaskPatch1:
            return leg.maskPatch1;
        case Owner::MaskPatch2:
            return leg.maskPatch2;
        case Owner::WaxStrip:
            return leg.waxStripTool;
    }
    return nullptr;
}

// A point of `owner`'s space, carried through world space into `space`.
Vec2 ownPoint(const engine::Node* owner, const Vec2& point, const engine::Node* space) {
    return space->convertToNodeSpace(owner->convertToWorldSpace(point));
}

enum class Motion { Blink, Still, Press, WaxPull };

struct HintPlace {
    Owner owner;
    Vec2 at;
    // Where a finger's press-and-drag goes.
    Vec2 to;
};

constexpr int kAnyPhase = -1;
const Vec2 kUnitAnchor(0, 0);
const Vec2 kTopLeftAnchor(0, 1);
constexpr float kFullSize = 1.0f;
constexpr float kSmallHint = 0.7f;

}  // namespace

// One row of the hints: for `step` in `phase`, a hint in the first or second slot (filled only
// while empty, unless the slot is not tested). Rows by count take the place of the step's
// count; a count beyond the table takes the last place (fingers) or the tool layer's origin.
struct GR_LegScene::HintRow {
    int step;
    int phase;
    bool slotTested;
    bool secondSlot;
    const char* picture;
    bool onToolLayer;
    float scale;
    Vec2 anchor;
    Motion motion;
    bool byCount;
    bool lastPlaceBeyond;
    std::vector<HintPlace> places;
};

const std::vector<GR_LegScene::HintRow>& GR_LegScene::hintRows() {
    constexpr bool kTested = true;
    constexpr bool kUntested = false;
    constexpr bool kFirst = false;
    constexpr bool kSecond = true;
    constexpr bool kOnBody = false;
    constexpr bool kOnTools = true;
    constexpr bool kFixed = false;
    constexpr bool kByCount = true;
    constexpr bool kOrigin = false;
    constexpr bool kLast = true;
    // clang-format off
    // step, phase, slot tested, slot, picture, parent, scale, anchor, motion, by count, beyond the places, places
    static const std::vector<HintRow> rows = {
        {kSoapStep, kAnyPhase, kTested, kFirst, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::LegBody, {186, 306}, {}}}},
        {kSoapStep, kAnyPhase, kTested, kSecond, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::LegBody, {284, 298}, {}}}},
        {kCreamStep, kAnyPhase, kTested, kFirst, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::CreamPatch1, {44, 168}, {}}}},
        {kCreamStep, kAnyPhase, kTested, kSecond, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::CreamPatch2, {50, 168}, {}}}},
        {kWaxStripStep, 0, kTested, kFirst, kArrowPicture, kOnTools, kSmallHint, kUnitAnchor, Motion::Blink, kByCount, kOrigin,
         {{Owner::CreamPatch1, {22, 218}, {}}, {Owner::CreamPatch1, {68, 218}, {}}, {Owner::CreamPatch1, {30, 92}, {}},
          {Owner::CreamPatch1, {66, 95}, {}}, {Owner::CreamPatch2, {24, 209}, {}}, {Owner::CreamPatch2, {58, 202}, {}},
          {Owner::CreamPatch2, {34, 90}, {}}, {Owner::CreamPatch2, {76, 90}, {}}}},
        {kWaxStripStep, 1, kTested, kFirst, kFingerPicture, kOnTools, kSmallHint, kTopLeftAnchor, Motion::WaxPull, kFixed, kOrigin,
         {{Owner::WaxStrip, {74, 126}, {80, 14}}}},
        {kOintmentStep, 0, kTested, kFirst, kArrowPicture, kOnTools, kSmallHint, kUnitAnchor, Motion::Still, kByCount, kOrigin,
         {{Owner::RedMark1, {44, 162}, {}}, {Owner::RedMark2, {48, 168}, {}}}},
        {kOintmentStep, 1, kUntested, kFirst, kFingerPicture, kOnTools, kSmallHint, kUnitAnchor, Motion::Press, kByCount, kLast,
         {{Owner::RedMark1, {40, 255}, {50, 54}}, {Owner::RedMark2, {36, 238}, {68, 86}}}},
        {kMaskStep, kAnyPhase, kTested, kFirst, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::LegBody, {186, 306}, {}}}},
        {kMaskStep, kAnyPhase, kTested, kSecond, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::LegBody, {284, 298}, {}}}},
        {kSecondShowerStep, kAnyPhase, kTested, kFirst, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::MaskPatch1, {44, 168}, {}}}},
        {kSecondShowerStep, kAnyPhase, kTested, kSecond, kArrowPicture, kOnBody, kFullSize, kUnitAnchor, Motion::Blink, kFixed, kOrigin,
         {{Owner::MaskPatch2, {50, 168}, {}}}},
        {kLotionStep, 0, kTested, kFirst, kArrowPicture, kOnTools, kSmallHint, kUnitAnchor, Motion::Still, kByCount, kOrigin,
         {{Owner::LegBody, {186, 306}, {}}, {Owner::LegBody, {284, 298}, {}}}},
        {kLotionStep, 1, kUntested, kFirst, kFingerPicture, kOnTools, kSmallHint, kUnitAnchor, Motion::Press, kByCount, kLast,
         {{Owner::LegBody, {188, 372}, {190, 217}}, {Owner::LegBody, {266, 370}, {298, 220}}}},
    };
    // clang-format on
    return rows;
}

engine::Scene* GR_LegScene::scene() {
    engine::log("GR_LegScene::scene()");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(TQBgLayer::layerWithFile(kBackground));
    GR_LegScene* leg = create();
    if (!leg) {
        engine::log("GR_LegScene: the leg treatment could not be built");
        return nullptr;
    }
    scene->addChild(leg, kSceneLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->bodyLayer, kBodyLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->toolLayer, kToolLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->miniGameLayer, kMiniGameLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->uiLayer, kUiLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->spareLayer1, kSpareLayer1Z);
    GR_RoadParts::addRetainedLayer(scene, leg->shakeLayer, kShakeLayerZ);
    GR_RoadParts::addRetainedLayer(scene, leg->spareLayer2, kSpareLayer2Z);
    return scene;
}

GR_LegScene* GR_LegScene::create() {
    return engine::createAutoreleased<GR_LegScene>();
}

GR_LegScene::~GR_LegScene() {
    releaseArray(foamBubbles);
    releaseArray(promptArray);
    releaseArray(waterDrops);
    releaseArray(hairs);
    releaseArray(redMarks);
    releaseArray(creamPatches);
}

bool GR_LegScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showInmobi();
    createSubLayersAndArrays();
    winSize = engine::Director::getInstance()->getWinSize();
    peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    listenForTouches();
    addAdStrip();
    addGiftButton();
    addDoneButton();
    if (!addBedAndLeg()) {
        dropSubLayers();
        return false;
    }
    initBody();
    initIll();
    initTool();
    return true;
}

void GR_LegScene::createSubLayersAndArrays() {
    bodyLayer = GR_RoadParts::createRetainedLayer();
    uiLayer = GR_RoadParts::createRetainedLayer();
    miniGameLayer = GR_RoadParts::createRetainedLayer();
    toolLayer = GR_RoadParts::createRetainedLayer();
    shakeLayer = GR_RoadParts::createRetainedLayer();
    spareLayer1 = GR_RoadParts::createRetainedLayer();
    spareLayer2 = GR_RoadParts::createRetainedLayer();
    toolArray.assign(kToolCount, nullptr);
    foamBubbles = createRetainedArray();
    promptArray = createRetainedArray();
    waterDrops = createRetainedArray();
    hairs = createRetainedArray();
    redMarks = createRetainedArray();
    creamPatches = createRetainedArray();
}

void GR_LegScene::dropSubLayers() {
    for (engine::Layer** layer :
         {&bodyLayer, &uiLayer, &miniGameLayer, &toolLayer, &shakeLayer, &spareLayer1, &spareLayer2}) {
        // Their running actions hold their nodes; stop them so the layers really go.
        (*layer)->cleanup();
        (*layer)->release();
        *layer = nullptr;
    }
}

void GR_LegScene::listenForTouches() {
    setTouchMode(engine::Layer::TouchMode::OneByOne);
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void GR_LegScene::addAdStrip() {
    adStrip = addPicture(uiLayer, kAdStripPicture, 0);
    if (!adStrip)
        return;
    adStrip->setAnchorPoint(Vec2(0, 1));
    adStrip->setPosition(Vec2(0, winSize.height));
    adStrip->setScaleX(winSize.width / adStrip->getContentSize().width);
}

void GR_LegScene::addGiftButton() {
    miniGameButton = addMiniGameButton(miniGameLayer);
    if (!miniGameButton)
        return;
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0.0f;
    miniGameButton->getParent()->setPosition(
        Vec2(0.5f * miniGameButton->getContentSize().width, winSize.height - 2 * adHeight));
}

void GR_LegScene::addDoneButton() {
    doneItem = GR_RoadParts::createButton(kDoneNormal, kDoneSelected, this,
                                          menu_handler(GR_LegScene::doneItemCallBack));
    if (!doneItem)
        return;
    GR_RoadParts::addMenu(uiLayer, doneItem, 0);
    const engine::Size& size = doneItem->getContentSize();
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0.0f;
    doneItem->setPosition(
        Vec2(winSize.width - 0.5f * size.width, winSize.height - adHeight - 0.5f * size.height - 20));
    doneItem->setVisible(false);
    doneArrow = addPicture(doneItem, kDoneArrowPicture, kDoneArrowZ);
    if (!doneArrow)
        return;
    doneArrow->setAnchorPoint(Vec2(0.5f, 1));
    doneArrow->setPosition(Vec2(0.5f * size.width, 0));
    doneArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kArrowBobTime, Vec2(0, -kArrowBob)), engine::DelayTime::create(kArrowBobTime),
        engine::MoveBy::create(kArrowBobTime, Vec2(0, kArrowBob)), engine::DelayTime::create(kArrowBobTime),
        nullptr)));
}

bool GR_LegScene::addBedAndLeg() {
    bodyRoot = engine::Node::create();
    bodyRoot->setAnchorPoint(Vec2::ZERO);
    bodyRoot->setPosition(Vec2::ZERO);
    bodyLayer->addChild(bodyRoot);
    engine::Sprite* bed = addPicture(bodyRoot, kBedPicture, kBedZ);
    if (!bed)
        return false;
    bed->setAnchorPoint(Vec2(0.5f, 0));
    bed->setPosition(Vec2(0.5f * winSize.width, 0));
    legBody = addPicture(bodyRoot, kLegPicture, kLegZ);
    if (!legBody)
        return false;
    // The tree is not in a scene yet; its world is bodyLayer, which will stand at the origin.
    const Vec2 bedPoint(static_cast<float>(kBedPointFactor * bed->getContentSize().width), kBedPointY);
    legBody->setPosition(bodyRoot->convertToNodeSpace(bed->convertToWorldSpace(bedPoint)));
    return true;
}

void GR_LegScene::initBody() {
    addFaceAndHairPatches();
    restartBlink();
}

void GR_LegScene::addFaceAndHairPatches() {
    customerFace = addPicture(legBody, kBlinkFrames[0], kFaceZ);
    if (customerFace) {
        customerFace->setPosition(fromTop(233, 145.11f));
        customerFace->setRotation(-3.43f);
        customerFace->setScale(0.43f);
    }
    hairPatch1 = addPicture(legBody, "leg_problem_dm_1_1.png", kHairPatchZ);
    if (hairPatch1)
        hairPatch1->setPosition(fromTop(184, 514));
    hairPatch2 = addPicture(legBody, "leg_problem_dm_2_1.png", kHairPatchZ);
    if (hairPatch2)
        hairPatch2->setPosition(fromTop(287, 509));
}

void GR_LegScene::initIll() {
    for (int i = 0; i < static_cast<int>(std::size(kHairPoints)); ++i) {
        GR_Element* hair = addElement(legBody, kHairPicture, kHairZ);
        if (!hair)
            break;  // all five share the picture
        hair->setPosition(fromTop(kHairPoints[i].x, kHairPoints[i].y));
        if (i >= kFirstMirroredHair)
            hair->setScale(-kMirroredHairScale, kMirroredHairScale);
        hairs->addObject(hair);
    }
    struct Patch {
        GR_Element* GR_LegScene::*field;
        const char* picture;
        int z;
        Vec2 fromTop;
        engine::Array* GR_LegScene::*group;
    };
    const Patch patches[] = {
        {&GR_LegScene::creamPatch1,
         "leg_problem_jd_1_1.png",
         kCreamPatchZ,
         {184, 514},
         &GR_LegScene::creamPatches},
        {&GR_LegScene::creamPatch2,
         "leg_problem_jd_2_1.png",
         kCreamPatchZ,
         {287, 509},
         &GR_LegScene::creamPatches},
        {&GR_LegScene::redMark1, "leg_problem_hz_1_1.png", kRedMarkZ, {183, 507}, &GR_LegScene::redMarks},
        {&GR_LegScene::redMark2, "leg_problem_hz_2_1.png", kRedMarkZ, {288, 507}, &GR_LegScene::redMarks}};
    for (const Patch& patch : patches) {
        GR_Element* element = addElement(legBody, patch.picture, patch.z);
        this->*patch.field = element;
        if (!element)
            continue;
        element->setPosition(fromTop(patch.fromTop.x, patch.fromTop.y));
        element->setOpacity(0);
        (this->*patch.group)->addObject(element);
    }
}

void GR_LegScene::initTool() {
    trayBar = addPicture(toolLayer, kTrayBarPicture, 0);
    if (trayBar) {
        trayBar->setAnchorPoint(Vec2(0.5f, 0));
        trayBar->setPosition(Vec2(0.5f * winSize.width, 0));
        trayBar->setScaleX(winSize.width / trayBar->getContentSize().width);
    }
    soapTrayIcon = addPicture(toolLayer, kSoapTrayPicture, 0);
    if (soapTrayIcon)
        soapTrayIcon->setPosition(Vec2(widthTimes(kTools[kSoapStep].homeFactor), kTrayIconY));
    addTrayTools();
    addLock(lotionTool);
    if (soapTrayIcon)
        playToolAnimation(soapTrayIcon);
    showPrompt(soapTool);
    toolFinished.assign(kToolCount, false);
    toolBusy.assign(kToolCount, false);
    toolStepCounts.assign(kToolCount, 0);
}

void GR_LegScene::addTrayTools() {
    const float offPage = widthTimes(kOffPageFactor);
    for (int step = 0; step < kToolCount; ++step) {
        const ToolSetup& setup = kTools[step];
        if (setup.trayIcon) {
            engine::Sprite* icon = addPicture(toolLayer, setup.trayIconPicture, 0);
            this->*setup.trayIcon = icon;
            if (icon) {
                icon->setPosition(Vec2(offPage, kTrayIconY));
                icon->setColor(kWaitingTint);
            }
        }
        const Vec2 home(widthTimes(setup.homeFactor), setup.homeY);
        toolHomePositions.push_back(home);
        KVTouchableSprite* tool = addMade(KVTouchableSprite::create(setup.picture), toolLayer, 0);
        this->*setup.field = tool;
        toolArray[step] = tool;
        if (!tool)
            continue;
        tool->setDelegate(this);
        tool->setTouchEnabled(step == kSoapStep);
        tool->setAnchorPoint(setup.anchor);
        tool->setPosition(setup.onFirstPage ? home : Vec2(offPage, home.y));
        if (setup.look == RestingLook::Transparent)
            tool->setOpacity(0);
        else
            tool->setColor(kWaitingTint);
    }
    if (waxStripTool) {
        const engine::Size& size = waxStripTool->getContentSize();
        waxStripTool->setRect(engine::Rect(-0.5f * size.width, 0, 2 * size.width, size.height));
    }
    if (maskTool) {
        maskToolTip = addPicture(maskTool, kMaskTipPicture, 0);
        if (maskToolTip) {
            maskToolTip->setRotation(kMaskTipRotation);
            maskToolTip->setPosition(kMaskTipPosition);
            maskToolTip->setOpacity(0);
        }
    }
}

void GR_LegScene::initWater() {
    for (const WaterDrop& spec : kWaterDrops) {
        GR_Element* drop = addElement(legBody, spec.picture, kWaterDropZ);
        if (!drop)
            continue;
        drop->setAnchorPoint(Vec2(0.5f, 0.5f));
        drop->setPosition(spec.position);
        drop->setOpacity(0);
        const int k = engine::RandomSource::getInstance().randomInteger() % 3;
        drop->runAction(engine::FadeIn::create(static_cast<float>(0.2 + 0.1 * k)));
        waterDrops->addObject(drop);
    }
}

void GR_LegScene::addLock(KVTouchableSprite* tool) {
    if (!tool)
        return;
    engine::Sprite* badge = engine::Sprite::create(kLockBadgePicture);
    if (!badge) {
        logMissing("lock badge", kLockBadgePicture);
        return;
    }
    const engine::Size& size = tool->getContentSize();
    badge->setPosition(Vec2(0.8f * size.width, 0.3f * size.height));
    tool->addChild(badge, kLockBadgeZ, kLockBadgeTag);
}

void GR_LegScene::onEnter() {
    TQIAPScene::onEnter();
    KMAD::showInmobi();
}

bool GR_LegScene::onTouchBegan(engine::Touch* touch) {
    if (lotionTool && lotionTool->getParent()) {
        const Vec2 point = TQUtilities::getPointInParentNode(touch, lotionTool->getParent());
        if (lotionTool->getBoundingBox().containsPoint(point) && hasLockBadge())
            unlockFuncCallBack();
    }
    return true;
}

void GR_LegScene::onTouchMoved(engine::Touch*) {}

void GR_LegScene::onTouchEnded(engine::Touch*) {}

void GR_LegScene::onTouchCancelled(engine::Touch*) {}

void GR_LegScene::didStartMovingSprite(KVTouchableSprite*) {}

void GR_LegScene::didMoveSprite(KVTouchableSprite*) {}

void GR_LegScene::didEndMovingSprite(KVTouchableSprite*) {}

void GR_LegScene::startOrResumeShakeOutFlour(KVShakeAccelerateSprite*) {}

void GR_LegScene::CheerfulBalloonActionEnd() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageNumber);
    shared->setIsPassLevelFirst(true, shared->getPeopleIndex());
    if (engine::Scene* result = GR_DisplayScene::scene(bodyLayer, nullptr, nullptr))
        engine::Director::getInstance()->replaceScene(result);
}

void GR_LegScene::unlockStageSucceeded() {
    GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(peopleIndex, true, true);
    if (!talk)
        return;
    talk->setWelcomePlepleTalkDelegate(this);
    uiLayer->addChild(talk, kTalkZ);
}

void GR_LegScene::unlockToolSucceeded(engine::Node*) {
    if (!hasLockBadge())
        return;
    lotionTool->removeChildByTag(kLockBadgeTag, true);
    if (toolFinished[kSecondShowerStep]) {
        lotionTool->setTouchEnabled(true);
        lotionTool->setColor(engine::Color3B::WHITE);
        lotionTool->stopAllActions();
        playToolAnimation(lotionTool);
    }
    if (doneItem && doneItem->isVisible())
        doneItem->setVisible(false);
}

void GR_LegScene::closeLevelTipAlert() {}

void GR_LegScene::doneItemCallBack(engine::Ref*) {
    GR_RoadParts::playSound(kButtonSound);
    CheerfulBalloonActionEnd();
}

void GR_LegScene::addMiniGameTipLayer(float) {
    const std::string key = GR_RoadParts::pictureName(kMiniGameOpenedFormat, kFootLevelIndex, peopleIndex);
    if (engine::UserDefault::getInstance()->getBoolForKey(key, false))
        return;
    UI_GoToMiniGameTipLayer* tip = UI_GoToMiniGameTipLayer::create(peopleIndex, kStageTipOfFoot);
    if (!tip)
        return;
    tip->setGoToMiniGameTipDelegate(this);
    uiLayer->addChild(tip, kStageTipZ);
}

void GR_LegScene::afterPlayVideo(engine::Ref*) {
    if (hasLockBadge()) {
        lotionTool->removeChildByTag(kLockBadgeTag, true);
        if (toolFinished[kSecondShowerStep])
            lotionTool->setTouchEnabled(true);
        addBurst(lotionTool);
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey(kVideoOpenedKey, true);
        store->flush();
    }
    if (doneItem && doneItem->isVisible())
        doneItem->setVisible(false);
}

// ---- hints ---------------------------------------------------------------------------------

void GR_LegScene::showPrompt(KVTouchableSprite* tool) {
    const int step = toolIndex(tool);
    if (step < 0)
        return;
    if (step == kTowelStep) {
        if (!prompt1)
            addTargetArrows(waterDrops, false, false);
        return;
    }
    if (step == kTweezersStep) {
        addTargetArrows(hairs, true, true);
        return;
    }
    for (const HintRow& row : hintRows()) {
        if (row.step == step && (row.phase == kAnyPhase || row.phase == phaseOf(step)))
            showHintRow(row);
    }
}

void GR_LegScene::showHintRow(const HintRow& row) {
    GR_PromptSp*& slot = row.secondSlot ? prompt2 : prompt1;
    if (row.slotTested && slot)
        return;
    engine::Node* parent = row.onToolLayer ? static_cast<engine::Node*>(toolLayer) : legBody;
    const int count = row.byCount ? toolStepCounts[row.step] : 0;
    const bool placed = !row.byCount || count < static_cast<int>(row.places.size()) || row.lastPlaceBeyond;
    Vec2 from;
    Vec2 to;
    if (placed) {
        const HintPlace& place =
            row.places[std::min<std::size_t>(row.byCount ? count : 0, row.places.size() - 1)];
        engine::Node* owner = ownerNode(*this, place.owner);
        if (!owner) {
            engine::log("GR_LegScene: no hint for step %d: the node it points at is missing", row.step);
            return;
        }
        from = ownPoint(owner, place.at, parent);
        to = ownPoint(owner, place.to, parent);
    }
    GR_PromptSp* hint = addHint(row.picture, parent, row.scale, row.anchor, from,
                                row.secondSlot ? kSecondHintTag : kFirstHintTag);
    if (!hint)
        return;
    slot = hint;
    switch (row.motion) {
        case Motion::Blink:
            hint->promptPlayBlinkAnimation();
            break;
        case Motion::Still:
            break;
        case Motion::Press:
            hint->promptPlayMoveAnimaton(from, to);
            break;
        case Motion::WaxPull:
            hint->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveTo::create(kWaxFingerTime, to),
                                         engine::MoveTo::create(kWaxFingerTime, from), nullptr)));
            break;
    }
}

void GR_LegScene::addTargetArrows(engine::Array* targets, bool onTarget, bool marked) {
    for (engine::Ref* object : *targets->snapshot()) {
        auto* target = dynamic_cast<GR_Element*>(object);
        if (!target || !target->getShow())
            continue;
        engine::Node* parent = onTarget ? static_cast<engine::Node*>(target) : target->getParent();
        if (!parent)
            continue;
        GR_PromptSp* arrow = onTarget ? addHint(kArrowPicture, parent, kSmallHint, kUnitAnchor,
                                                contentCentre(target), kFirstHintTag)
                                      : addHint(kArrowPicture, parent, kFullSize, kUnitAnchor,
                                                target->getPosition(), kFirstHintTag);
        if (!arrow)
            continue;
        if (marked) {
            NodeExtraProperty1* mark = NodeExtraProperty1::create();
            mark->hideOnChange = true;
            arrow->setUserObject(mark);
        }
        arrow->promptPlayBlinkAnimation();
        promptArray->addObject(arrow);
    }
}

GR_PromptSp* GR_LegScene::addHint(const char* picture, engine::Node* parent, float scale, const Vec2& anchor,
                                  const Vec2& position, int tag) {
    GR_PromptSp* hint = GR_PromptSp::spriteWithFileName(picture);
    if (!hint)
        return nullptr;
    hint->setScale(scale);
    hint->setAnchorPoint(anchor);
    hint->setPosition(position);
    parent->addChild(hint, kHintZ, tag);
    return hint;
}

int GR_LegScene::phaseOf(int step) const {
    switch (step) {
        case kWaxStripStep:
            return waxPullPhase;
        case kOintmentStep:
            return ointmentPhase;
        case kLotionStep:
            return lotionPhase;
        default:
            return kAnyPhase;
    }
}

void GR_LegScene::HomeChangePrompt(int all, GR_PromptSp* hint) {
    if (all == 0 && hint) {
        for (GR_PromptSp** slot : {&prompt1, &prompt2, &prompt3, &prompt4}) {
            if (*slot == hint) {
                removeHint(*slot);
                return;
            }
        }
        return;
    }
    if (all != 0) {
        for (engine::Ref* object : *promptArray->snapshot()) {
            auto* arrow = static_cast<engine::Node*>(object);
            arrow->stopAllActions();
            arrow->removeFromParentAndCleanup(true);
        }
        promptArray->removeAllObjects();
    }
    for (GR_PromptSp** slot : {&prompt1, &prompt2, &prompt3, &prompt4})
        removeHint(*slot);
}

void GR_LegScene::removeHint(GR_PromptSp*& slot) {
    if (!slot)
        return;
    slot->stopAllActions();
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void GR_LegScene::changePrompt(int) {
    traversalNode(bodyRoot);
}

void GR_LegScene::traversalNode(engine::Node* node) {
    if (!node)
        return;
    auto* mark = dynamic_cast<NodeExtraProperty1*>(node->getUserObject());
    if (mark && mark->hideOnChange)
        node->setVisible(false);
    for (engine::Node* child : node->getChildren())
        traversalNode(child);
}

// ---- face ----------------------------------------------------------------------------------

void GR_LegScene::playZhaYanAnimation(float) {
    if (!customerFace)
        return;
    customerFace->stopAllActions();
    engine::Animation* blink = engine::Animation::create();
    for (const char* frame : kBlinkFrames)
        blink->addSpriteFrameWithFile(frame);
    blink->setDelayPerUnit(kBlinkFrameTime);
    customerFace->runAction(engine::Animate::create(blink));
}

void GR_LegScene::restartBlink() {
    playZhaYanAnimation(0);
    // A pending timer only takes the new interval and keeps its elapsed time.
    const int interval = engine::RandomSource::getInstance().random(kBlinkShortest, kBlinkLongest);
    schedule(timer_selector(GR_LegScene::playZhaYanAnimation), static_cast<float>(interval));
}

void GR_LegScene::playSmileAnimation() {
    showFace("face_body_2.png");
}

void GR_LegScene::playSurpriseAnimation() {
    showFace("face_body_5.png");
}

void GR_LegScene::playCloseEyeAnimation() {
    showFace("face_body_4.png");
}

void GR_LegScene::showFace(const char* picture) {
    unschedule(timer_selector(GR_LegScene::playZhaYanAnimation));
    if (!customerFace)
        return;
    customerFace->stopAllActions();
    customerFace->setTexture(picture);
}

// ---- tray, lock and end ----------------------------------------------------------------------

void GR_LegScene::moveInPageTool(int page) {
    if (page == 2)
        slidePageTwoIn();
    else
        slidePageThreeIn();
}

void GR_LegScene::slidePageTwoIn() {
    const float away = -widthTimes(kOffPageFactor);
    const std::vector<Vec2>& home = toolHomePositions;
    slideTo(soapTrayIcon, Vec2(away, home[kSoapStep].y));
    slideTo(soapTool, Vec2(away, home[kSoapStep].y));
    slideTo(showerTool, Vec2(away, home[kShowerStep].y));
    slideTo(towelTool, Vec2(away, home[kTowelStep].y));
    slideTo(tweezersTool, Vec2(away, home[kTweezersStep].y));
    slideTo(waxTrayIcon, home[kWaxStripStep]);
    slideTo(waxStripTool, home[kWaxStripStep]);
    slideTo(ointmentTool, home[kOintmentStep]);
    if (maskTrayIcon)
        slideTo(maskTrayIcon, Vec2(home[kMaskStep].x, maskTrayIcon->getPositionY()));
    slideTo(maskTool, home[kMaskStep]);
    slideTo(creamTool, home[kCreamStep], true);
}

void GR_LegScene::slidePageThreeIn() {
    const float away = -widthTimes(kOffPageFactor);
    const std::vector<Vec2>& home = toolHomePositions;
    slideTo(creamTool, Vec2(away, home[kCreamStep].y));
    slideTo(waxTrayIcon, Vec2(away, home[kWaxStripStep].y));
    slideTo(waxStripTool, Vec2(away, home[kWaxStripStep].y));
    slideTo(ointmentTool, Vec2(away, home[kOintmentStep].y));
    slideTo(maskTool, Vec2(away, home[kMaskStep].y));
    slideTo(maskTrayIcon, Vec2(away, home[kMaskStep].y));
    slideTo(lotionTool, home[kLotionStep]);
    slideTo(secondShowerTool, home[kSecondShowerStep], true);
}

void GR_LegScene::slideTo(engine::Node* node, const Vec2& destination, bool reportsArrival) {
    if (!node)
        return;
    engine::MoveTo* move = engine::MoveTo::create(kSlideTime, destination);
    if (reportsArrival) {
        node->runAction(engine::Sequence::create(
            move, engine::CallFuncWithNode::create(this, node_call_selector(GR_LegScene::moveInPageCallBack)),
            nullptr));
    } else {
        node->runAction(move);
    }
}

void GR_LegScene::moveInPageCallBack(engine::Node* node) {
    if (!node || (node != creamTool && node != secondShowerTool))
        return;
    auto* tool = static_cast<KVTouchableSprite*>(node);
    setToolStatus(tool);
    showPrompt(tool);
}

void GR_LegScene::unlockFuncCallBack() {
    UI_GoToUnlockToolTipLayer* tip =
        UI_GoToUnlockToolTipLayer::create(lotionTool, kUnlockToolTypeTool, kStageNumber);
    if (!tip) {
        engine::log("GR_LegScene: the lotion's lock tip could not be built");
        return;
    }
    tip->setGoToUnlockToolTipLayerDelegate(this);
    engine::Director::getInstance()->getRunningScene()->addChild(tip, kToolTipZ);
}

// ---- hand-over -------------------------------------------------------------------------------

void GR_LegScene::afterToolMoveToTarget(KVTouchableSprite* tool) {
    const int step = toolIndex(tool);
    if (step < 0 || !toolFinished[step])
        return;
    tool->setTouchEnabled(false);
    if (step < kToolCount - 1) {
        setToolStatus(toolArray[step + 1]);
        return;
    }
    UI_CheerfulBalloon* celebration = UI_CheerfulBalloon::create();
    if (!celebration) {
        engine::log("GR_LegScene: the celebration could not be built");
        return;
    }
    celebration->setCheerfulBalloonDelegate(this);
    uiLayer->addChild(celebration, kCelebrationZ);
}

void GR_LegScene::setToolStatus(KVTouchableSprite* tool) {
    if (!tool)
        return;
    tool->setTouchEnabled(!(tool == lotionTool && hasLockBadge()));
    engine::Node* pulsing = tool;
    if (tool == waxStripTool)
        pulsing = waxTrayIcon;
    else if (tool == maskTool)
        pulsing = maskTrayIcon;
    if (pulsing && pulsing != tool)
        pulsing->setColor(engine::Color3B::WHITE);
    if (pulsing)
        playToolAnimation(pulsing);
    tool->setColor(engine::Color3B::WHITE);
}

void GR_LegScene::playToolAnimation(engine::Node* target) {
    const float scale = target->getScale();
    const float pulse = target == showerTool ? kShowerPulse : kToolPulse;
    target->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseTime, scale), engine::DelayTime::create(kPulseRest),
        engine::ScaleTo::create(kPulseTime, scale * pulse), nullptr)));
    addBurst(target);
}

void GR_LegScene::addBurst(engine::Node* target) {
    // A finite burst removes itself once its last particle has died.
    engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstFile);
    if (!burst)
        return;
    burst->setPosition(contentCentre(target));
    target->addChild(burst, kBurstZ);
}

// ---- small helpers ---------------------------------------------------------------------------

int GR_LegScene::toolIndex(const engine::Node* tool) const {
    if (!tool)
        return -1;
    const auto found = std::find(toolArray.begin(), toolArray.end(), tool);
    return found == toolArray.end() ? -1 : static_cast<int>(found - toolArray.begin());
}

bool GR_LegScene::hasLockBadge() const {
    return lotionTool && lotionTool->getChildByTag(kLockBadgeTag);
}

Vec2 GR_LegScene::fromTop(float x, float y) const {
    return Vec2(x, legBody->getContentSize().height - y);
}

float GR_LegScene::widthTimes(double factor) const {
    return static_cast<float>(factor * static_cast<double>(winSize.width));
}
