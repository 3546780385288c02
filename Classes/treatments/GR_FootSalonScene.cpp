/*
 * Runs a foot treatment in which the player drags tools onto a foot picture, one tool switched on
 * after another. A drag enters at didStartMovingSprite and didMoveSprite, which pick the tool's
 * own move method; that method tests its hits and plays the effect. Soap, cream, wax and ointment
 * finish through afterMoveTool, while shower, towel, scissors and the hangnail tool finish when
 * dropped, through afterMoveToolCallBack. Wax strips and ointment also need rubbing, which arrives
 * as the scene's own touches and is gated by stripReady, ointmentPhase and rubReady. currentHint
 * is both the marker on screen and, for some tools, the drop target.
 */
#include "treatments/GR_FootSalonScene.h"

#include <cmath>

#include "core/GameSharedService.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "platform/KMAD.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"
#include "salon/GR_RoadParts.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVTouchableSprite.h"
#include "treatments/GR_TreatmentParts.h"

using engine::Vec2;

namespace {

constexpr const char* kFootPicture = "foot_body.png";
constexpr const char* kArrowPicture = "common/ui_jt.png";
constexpr const char* kFingerPicture = "common/ui_finger.png";
constexpr const char* kBubblePicture = "face_tool_xmn_2.png";
constexpr const char* kStripPicture = "foot_tool_qmt_1.png";
constexpr const char* kShowerSound = "shower.mp3";
// These values stack the layers in the scene: foot 2, tray 3, this scene layer 4, tools 7, ui 8.
// The scene layer's touch listener follows scene-graph order, so it has to stay below the tool and
// ui layers for their controls to be offered a touch first.
constexpr int kSceneLayerZ = 4;
constexpr int kUiLayerZ = 8;
constexpr int kToolLayerZ = 7;
constexpr int kFootLayerZ = 2;
constexpr int kTrayLayerZ = 3;
constexpr int kTipZ = 20;
constexpr int kToolZ = 3;
constexpr int kIconZ = 1;
constexpr int kBurstZ = 11;
constexpr int kLayerArrowZ = 30;
constexpr int kArrowZ = 40;
constexpr int kFingerZ = 130;
// A cut piece is moved into the tool layer, where icons lie at 1 and tools at 3, so 100 lets it
// fall in front of both.
constexpr int kCutPieceZ = 100;
constexpr int kStageNumber = 4;
// Used only in the saved flag's key; the tips and the stored scene id use kStageNumber.
constexpr int kStageKeyLevel = 2;
const engine::Color3B kGrey(50, 50, 50);

// In footBody's space, with the origin at the picture's bottom left, the zone covers x 87 to 239
// and y 521 to 701. The lathering centre below lies 71 from the left edge, 81 from the right and
// 90 from top and bottom, so a bubble centre up to 71 away from it lands inside in any direction.
const engine::Rect kSoapZone(87, 521, 152, 180);
const Vec2 kLatherCentre(158, 611);
// This point and the next three are in the tool's own node space, not the foot's, and are
// converted on each move. They mark where the picture shown during the drag does its work, so
// replacing such a picture means measuring its point again.
const Vec2 kShowerNozzle(10, 1350);
const Vec2 kTowelWipePoint(61, 218);
const Vec2 kScissorsTip(103, 185);
const Vec2 kBladePoint(17, 266);
// Foot-space positions of the strips from strip 1 to the last. Strip numbers start at 1 and array
// entries at 0; stripSpot makes the shift.
const Vec2 kStripSpots[GR_FootSalonScene::kStripCount] = {
    {67, 779}, {119, 794}, {165, 805}, {211, 815}, {264, 804}};
const Vec2 kCreamArrowPoint(199, 816);

// Logs a picture that cannot be loaded and returns null. Several callers ignore the result: a
// sprite made from the same picture has just failed, and they call this only for the log line.
engine::Texture2D* loadPicture(const char* picture) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
    if (!texture)
        engine::log("GR_FootSalonScene: picture \"%s\" cannot be loaded; left out", picture);
    return texture;
}

// Tools and overlays whose picture did not load are null fields, so steps start their effects
// through this instead of testing each one.
void run(engine::Node* node, engine::Action* action) {
    if (node && action)
        node->runAction(action);
}

// An index past the end gives null, which covers a list that came out shorter than its table
// because a picture was missing.
engine::Node* nodeIn(const engine::Array* array, ssize_t index) {
    if (!array || index < 0 || index >= array->count())
        return nullptr;
    return static_cast<engine::Node*>(array->getObjectAtIndex(index));
}

// The run lasts the number of pictures times the delay: two scissors pictures at 0.15 take 0.3 s,
// three strip pictures at 0.2 take 0.6 s.
engine::Animate* frames(std::initializer_list<const char*> pictures, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* picture : pictures)
        animation->addSpriteFrameWithFile(picture);
    animation->setDelayPerUnit(delay);
    return engine::Animate::create(animation);
}

}  // namespace

// ---- Assembly and set-up -----------------------------------------------------------------

engine::Scene* GR_FootSalonScene::createScene() {
    engine::log("GR_FootSalonScene::createScene()");
    // create() runs init, which fills the four layers while they have no parent. They can join the
    // scene only once that has succeeded.
    GR_FootSalonScene* layer = create();
    if (!layer) {
        engine::log("GR_FootSalonScene: the foot scene could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, kSceneLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->uiLayer, kUiLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->toolLayer, kToolLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->footLayer, kFootLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->trayLayer, kTrayLayerZ);
    return scene;
}

GR_FootSalonScene* GR_FootSalonScene::create() {
    return engine::createAutoreleased<GR_FootSalonScene>();
}

// Gives back the references taken in createLayersAndArrays and setCurrentHint. The layers are not
// in this list, because createScene has passed them to the scene or a failed init has released
// them.
GR_FootSalonScene::~GR_FootSalonScene() {
    engine::releaseAndClear(currentHint);
    for (engine::Array** array : {&toolArray, &hintArrows, &foamBubbles, &cutPieces, &hangnails, &waterDrops})
        engine::releaseAndClear(*array);
}

// The order matters: layers and arrays come first because the later steps add to them, winSize
// before anything is placed by it, the ad strip before the done button that sits below it, and the
// foot before the tools, since without the foot there is nothing to treat.
bool GR_FootSalonScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showInmobi();
    createLayersAndArrays();
    winSize = engine::Director::getInstance()->getWinSize();
    // Live tools lie above and swallow what they claim; this sees the rest.
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    addAdStrip();
    initBgLayer();
    // No scene will take the layers after this failure, so the references held since
    // createLayersAndArrays have to be released here.
    if (!initFoot()) {
        releaseLayers();
        return false;
    }
    intTools();
    addGiftButton();
    addDoneButton();
    addMiniGameTipLayer();
    return true;
}

void GR_FootSalonScene::onEnter() {
    TQIAPScene::onEnter();
    KMAD::showInmobi();
}

// The arrays are retained because create() returns autoreleased objects, which would be gone
// before the first touch. They must exist before initFoot, which fills cutPieces and hangnails.
void GR_FootSalonScene::createLayersAndArrays() {
    uiLayer = GR_RoadParts::createRetainedLayer();
    trayLayer = GR_RoadParts::createRetainedLayer();
    footLayer = GR_RoadParts::createRetainedLayer();
    toolLayer = GR_RoadParts::createRetainedLayer();
    for (engine::Array** array : {&toolArray, &hintArrows, &foamBubbles, &cutPieces, &hangnails, &waterDrops})
        *array = engine::retained(engine::Array::create());
}

void GR_FootSalonScene::releaseLayers() {
    for (engine::Layer** layer : {&uiLayer, &trayLayer, &footLayer, &toolLayer})
        engine::releaseAndClear(*layer);
}

void GR_FootSalonScene::addAdStrip() {
    adStrip = GR_TreatmentParts::addAdStrip(uiLayer, winSize);
}

void GR_FootSalonScene::addGiftButton() {
    miniGameButton = addMiniGameButton(uiLayer);
    if (!miniGameButton || !miniGameButton->getParent())
        return;
    // The position is given to the button's parent, so the button keeps its place inside it. A
    // button 100 wide puts the parent at x = 60.
    miniGameButton->getParent()->setPosition(
        Vec2(0.6f * miniGameButton->getContentSize().width, 0.83f * winSize.height));
}

// Places the button in the top right corner, 20 below the ad strip, or 20 below the screen's top
// edge when there is no strip. On a 640 by 960 screen with a strip 50 high and a button of 100 by
// 80, its centre is at (590, 850). It starts hidden until showDoneButton(true).
void GR_FootSalonScene::addDoneButton() {
    doneButton = GR_RoadParts::createButton("ui_done_3.png", "ui_done_4.png",
                                            [this](engine::Ref* sender) { doneItemCallBack(sender); });
    if (!doneButton)
        return;
    const engine::Size size = doneButton->getContentSize();
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0.0f;
    doneButton->setPosition(
        Vec2(winSize.width - size.width / 2, winSize.height - adHeight - size.height / 2 - 20));
    GR_RoadParts::addMenu(uiLayer, doneButton, 0);
    GR_TreatmentParts::addBobbingArrow(doneButton);
    doneButton->setVisible(false);
}

float GR_FootSalonScene::calculateFillScaleTimes(const engine::Size& size) const {
    return TQUtilities::calculateFillScaleTimes(size);
}

void GR_FootSalonScene::initBgLayer() {
    bgSprite = GR_RoadParts::addSprite(footLayer, "ui_bg_4.jpg", 0);
    if (!bgSprite)
        return;
    bgSprite->setPosition(Vec2(winSize.width / 2, winSize.height / 2));
    bgSprite->setScale(calculateFillScaleTimes(bgSprite->getContentSize()));
}

// Creates footBody, whose node space is the coordinate system for problems, drops, foam and
// strips. Only its picture is essential: when it is missing, false makes init fail. The anchor at
// the bottom centre with y = -50 puts the lowest 50 units of the picture below the screen edge.
bool GR_FootSalonScene::initFoot() {
    footNode = engine::Node::create();
    footNode->setAnchorPoint(Vec2::ZERO);
    footNode->setPosition(Vec2::ZERO);
    footLayer->addChild(footNode, 1);
    footBody = engine::Sprite::create(kFootPicture);
    if (!footBody) {
        engine::log("GR_FootSalonScene: picture \"%s\" cannot be loaded; the treatment cannot start",
                    kFootPicture);
        return false;
    }
    footBody->setAnchorPoint(Vec2(0.5f, 0));
    footBody->setPosition(Vec2(334, -50));
    footNode->addChild(footBody, 1);
    addOverlays();
    return true;
}

// Adds what the treatment changes or removes. footBody must exist already, because fromTop reads
// its height. A picture that fails leaves its field null or its element out of the list, and the
// rest are still added.
void GR_FootSalonScene::addOverlays() {
    struct Overlay {
        engine::Sprite** field;
        const char* picture;
        Vec2 fromTop;
        int z;
        bool hidden;
    };
    const Overlay overlays[] = {
        {&dirtSprite, "foot_problem_z.png", {151, 390}, 30, false},
        {&hairSprite, "foot_problem_m_1.png", {193, 115}, 10, false},
        {&rednessSprite, "foot_problem_hz_1.png", {185, 124}, 9, true},
        {&creamSmear, "foot_problem_qmj_1.png", {192, 116}, 50, true},
        {&ointmentSmear, "foot_problem_yg.png", {192, 114}, 51, true},
        {&ointmentDab, "foot_tool_yg_8.png", {192, 114}, 51, true},
    };
    for (const Overlay& overlay : overlays) {
        engine::Sprite* sprite = GR_RoadParts::addSprite(footBody, overlay.picture, overlay.z);
        *overlay.field = sprite;
        // The field has been set to null by now, and the later steps test for that before they
        // touch the overlay.
        if (!sprite)
            continue;
        sprite->setPosition(fromTop(overlay.fromTop.x, overlay.fromTop.y));
        // Opacity 0 rather than setVisible(false), because the steps bring these overlays in with
        // fades or by raising the opacity bit by bit.
        if (overlay.hidden)
            sprite->setOpacity(0);
    }
    struct Element {
        int number;
        Vec2 fromTop;
        engine::Array* into;
        int z;
        const char* format;
    };
    // The number selects the picture, so the second row loads foot_problem_cm_2.png. Row order is
    // part of the logic: showPromptSp lists its arrows in the same order, and cutPiece and
    // hideArrowAt match piece and arrow by index.
    const Element elements[] = {
        {1, {275, 91}, cutPieces, 15, "foot_problem_cm_%d.png"},
        {2, {287, 142}, cutPieces, 15, "foot_problem_cm_%d.png"},
        {1, {316, 75}, hangnails, 16, "foot_problem_mc_%d.png"},
        {1, {271, 63}, hangnails, 16, "foot_problem_mc_%d.png"},
        {2, {86, 93}, hangnails, 16, "foot_problem_mc_%d.png"},
    };
    for (const Element& row : elements) {
        const std::string picture = GR_RoadParts::pictureName(row.format, row.number);
        GR_Element* element = GR_Element::spriteWithFileName(picture.c_str());
        if (!element) {
            loadPicture(picture.c_str());
            continue;
        }
        element->setPosition(fromTop(row.fromTop.x, row.fromTop.y));
        element->setShow(true);
        footBody->addChild(element, row.z);
        row.into->addObject(element);
    }
}

// Lays out two pages of tools. Soap to scissors start on the tray; the tools from the cream on,
// and the wax icon, wait beyond the right edge until moveInTool. Soap and wax come in two parts, a
// visible icon that stays on the tray and a draggable tool on top of it.
void GR_FootSalonScene::intTools() {
    if (engine::Sprite* tray = GR_RoadParts::addSprite(trayLayer, "ui_zz_2.png", 2)) {
        const engine::Size& size = tray->getContentSize();
        tray->setPosition(Vec2(winSize.width / 2, size.height / 2));
        tray->setScaleX(winSize.width / size.width);
    }
    const float w = winSize.width;
    toolHomePositions.assign(kToolCount, Vec2::ZERO);
    soapIcon = GR_RoadParts::addSprite(toolLayer, "foot_xzt_fz.png", kIconZ);
    if (soapIcon)
        soapIcon->setPosition(Vec2(0.15f * w, 120));
    soapTool = addTool(kSoap, "foot_tool_xz.png", Vec2(0.15f * w, 120));
    showerTool = addTool(kShower, "foot_xzt_pt.png", Vec2(0.31f * w, 200));
    if (showerTool)
        showerTool->setAnchorPoint(Vec2(0.052f, 0.9673333f));
    towelTool = addTool(kTowel, "foot_xzt_mj.png", Vec2(0.6f * w, 100));
    scissorsTool = addTool(kScissors, "foot_xzt_jd.png", Vec2(0.85f * w, 120));
    creamTool = addTool(kCream, "leg_xzt_qmj.png", Vec2(0.16f * w, 120));
    waxIcon = GR_RoadParts::addSprite(toolLayer, "foot_xzt_tmg.png", kIconZ);
    if (waxIcon) {
        waxIcon->setPosition(Vec2(1.4f * w, 120));
        waxIcon->setColor(kGrey);
    }
    waxTool = addTool(kWax, kStripPicture, Vec2(0.4f * w, 120));
    ointmentTool = addTool(kOintment, "foot_tool_yg_6.png", Vec2(0.65f * w, 120));
    hangnailTool = addTool(kHangnail, "foot_xzt_spd.png", Vec2(0.85f * w, 120));
    // Their icons stand in for them on the tray, so these two start fully transparent and get
    // opacity 255 when picked up. They are set to white here because addTool has tinted them grey.
    for (KVTouchableSprite* invisible : {soapTool, waxTool}) {
        if (invisible) {
            invisible->setColor(engine::Color3B::WHITE);
            invisible->setOpacity(0);
        }
    }
    if (soapTool)
        soapTool->setTouchEnabled(true);
    // The badge is a child of the tool, so it travels with it when the second page slides in.
    if (hangnailTool) {
        lockBadge = GR_RoadParts::addSprite(hangnailTool, "unlock/gficon.png", 4);
        if (lockBadge) {
            const engine::Size& size = hangnailTool->getContentSize();
            lockBadge->setPosition(Vec2(size.width / 2, size.height / 2));
        }
    }
    // The icon pulses because the soap tool itself is transparent at rest.
    playToolAnimation(soapIcon);
    toolFinished.assign(kToolCount, false);
}

// Creates a grey tool that takes no touches yet. Its home is recorded first, under its index,
// because every return flight ends there. A missing picture is logged and gives null, which toolAt
// then returns for that index.
KVTouchableSprite* GR_FootSalonScene::addTool(int index, const char* picture, const Vec2& home) {
    toolHomePositions[index] = home;
    KVTouchableSprite* tool = KVTouchableSprite::create(picture);
    if (!tool) {
        loadPicture(picture);
        return nullptr;
    }
    tool->setDelegate(this);
    toolLayer->addChild(tool, kToolZ);
    tool->setTouchEnabled(false);
    tool->setPosition(home);
    // Second-page tools wait off screen: on a screen 640 wide the cream starts at x = 768, and
    // moveInTool brings it to its home at 102.4.
    if (index >= kCream)
        tool->setPosition(Vec2(1.2f * winSize.width, 120));
    toolArray->addObject(tool);
    tool->setColor(kGrey);
    return tool;
}

// ---- Geometry --------------------------------------------------------------------------------

Vec2 GR_FootSalonScene::fromTop(float x, float y) const {
    // Positions in the tables are measured from the picture's top edge, while node space counts up
    // from the bottom. In a picture 900 high, 390 from the top becomes y = 510.
    return Vec2(x, footBody->getContentSize().height - y);
}

// getPosition is in the parent's space, so the parent makes the conversion to world space. A node
// without a parent is taken to be in world space already.
Vec2 GR_FootSalonScene::positionInSpaceOf(const engine::Node* node, const engine::Node* space) const {
    const engine::Node* parent = node->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space->convertToNodeSpace(world);
}

Vec2 GR_FootSalonScene::positionInFoot(const engine::Node* node) const {
    return positionInSpaceOf(node, footBody);
}

// Unlike positionInFoot, this takes a point inside the node, such as a blade tip, so the node's
// anchor, scale and rotation are all accounted for.
Vec2 GR_FootSalonScene::ownPointInFoot(const engine::Node* node, const Vec2& point) const {
    return footBody->convertToNodeSpace(node->convertToWorldSpace(point));
}

Vec2 GR_FootSalonScene::footToLayer(const Vec2& footPoint, const engine::Node* layer) const {
    return layer->convertToNodeSpace(footBody->convertToWorldSpace(footPoint));
}

// Returns false and leaves spot untouched outside 1 to kStripCount. That also covers the state
// after the last strip, when waxStripIndex is kStripCount + 1.
bool GR_FootSalonScene::stripSpot(int k, Vec2& spot) const {
    if (k < 1 || k > kStripCount)
        return false;
    spot = kStripSpots[k - 1];
    return true;
}

// ---- The tool cycle --------------------------------------------------------------------------

int GR_FootSalonScene::indexOfTool(const engine::Node* node) const {
    // The null test is needed: a tool whose picture is missing is null in toolAt, and a null node
    // would otherwise match it.
    for (int i = 0; node && i < kToolCount; ++i) {
        if (toolAt(i) == node)
            return i;
    }
    return -1;
}

// The index order is also the order of play, since toolMoveBackDesk opens index i + 1.
KVTouchableSprite* GR_FootSalonScene::toolAt(int index) const {
    switch (index) {
        case kSoap:
            return soapTool;
        case kShower:
            return showerTool;
        case kTowel:
            return towelTool;
        case kScissors:
            return scissorsTool;
        case kCream:
            return creamTool;
        case kWax:
            return waxTool;
        case kOintment:
            return ointmentTool;
        case kHangnail:
            return hangnailTool;
        default:
            return nullptr;
    }
}

// Swaps the texture and takes on the new picture's size; a picture that fails to load leaves the
// old one. For a draggable tool the touch rectangle must follow, or it would keep the size of the
// previous picture. The cast is there because icons and overlays, which are plain sprites, come
// through here too.
void GR_FootSalonScene::showToolPicture(engine::Sprite* tool, const char* picture) {
    engine::Texture2D* texture = tool ? loadPicture(picture) : nullptr;
    if (!texture)
        return;
    tool->setTextureAndResetRect(texture);
    if (auto* touchable = dynamic_cast<KVTouchableSprite*>(tool)) {
        const engine::Size& size = tool->getContentSize();
        touchable->setRect(engine::Rect(0, 0, size.width, size.height));
    }
}

void GR_FootSalonScene::didStartMovingSprite(KVTouchableSprite* tool) {
    const int i = indexOfTool(tool);
    if (i < 0)
        return;
    // The tool may be caught in mid-pulse or on its flight home. Scale 1 undoes a half-finished
    // pulse, and stopping the actions keeps an old move from pulling against the finger.
    tool->setScale(1);
    tool->stopAllActions();
    showPromptSp(tool);
    switch (i) {
        case kSoap:
            tool->setOpacity(255);
            if (soapIcon) {
                soapIcon->stopAllActions();
                showToolPicture(soapIcon, "foot_xzt_fz_2.png");
            }
            break;
        case kShower:
            showToolPicture(tool, "foot_tool_pt_1.png");
            // The picture goes first, because waterPenShui places the spray by the size of the
            // picture that is showing.
            waterPenShui();
            playPenTouSoundEffect(0);
            // The sound is not looped by the audio engine, so a timer starts it again every 5
            // seconds until stopShowerSounds.
            schedule(timer_selector(GR_FootSalonScene::playShowerMusic), 5.0f);
            break;
        case kTowel:
            showToolPicture(tool, "foot_tool_yg.png");
            break;
        case kScissors:
            // The drag start stops the cut animation whose end would have cleared the flag.
            scissorsBusy = false;
            showToolPicture(tool, "foot_tool_jd_1.png");
            break;
        case kCream:
            showToolPicture(tool, "foot_tool_qmj.png");
            break;
        case kWax:
            if (waxIcon)
                waxIcon->stopAllActions();
            tool->setOpacity(255);
            break;
        case kHangnail:
            showToolPicture(tool, "foot_tool_spd.png");
            break;
        default:
            break;
    }
}

void GR_FootSalonScene::didMoveSprite(KVTouchableSprite* tool) {
    switch (indexOfTool(tool)) {
        case kSoap:
            moveSoap(tool);
            break;
        case kShower:
            moveSpawer(tool);
            // The first move takes the arrow away; after that there is no hint and the call
            // returns at once. The shower is tested against the bubbles, not against the hint.
            HomeChangePrompt();
            break;
        case kTowel:
            moveTowel(tool);
            break;
        case kScissors:
            moveJianDao(tool);
            break;
        case kCream:
            moveQuMaoJiao(tool);
            break;
        case kWax:
            moveQuMaoTie(tool);
            break;
        case kOintment:
            moveYaoGao(tool);
            break;
        case kHangnail:
            moveMaoCi(tool);
            break;
        default:
            break;
    }
}

// Sends the tool home in 0.2 s, where showToolImageIcon restores its resting look. For four tools
// the drop is also where the step is judged: if the work is complete the step closes, otherwise
// the tool stays switched on and can be picked up again with its progress kept.
void GR_FootSalonScene::didEndMovingSprite(KVTouchableSprite* tool) {
    const int i = indexOfTool(tool);
    if (i < 0)
        return;
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, toolHomePositions[i]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { showToolImageIcon(node); }), nullptr));
    switch (i) {
        case kShower:
            stopShowerSounds();
            removeWaterParticle();
            // An empty foam list means that everything has been washed off. The drops are added
            // right now so that they are on the foot when the towel is switched on.
            if (foamBubbles->count() == 0) {
                HomeChangePrompt();
                dropsAppears();
                runCallBackOn(tool);
            }
            break;
        case kTowel:
            if (dropsWiped >= 4)
                runCallBackOn(tool);
            break;
        case kScissors:
            if (piecesCut >= 2)
                runCallBackOn(tool);
            break;
        case kHangnail:
            if (hangnailsRemoved >= 3)
                runCallBackOn(tool);
            break;
        default:
            break;
    }
}

// A lone call-back action, so the hand-over happens in the action pass, after the fly-home's
// first step.
void GR_FootSalonScene::runCallBackOn(KVTouchableSprite* tool) {
    tool->runAction(
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToolCallBack(node); }));
}

// Runs at the end of the flight home. Soap and wax turn transparent again there, leaving only
// their tray icons to be seen.
void GR_FootSalonScene::showToolImageIcon(engine::Node* node) {
    const int i = indexOfTool(node);
    KVTouchableSprite* tool = toolAt(i);
    switch (i) {
        case kSoap:
            tool->setOpacity(0);
            showToolPicture(soapIcon, "foot_xzt_fz.png");
            break;
        case kShower:
            showToolPicture(tool, "foot_xzt_pt.png");
            break;
        case kTowel:
            showToolPicture(tool, "foot_xzt_mj.png");
            break;
        case kCream:
            showToolPicture(tool, "leg_xzt_qmj.png");
            break;
        case kWax:
            tool->setOpacity(0);
            break;
        case kHangnail:
            showToolPicture(tool, "foot_xzt_spd.png");
            break;
        default:
            break;
    }
}

// Closes one tool's step and opens the next: the tool passed in is switched off, and its successor
// pulses, turns white and takes touches. After the hangnail tool it starts the celebration
// instead. The cream does not come through here; afterMoveTool wakes the wax tool and its icon
// itself.
void GR_FootSalonScene::toolMoveBackDesk(engine::Node* node) {
    currentToolIndex = -1;
    const int i = indexOfTool(node);
    if (i < 0)
        return;
    toolAt(i)->setTouchEnabled(false);
    if (i == kHangnail) {
        doneItemCallBack(nullptr);
        return;
    }
    KVTouchableSprite* next = toolAt(i + 1);
    if (!next)
        return;
    playToolAnimation(next);
    next->setTouchEnabled(true);
    next->setColor(engine::Color3B::WHITE);
    // With the badge still on, the hangnail tool is shown as next but is switched off again, so a
    // tap on it reaches the scene and lockTapped. If the badge was removed earlier, the tool stays
    // on and can be used straight away.
    if (i == kOintment && lockBadge) {
        next->setTouchEnabled(false);
        playToolAnimation(lockBadge);
    }
}

// Pulses between the scale found now and 0.2 less, for instance 1 and 0.8, in a cycle of 0.7 s. It
// repeats until stopAllActions, which didStartMovingSprite calls on pick-up. The burst is a child
// of the sprite and so moves along with it.
void GR_FootSalonScene::playToolAnimation(engine::Node* sprite) {
    if (!sprite)
        return;
    const float s = sprite->getScale();
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, s), engine::DelayTime::create(0.1f),
                                 engine::ScaleTo::create(0.3f, s - 0.2f), nullptr)));
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create("jilu_ok.plist")) {
        const engine::Size& size = sprite->getContentSize();
        burst->setPosition(Vec2(size.width / 2, size.height / 2));
        sprite->addChild(burst, kBurstZ);
    }
}

// Swaps the tray pages after the scissors step: the first page leaves to the left while the second
// slides to its homes. The soap tool is not moved, since it is transparent and switched off by
// now; only its icon has to go. On a screen 640 wide the wax icon travels from 896 to 256.
void GR_FootSalonScene::moveInTool() {
    const float w = winSize.width;
    auto slide = [](engine::Node* node, const Vec2& to) { run(node, engine::MoveTo::create(0.2f, to)); };
    for (engine::Node* node :
         {static_cast<engine::Node*>(soapIcon), static_cast<engine::Node*>(showerTool),
          static_cast<engine::Node*>(scissorsTool), static_cast<engine::Node*>(towelTool)}) {
        if (node)
            slide(node, Vec2(-1.5f * w, node->getPositionY()));
    }
    if (waxIcon)
        slide(waxIcon, Vec2(0.4f * w, waxIcon->getPositionY()));
    for (int i = kCream; i <= kHangnail; ++i)
        slide(toolAt(i), toolHomePositions[i]);
    // Closes the scissors step, which switches the cream on while it is still sliding in.
    toolMoveBackDesk(scissorsTool);
}

// ---- Hints -----------------------------------------------------------------------------------

void GR_FootSalonScene::setCurrentHint(GR_PromptSp* hint) {
    // The new hint is retained before the old one is released, so passing the hint already held
    // does not destroy it.
    if (hint)
        hint->retain();
    engine::releaseAndClear(currentHint);
    currentHint = hint;
}

// The held reference keeps the hint alive while its parent lets go of it, and is given up last.
// Without a hint this does nothing, so it can be called on every move.
void GR_FootSalonScene::HomeChangePrompt() {
    if (!currentHint)
        return;
    currentHint->stopAllActions();
    currentHint->removeFromParentAndCleanup(true);
    setCurrentHint(nullptr);
}

// The anchor is the arrow's bottom left corner, so position is that corner and not the middle. The
// arrow also becomes currentHint; when several are added in a row, the last one is held there and
// hintArrows keeps them all.
GR_PromptSp* GR_FootSalonScene::addArrow(engine::Node* parent, const Vec2& position, int z, int tag) {
    GR_PromptSp* arrow = GR_PromptSp::spriteWithFileName(kArrowPicture);
    if (!arrow) {
        loadPicture(kArrowPicture);
        return nullptr;
    }
    arrow->setAnchorPoint(Vec2::ZERO);
    arrow->setPosition(position);
    parent->addChild(arrow, z, tag);
    arrow->promptPlayBlinkAnimation();
    setCurrentHint(arrow);
    return arrow;
}

void GR_FootSalonScene::addFootLayerArrow(const Vec2& footPoint, int z, int tag) {
    addArrow(footLayer, footToLayer(footPoint, footLayer), z, tag);
}

// The finger slides between the two points, 0.3 s each way, to show the rubbing direction. It is a
// child of footBody, and its z of 130 puts it above the wax strip at 56.
void GR_FootSalonScene::addFinger(const Vec2& from, const Vec2& to) {
    GR_PromptSp* finger = GR_PromptSp::spriteWithFileName(kFingerPicture);
    if (!finger) {
        loadPicture(kFingerPicture);
        return;
    }
    finger->setScale(0.7f);
    finger->setAnchorPoint(Vec2(0, 1));
    finger->setPosition(from);
    footBody->addChild(finger, kFingerZ, kHintTag);
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(0.3f, to), engine::MoveTo::create(0.3f, from), nullptr)));
    setCurrentHint(finger);
}

// Adds the marker for a tool's step. A hint still held blocks a new one, so picking a tool up
// again does not double its arrows; it also means that every step has to clear currentHint, or the
// next tool gets no marker. For wax and ointment rubReady decides between an arrow for placing the
// tool and a finger for rubbing.
void GR_FootSalonScene::showPromptSp(engine::Node* tool) {
    if (currentHint)
        return;
    auto addArrows = [this](engine::Node* parent, std::initializer_list<Vec2> points, bool toFootLayer) {
        for (const Vec2& point : points) {
            const Vec2 at = toFootLayer ? footToLayer(point, footLayer) : point;
            if (GR_PromptSp* arrow = addArrow(parent, at, kArrowZ, -1))
                hintArrows->addObject(arrow);
        }
    };
    Vec2 spot;
    switch (indexOfTool(tool)) {
        case kSoap:
        case kShower:
            addFootLayerArrow(Vec2(158, 561), kLayerArrowZ, kHintTag);
            break;
        case kTowel:
            // Same order as the drops in dropsAppears, because moveTowel hides arrow i when drop i
            // is wiped. The x values agree, and each pair of y values adds up to 907, as in 591 +
            // 316 and 671 + 236.
            addArrows(footBody, {{191, 591}, {132, 671}, {240, 717}, {81, 495}}, false);
            break;
        case kScissors:
            addArrows(footBody, {{275, 819}, {287, 768}}, false);
            break;
        case kCream:
            addFootLayerArrow(kCreamArrowPoint, kLayerArrowZ, kHintTag);
            break;
        case kWax:
            if (!stripSpot(waxStripIndex, spot))
                break;
            if (rubReady)
                addFinger(spot + Vec2(-15, -45), spot + Vec2(15, 30));
            else
                addFootLayerArrow(spot, kLayerArrowZ, kHintTag);
            break;
        case kOintment:
            if (rubReady)
                addFinger(Vec2(116, 796), Vec2(266, 796));
            else
                addFootLayerArrow(kCreamArrowPoint, kLayerArrowZ, kHintTag);
            break;
        case kHangnail:
            addArrows(footLayer, {fromTop(316, 75), fromTop(271, 63), fromTop(86, 93)}, true);
            break;
        default:
            break;
    }
}

void GR_FootSalonScene::hideArrowAt(ssize_t index) {
    if (engine::Node* arrow = nodeIn(hintArrows, index))
        arrow->setVisible(false);
}

// The tool's box, in its parent's space, must hold the held arrow; no arrow is no hit.
bool GR_FootSalonScene::placedOnHint(const engine::Node* tool) const {
    // Cream, wax and ointment use this as their hit test, so the arrow is their target. Removing
    // the hint after a hit therefore also keeps later moves of the same drag from starting the
    // step twice.
    if (!currentHint || !currentHint->getParent() || !tool->getParent())
        return false;
    return tool->getBoundingBox().containsPoint(positionInSpaceOf(currentHint, tool->getParent()));
}

// ---- Soap, shower, towel, scissors -----------------------------------------------------------

void GR_FootSalonScene::moveSoap(KVTouchableSprite* tool) {
    // Nothing happens until the tool's position enters the zone. Then touches are switched off, 20
    // to 40 bubbles are scattered, and the soap finishes its movement by itself.
    if (!kSoapZone.containsPoint(positionInFoot(tool)))
        return;
    engine::RandomSource& random = engine::RandomSource::getInstance();
    const int count = random.random(20, 40);
    tool->setTouchEnabled(false);
    HomeChangePrompt();
    for (int n = 0; n < count; ++n) {
        GR_Element* bubble = GR_Element::spriteWithFileName(kBubblePicture);
        if (!bubble) {
            loadPicture(kBubblePicture);
            break;
        }
        placeBubble(bubble);
        footBody->addChild(bubble, 20);
        foamBubbles->addObject(bubble);
        // Each bubble starts at scale 0 and grows after its own random wait, so the foam builds up
        // unevenly. The list is what counts later: the shower step is complete once it is empty.
        bubble->setScale(0);
        const float wait = random.random(0.1f, 0.5f);
        const float scale = random.random(0.8f, 1.2f);
        bubble->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                   engine::ScaleTo::create(0.5f, scale), nullptr));
    }
    currentToolIndex = kSoap;
    const Vec2 t = footToLayer(kLatherCentre, toolLayer);
    // The scrub is relative to the lathering centre converted into the tool layer, where the tool
    // lives. It takes 0.1 s plus four moves of 0.2 s, 0.9 s in all, and afterMoveTool then opens
    // the shower.
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, t), engine::MoveTo::create(0.2f, t + Vec2(-60, -40)),
        engine::MoveTo::create(0.2f, t), engine::MoveTo::create(0.2f, t + Vec2(60, 90)),
        engine::MoveTo::create(0.2f, toolHomePositions[kSoap]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveTool(node); }), nullptr));
}

// A random point around the lathering centre inside the zone; a bubble too large to fit ever
// gets the centre after a bounded number of tries.
void GR_FootSalonScene::placeBubble(engine::Sprite* bubble) {
    engine::RandomSource& random = engine::RandomSource::getInstance();
    // The distance r is drawn between a and b and then raised by a. A bubble 50 wide gives a = 5
    // and b = 50, so r lies between 10 and 55; that is less than the 71 to the nearest zone edge,
    // and the first try succeeds. Wider bubbles may need several.
    const int a = static_cast<int>(0.1f * bubble->getContentSize().width);
    const int b = static_cast<int>(bubble->getContentSize().width);
    for (int attempt = 0; attempt < kBubblePlacementTries; ++attempt) {
        const int angle = random.random(0, 360);
        const int r = random.random(a, b) + a;
        const float radians = angle * 3.14f / 180;
        const Vec2 point(kLatherCentre.x + r * std::cos(radians), kLatherCentre.y + r * std::sin(radians));
        if (kSoapZone.containsPoint(point)) {
            bubble->setPosition(point);
            return;
        }
    }
    bubble->setPosition(kLatherCentre);
}

void GR_FootSalonScene::waterPenShui() {
    // A spray that is already running is kept, so a second call does not add another one.
    if (waterParticle || !showerTool)
        return;
    waterParticle = engine::ParticleSystem::create("water.plist");
    if (!waterParticle)
        return;
    const engine::Size& size = showerTool->getContentSize();
    // The offset is a fraction of the current picture. At 500 by 1500 it is (54, 1450), close to
    // the tool's anchor at about (26, 1451), so the shower is held by its head.
    waterParticle->setPosition(Vec2(size.width * 54 / 500, size.height * 1450 / 1500));
    showerTool->addChild(waterParticle, -1);
    waterParticle->setVisible(true);
}

void GR_FootSalonScene::removeWaterParticle() {
    if (waterParticle)
        waterParticle->removeFromParentAndCleanup(true);
    waterParticle = nullptr;
}

void GR_FootSalonScene::playShowerMusic(float) {
    playPenTouSoundEffect(0);
}

void GR_FootSalonScene::playPenTouSoundEffect(float) {
    showerSoundId = engine::AudioEngine::getInstance()->playEffect(kShowerSound, false, 1.0f, 0.0f, 1.0f);
    // Plays can overlap, so every id is kept. showerSoundId alone would allow only the latest one
    // to be stopped.
    showerSoundIds.push_back(showerSoundId);
}

// Stops every play started since the last stop. The timer has to be removed as well, or it would
// start the sound again within 5 seconds of the drop.
void GR_FootSalonScene::stopShowerSounds() {
    for (unsigned int id : showerSoundIds)
        engine::AudioEngine::getInstance()->stopEffect(id);
    showerSoundIds.clear();
    unschedule(timer_selector(GR_FootSalonScene::playShowerMusic));
}

void GR_FootSalonScene::moveSpawer(KVTouchableSprite* tool) {
    currentToolIndex = kShower;
    const Vec2 nozzle = ownPointInFoot(tool, kShowerNozzle);
    if (!toolFinished[kShower]) {
        // A copy: washed bubbles leave the list during the walk.
        for (engine::Ref* item : *foamBubbles->snapshot()) {
            auto* bubble = static_cast<GR_Element*>(item);
            if (!bubble->getShow() || !bubble->getBoundingBox().containsPoint(nozzle))
                continue;
            // A washed bubble shrinks to nothing but remains a child of the foot. Leaving the list
            // is what marks it as done, and didEndMovingSprite looks at that count.
            bubble->setShow(false);
            bubble->runAction(engine::ScaleTo::create(0.3f, 0));
            foamBubbles->removeObject(bubble);
        }
    }
    // The dirt begins to fade only when the last bubble has gone, so washing off part of the foam
    // leaves it as it was.
    if (foamBubbles->count() == 0)
        run(dirtSprite, engine::FadeTo::create(1.0f, 0));
}

void GR_FootSalonScene::dropsAppears() {
    const int numbers[4] = {1, 1, 1, 2};
    // Measured from the picture's top and listed in the order of the towel arrows in showPromptSp.
    // Keep both lists in step.
    const Vec2 fromTopPositions[4] = {{191, 316}, {132, 236}, {240, 190}, {81, 412}};
    for (int i = 0; i < 4; ++i) {
        const std::string picture = GR_RoadParts::pictureName("face_problem_sz_%d.png", numbers[i]);
        GR_Element* drop = GR_Element::spriteWithFileName(picture.c_str());
        if (!drop) {
            loadPicture(picture.c_str());
            continue;
        }
        drop->setPosition(fromTop(fromTopPositions[i].x, fromTopPositions[i].y));
        footBody->addChild(drop, 40);
        waterDrops->addObject(drop);
        drop->setOpacity(0);
        drop->runAction(engine::Spawn::create(engine::FadeIn::create(0.5f),
                                              engine::MoveBy::create(0.5f, Vec2(0, -3)), nullptr));
    }
}

void GR_FootSalonScene::moveTowel(KVTouchableSprite* tool) {
    const Vec2 p = ownPointInFoot(tool, kTowelWipePoint);
    // The arrows exist from pick-up until the step is finished, so an empty list means that there
    // is nothing to wipe.
    if (hintArrows->count() == 0)
        return;
    for (ssize_t i = 0; i < waterDrops->count(); ++i) {
        currentToolIndex = kTowel;
        auto* drop = static_cast<GR_Element*>(waterDrops->getObjectAtIndex(i));
        const Vec2& at = drop->getPosition();
        const engine::Size& size = drop->getContentSize();
        // The target is as large as the drop but starts 40 below its position instead of half its
        // height. A drop of 30 by 50 at (191, 588) is hit from x 176 to 206 and from y 548 to 598.
        const engine::Rect rect(at.x - size.width / 2, at.y - 40, size.width, size.height);
        if (!drop->getShow() || !rect.containsPoint(p))
            continue;
        ++dropsWiped;
        drop->runAction(engine::FadeOut::create(0.3f));
        // Clearing the flag keeps a fading drop from being counted again, so dropsWiped reaches 4
        // only after four different drops.
        drop->setShow(false);
        hideArrowAt(i);
    }
}

void GR_FootSalonScene::moveJianDao(KVTouchableSprite* tool) {
    // Moves are ignored while the 0.3 s snip plays. The arrows are the targets, and a hidden one
    // marks a piece that has already been cut.
    if (scissorsBusy)
        return;
    for (ssize_t j = 0; j < hintArrows->count(); ++j) {
        engine::Node* arrow = nodeIn(hintArrows, j);
        const Vec2 tip = footLayer->convertToNodeSpace(tool->convertToWorldSpace(kScissorsTip));
        const Vec2 a = positionInSpaceOf(arrow, toolLayer);
        const engine::Size& size = arrow->getContentSize();
        const engine::Rect cut(a.x - size.width / 2, a.y - size.height / 2, 0.7f * size.width,
                               0.3f * size.height);
        if (!cut.containsPoint(tip) || !arrow->isVisible())
            continue;
        scissorsBusy = true;
        tool->runAction(engine::Sequence::create(frames({"foot_tool_jd_2.png", "foot_tool_jd_1.png"}, 0.15f),
                                                 engine::CallFuncWithNode::create([this](engine::Node* node) {
                                                     Tool_jiandao_ActionCallback(node);
                                                 }),
                                                 nullptr));
        // The 0.1 s wait matches the delay in cutPiece, so the sound comes as the piece starts to
        // fall. It runs on the scene, so picking the scissors up again, which stops the tool's
        // actions, does not silence it.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                           engine::CallFunc::create([this] { Sound_jianzi_Callback(); }),
                                           nullptr));
        cutPiece(j, arrow);
    }
}

void GR_FootSalonScene::cutPiece(ssize_t index, engine::Node* arrow) {
    // The cut is counted before the piece is looked up, so a piece left out for want of its
    // picture does not keep the step from finishing.
    ++piecesCut;
    arrow->setVisible(false);
    engine::Node* piece = nodeIn(cutPieces, index);
    if (!piece || piece->getParent() != footBody)
        return;
    // The place has to be worked out before the change of parent, while the piece's position still
    // refers to footBody. The retain and release bracket the change, so the move does not lean on
    // the reference held by the list.
    const Vec2 p = positionInSpaceOf(piece, toolLayer);
    piece->retain();
    piece->removeFromParentAndCleanup(false);
    toolLayer->addChild(piece, kCutPieceZ);
    piece->release();
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size& size = piece->getContentSize();
    piece->setPosition(Vec2(p.x - size.width / 2, p.y + size.height / 2));
    const float turn = engine::RandomSource::getInstance().uniform() * 100;
    piece->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f),
                                 engine::Spawn::create(engine::RotateBy::create(0.3f, turn),
                                                       engine::MoveBy::create(0.3f, Vec2(0, -100)), nullptr),
                                 engine::FadeOut::create(0.2f), nullptr));
}

void GR_FootSalonScene::Tool_jiandao_ActionCallback(engine::Node*) {
    scissorsBusy = false;
}

void GR_FootSalonScene::Sound_jianzi_Callback() {
    GR_RoadParts::playSound("jianzi.mp3");
}

// ---- Cream, wax strips, ointment, hangnail tool ---------------------------------------------

void GR_FootSalonScene::moveQuMaoJiao(KVTouchableSprite* tool) {
    // Once the tool touches the hint the step runs by itself: touches go off, the tool flies to
    // the middle of the smear, rubs, and returns home. Without a smear picture it rubs where it
    // is.
    if (!placedOnHint(tool))
        return;
    tool->setTouchEnabled(false);
    currentToolIndex = kCream;
    Vec2 target = tool->getPosition();
    if (creamSmear) {
        const engine::Size& smear = creamSmear->getContentSize();
        target = tool->getParent()->convertToNodeSpace(
            creamSmear->convertToWorldSpace(Vec2(smear.width / 2, smear.height / 2)));
    }
    target.y -= 0.4f * tool->getContentSize().height;
    // One rub lasts 0.8 s and runs twice, which makes 1.6 s. The smear's fade below waits for the
    // 0.3 s approach and then also takes 1.6 s, so the cream appears exactly while the tool is
    // rubbing. Change these times together.
    auto* rub = engine::Sequence::create(
        engine::MoveBy::create(0.3f, Vec2(200, 0)), engine::DelayTime::create(0.1f),
        engine::MoveBy::create(0.3f, Vec2(-200, 0)), engine::DelayTime::create(0.1f), nullptr);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, target), engine::Repeat::create(rub, 2),
        engine::MoveTo::create(0.3f, toolHomePositions[kCream]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveTool(node); }), nullptr));
    run(creamSmear,
        engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(1.6f), nullptr));
    HomeChangePrompt();
}

// Places the next wax strip. A hit takes the hint away and sends the tool to the strip's spot,
// where afterMoveTool swaps it for a strip lying on the foot.
void GR_FootSalonScene::moveQuMaoTie(KVTouchableSprite* tool) {
    Vec2 spot;
    if (!stripSpot(waxStripIndex, spot) || !placedOnHint(tool))
        return;
    HomeChangePrompt();
    tool->setTouchEnabled(false);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, footToLayer(spot, tool->getParent())), engine::DelayTime::create(0),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveTool(node); }), nullptr));
    // Makes the next call of showPromptSp for the wax show the rubbing finger instead of a placing
    // arrow. afterTouchMoveCallBack sets it back to false.
    rubReady = true;
}

// The strip starts at 0 percent, and the zero-length progress run takes it straight to 100. On top
// lies a transparent shade, found again by its tag, which rubStrip darkens to show how far the
// pull has come.
void GR_FootSalonScene::layWaxStrip(const Vec2& spot) {
    engine::Sprite* picture = GR_RoadParts::createSprite(kStripPicture);
    if (!picture)
        return;
    waxStrip = engine::ProgressTimer::create(picture);
    waxStrip->setPosition(spot);
    waxStrip->setMidpoint(Vec2(0.5f, 0));
    waxStrip->setBarChangeRate(Vec2(0, 1));
    waxStrip->setPercentage(0);
    footBody->addChild(waxStrip, 56);
    waxStrip->runAction(engine::ProgressFromTo::create(0, 0, 100));
    if (engine::Sprite* shade = GR_RoadParts::addSprite(waxStrip, "foot_tool_qmt_5.png", 1)) {
        shade->setTag(kPullShadeTag);
        const engine::Size& size = waxStrip->getContentSize();
        shade->setPosition(Vec2(size.width / 2, size.height / 2));
        shade->setOpacity(0);
    }
}

void GR_FootSalonScene::moveYaoGao(KVTouchableSprite* tool) {
    // The ointment works in two halves: here the tool is dropped on the hint and leaves a dab, and
    // afterwards the player spreads it by rubbing with a finger.
    if (!placedOnHint(tool))
        return;
    HomeChangePrompt();
    tool->setTouchEnabled(false);
    rubReady = true;
    Vec2 target = tool->getPosition();
    // Aims at the lower edge of the ointment smear, half the redness picture's width from its left
    // side. The tool stays where it is if either overlay is missing.
    if (ointmentSmear && rednessSprite)
        target = tool->getParent()->convertToNodeSpace(
            ointmentSmear->convertToWorldSpace(Vec2(rednessSprite->getContentSize().width / 2, 0)));
    tool->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3f, target), engine::RotateTo::create(0.3f, 0),
                              nullptr),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveTool(node); }), nullptr));
}

void GR_FootSalonScene::moveMaoCi(KVTouchableSprite* tool) {
    const Vec2 p = ownPointInFoot(tool, kBladePoint);
    engine::RandomSource& random = engine::RandomSource::getInstance();
    for (ssize_t j = 0; j < hangnails->count(); ++j) {
        currentToolIndex = kHangnail;
        auto* hangnail = static_cast<GR_Element*>(hangnails->getObjectAtIndex(j));
        const Vec2& at = hangnail->getPosition();
        // The target is a square of 40 that starts at the hangnail's left edge and reaches 20
        // above and below its position, whatever the picture's size.
        const engine::Rect square(at.x - hangnail->getContentSize().width / 2, at.y - 20, 40, 40);
        if (!square.containsPoint(p) || !hangnail->getShow())
            continue;
        ++hangnailsRemoved;
        // Variation for the fall: a draw that is not negative gives a turn of 0 to 39 degrees and
        // a drop of 60 to 69.
        const int turn = random.randomInteger() % 40;
        const int drop = random.randomInteger() % 10;
        hangnail->runAction(engine::Sequence::create(
            engine::DelayTime::create(0),
            engine::Spawn::create(engine::RotateBy::create(0.3f, static_cast<float>(turn)),
                                  engine::MoveBy::create(0.3f, Vec2(0, static_cast<float>(-drop - 60))),
                                  nullptr),
            engine::FadeOut::create(0.2f), nullptr));
        hangnail->setShow(false);
        // Works because hangnails and arrows were added in the same order; in showPromptSp the
        // same three points appear again.
        hideArrowAt(j);
    }
}

// Continues a step once the tool's own action sequence has ended. Soap and cream are finished
// here; wax and ointment only reach their second half, which afterMoveToolCallBack opens.
void GR_FootSalonScene::afterMoveTool(engine::Node* node) {
    switch (indexOfTool(node)) {
        case kSoap:
            soapTool->setOpacity(0);
            showToolPicture(soapIcon, "foot_xzt_fz.png");
            toolFinished[kSoap] = true;
            toolMoveBackDesk(soapTool);
            break;
        case kCream:
            showToolPicture(creamTool, "leg_xzt_qmj.png");
            toolFinished[kCream] = true;
            // The icon pulses and brightens in place of the wax tool, which is transparent while
            // it rests.
            playToolAnimation(waxIcon);
            if (waxTool)
                waxTool->setTouchEnabled(true);
            if (waxIcon)
                waxIcon->setColor(engine::Color3B::WHITE);
            break;
        case kWax: {
            // The tool disappears at the moment the strip is laid in the same place, so it looks
            // as if the tool had become the strip. It then jumps home with a move of zero length.
            waxTool->setOpacity(0);
            Vec2 spot;
            if (!waxStrip && stripSpot(waxStripIndex, spot))
                layWaxStrip(spot);
            waxTool->runAction(engine::Sequence::create(
                engine::DelayTime::create(0), engine::MoveTo::create(0, toolHomePositions[kWax]),
                engine::CallFuncWithNode::create([this](engine::Node* n) { afterMoveToolCallBack(n); }),
                nullptr));
            break;
        }
        case kOintment:
            // The hit rectangle stays the one of the resting picture.
            if (engine::Texture2D* texture = loadPicture("foot_tool_yg_4.png"))
                ointmentTool->setTextureAndResetRect(texture);
            run(ointmentDab, engine::Spawn::create(engine::FadeIn::create(0.5f),
                                                   engine::ScaleTo::create(0.5f, 1), nullptr));
            // The tool holds still for 1 s while the dab fades in over 0.5 s, then flies home.
            // Rubbing is accepted only from the call-back on, so by then the dab has its full
            // opacity.
            ointmentTool->runAction(engine::Sequence::create(
                engine::DelayTime::create(1.0f),
                engine::Spawn::create(engine::RotateTo::create(0.3f, 0),
                                      engine::MoveTo::create(0.3f, toolHomePositions[kOintment]), nullptr),
                engine::CallFuncWithNode::create([this](engine::Node* n) { afterMoveToolCallBack(n); }),
                nullptr));
            break;
        default:
            break;
    }
}

// Shared ending for towel and scissors. It only lets go of the arrows, each hidden when its target
// was dealt with. currentHint has to be cleared, because otherwise showPromptSp would give the
// next tool no marker and onTouchEnded could bring an old arrow back.
void GR_FootSalonScene::finishMultiArrowStep(KVTouchableSprite* tool, const char* restPicture, int index) {
    setCurrentHint(nullptr);
    hintArrows->removeAllObjects();
    tool->setTouchEnabled(false);
    showToolPicture(tool, restPicture);
    toolFinished[index] = true;
}

// Last stage of a step, reached from the drop or from afterMoveTool. Shower, towel, scissors and
// hangnail tool are closed here and the next tool is opened. Wax and ointment start to accept
// rubbing instead and get their finger hint.
void GR_FootSalonScene::afterMoveToolCallBack(engine::Node* node) {
    switch (indexOfTool(node)) {
        case kShower:
            currentToolIndex = kShower;
            showToolPicture(showerTool, "foot_xzt_pt.png");
            toolFinished[kShower] = true;
            toolMoveBackDesk(showerTool);
            break;
        case kTowel:
            finishMultiArrowStep(towelTool, "foot_xzt_mj.png", kTowel);
            toolMoveBackDesk(towelTool);
            break;
        case kScissors:
            finishMultiArrowStep(scissorsTool, "foot_xzt_jd.png", kScissors);
            moveInTool();
            break;
        case kWax:
            waxTool->setOpacity(0);
            // From here on a touch on the strip counts as pulling. The value returns to 0 when the
            // strip has come off.
            stripReady = 1;
            showPromptSp(waxTool);
            break;
        case kOintment:
            ointmentPhase = 1;
            showPromptSp(ointmentTool);
            showToolPicture(ointmentTool, "foot_tool_yg_6.png");
            break;
        case kHangnail:
            toolFinished[kHangnail] = true;
            setCurrentHint(nullptr);
            hintArrows->removeAllObjects();
            toolMoveBackDesk(hangnailTool);
            showToolPicture(hangnailTool, "foot_tool_spd.png");
            break;
        default:
            break;
    }
}

// ---- Rubbing: the scene's own touches ---------------------------------------------------------

bool GR_FootSalonScene::lockTapped(engine::Touch* touch) const {
    // The tool takes no touches of its own while the badge is on, so a tap on it arrives at the
    // scene. Without a badge this is false and the tap is treated like any other.
    if (!lockBadge || !hangnailTool || !hangnailTool->getParent())
        return false;
    const Vec2 p = TQUtilities::getPointInParentNode(touch, hangnailTool->getParent());
    return hangnailTool->getBoundingBox().containsPoint(p);
}

// Returns true in every case, so that the moves of the touch are delivered too. A touch on the
// locked tool opens its tip and does nothing else.
bool GR_FootSalonScene::onTouchBegan(engine::Touch* touch) {
    if (lockTapped(touch)) {
        GR_TreatmentParts::openToolTip(hangnailTool, kStageNumber, this);
        return true;
    }
    const Vec2 p = TQUtilities::getPointInParentNode(touch, footBody);
    // The starting point is recorded only for a touch that begins on a strip ready to be pulled.
    // The finger hint is hidden during the rub, and onTouchEnded shows it again.
    if (waxStrip && waxStrip->getBoundingBox().containsPoint(p) && stripReady == 1) {
        touchStart = p;
        if (currentHint)
            currentHint->setVisible(false);
    }
    // ointmentPhase goes from 1, ready, to 2, rubbing, with the first touch wherever it lands, and
    // to 3 when the smear is complete. Only the moves have to be on the smear.
    if (ointmentPhase == 1) {
        ointmentPhase = 2;
        touchStart = p;
        if (currentHint)
            currentHint->setVisible(false);
    }
    return true;
}

void GR_FootSalonScene::onTouchMoved(engine::Touch* touch) {
    const Vec2 p = TQUtilities::getPointInParentNode(touch, footBody);
    if (waxStrip && waxStrip->getBoundingBox().containsPoint(p) && stripReady == 1) {
        touchLast = p;
        // Rubbing must have moved sideways from where it started; a finger going straight up and
        // down does not count. Either direction will do, and each such move event is one step,
        // whatever its length.
        if (touchLast.x != touchStart.x)
            rubStrip();
    }
    if (ointmentPhase == 2 && rubReady && ointmentSmear && ointmentSmear->getBoundingBox().containsPoint(p)) {
        touchLast = p;
        if (touchLast.x != touchStart.x)
            rubOintment();
    }
}

// Each call darkens the shade by 5. From 0, fifty calls bring it to 250, and the 51st, where 250 +
// 5 is no longer below 255, pulls the strip off. pullAlpha outlives a single touch, so the player
// can lift the finger and carry on. stripPulled blocks a second pull until the call-back has reset
// it.
void GR_FootSalonScene::rubStrip() {
    if (stripPulled)
        return;
    engine::Node* shade = waxStrip->getChildByTag(kPullShadeTag);
    if (pullAlpha < 255 && pullAlpha + 5 < 255) {
        pullAlpha += 5;
        if (shade)
            shade->setOpacity(static_cast<uint8_t>(pullAlpha));
        return;
    }
    stripPulled = true;
    if (shade)
        shade->setOpacity(255);
    afterTouchMove();
}

// Each call adds 5 to the smear and takes 6 from the dab, so the dab seems to be spread out. From
// 0 the smear is at 250 after fifty calls, and the 51st sets 255 and ends the step. The dab,
// starting at 255, has gone by the 43rd.
void GR_FootSalonScene::rubOintment() {
    const int opacity = ointmentSmear->getOpacity();
    if (opacity != 255 && opacity + 5 < 255) {
        ointmentSmear->setOpacity(static_cast<uint8_t>(opacity + 5));
    } else {
        ointmentPhase = 3;
        ointmentSmear->setOpacity(255);
        afterTouchMoveYaoGao();
    }
    if (ointmentDab) {
        const int dab = ointmentDab->getOpacity();
        // At 6 or less it goes straight to 0, because a negative value would wrap round in the
        // unsigned byte and make the dab flash up again.
        ointmentDab->setOpacity(static_cast<uint8_t>(dab <= 6 ? 0 : dab - 6));
    }
}

void GR_FootSalonScene::onTouchEnded(engine::Touch*) {
    // Brings back the hint that onTouchBegan hid, as long as the step still has one. When the rub
    // is finished the hint has been removed and nothing is shown.
    if (currentHint)
        currentHint->setVisible(true);
}

void GR_FootSalonScene::onTouchCancelled(engine::Touch*) {}

// Takes the strip off: a separate sprite plays the peeling and flies away, the strip on the foot
// is removed, and the overlays change to the state for one strip more.
void GR_FootSalonScene::afterTouchMove() {
    HomeChangePrompt();
    GR_RoadParts::playSound("ouch.mp3");
    engine::Sprite* pulled = GR_RoadParts::addSprite(footBody, kStripPicture, 6);
    if (pulled) {
        // Has to be read before waxStrip is removed below.
        pulled->setPosition(waxStrip->getPosition());
        const float toolY = waxTool ? waxTool->getPositionY() : toolHomePositions[kWax].y;
        // Peeling, pause and flight take 0.6 + 0.3 + 0.3 s, so the wax tool can be used again 1.2
        // s after the pull.
        pulled->runAction(engine::Sequence::create(
            frames({"foot_tool_qmt_2.png", "foot_tool_qmt_3.png", "foot_tool_qmt_4.png"}, 0.2f),
            engine::DelayTime::create(0.3f), engine::MoveTo::create(0.3f, Vec2(1.5f * winSize.width, toolY)),
            engine::CallFuncWithNode::create([this](engine::Node* node) { afterTouchMoveCallBack(node); }),
            nullptr));
    }
    waxStrip->removeFromParentAndCleanup(true);
    waxStrip = nullptr;
    const int k = waxStripIndex;
    waxStripIndex = k + 1;
    // For strip k = 1 the hair goes to picture 2, the redness to picture 1 and the cream to
    // picture 2. The redness starts transparent, so the first fade-in is what makes it visible. A
    // number without a picture leaves the overlay as it is.
    const struct {
        engine::Sprite* overlay;
        const char* format;
        int number;
    } changes[] = {{hairSprite, "foot_problem_m_%d.png", k + 1},
                   {rednessSprite, "foot_problem_hz_%d.png", k},
                   {creamSmear, "foot_problem_qmj_%d.png", k + 1}};
    for (const auto& change : changes) {
        if (!change.overlay)
            continue;
        showToolPicture(change.overlay, GR_RoadParts::pictureName(change.format, change.number).c_str());
        change.overlay->runAction(engine::FadeIn::create(0.1f));
    }
    // With no sprite to run the call-back, it is called directly, so the wax tool is still
    // switched on again or the step closed.
    if (!pulled)
        afterTouchMoveCallBack(nullptr);
}

// Resets the pulling state for the next strip; with rubReady false, picking up the wax shows an
// arrow at the new spot. The index has already moved on, so the value kStripCount + 1 means that
// all strips are done and the ointment is opened.
void GR_FootSalonScene::afterTouchMoveCallBack(engine::Node*) {
    currentToolIndex = kWax;
    pullAlpha = 0;
    stripPulled = false;
    rubReady = false;
    stripReady = 0;
    if (!waxTool)
        return;
    if (waxStripIndex >= kStripCount + 1) {
        toolFinished[kWax] = true;
        toolMoveBackDesk(waxTool);
        waxTool->setTouchEnabled(false);
    } else {
        waxTool->setTouchEnabled(true);
    }
}

// Smear and redness fade together for 0.3 s. The hand-over waits the same time, so the hangnail
// tool comes up once the skin is clear.
void GR_FootSalonScene::afterTouchMoveYaoGao() {
    HomeChangePrompt();
    toolFinished[kOintment] = true;
    run(ointmentSmear, engine::FadeOut::create(0.3f));
    run(rednessSprite, engine::FadeOut::create(0.3f));
    ointmentTool->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::CallFuncWithNode::create([this](engine::Node* node) { toolMoveBackDesk(node); }), nullptr));
}

// ---- Locked tool, stage gate and end ---------------------------------------------------------

void GR_FootSalonScene::unlockToolSucceeded(engine::Node*) {
    // The badge can be opened at two moments. Before the ointment is finished only the badge goes,
    // and toolMoveBackDesk later finds none and leaves the tool on. After that the tool is already
    // the current one, so it has to be switched on here.
    if (!lockBadge)
        return;
    lockBadge->removeFromParentAndCleanup(true);
    lockBadge = nullptr;
    if (!toolFinished[kOintment] || !hangnailTool)
        return;
    hangnailTool->setTouchEnabled(true);
    hangnailTool->setColor(engine::Color3B::WHITE);
    // It may still be pulsing from toolMoveBackDesk; without the stop, two endless pulses would
    // work on its scale at once.
    hangnailTool->stopAllActions();
    playToolAnimation(hangnailTool);
}

// Puts the stage tip over the ui unless this customer's flag is already saved. A key that was
// never written reads as false, so the tip appears.
void GR_FootSalonScene::addMiniGameTipLayer() {
    const int customer = GameSharedService::getGameInstance()->getPeopleIndex();
    // For customer 3 the key is LEVEL_2_MINI_3.
    const std::string key = GR_RoadParts::pictureName("LEVEL_%d_MINI_%d", kStageKeyLevel, customer);
    if (engine::UserDefault::getInstance()->getBoolForKey(key.c_str(), false))
        return;
    UI_GoToMiniGameTipLayer* tip = UI_GoToMiniGameTipLayer::create(customer, kStageNumber);
    if (!tip)
        return;
    uiLayer->addChild(tip, kTipZ);
    tip->setGoToMiniGameTipDelegate(this);
}

// Follows a successful unlock with the customer's talk, placed at the same height as the tip. This
// object is its delegate.
void GR_FootSalonScene::unlockStageSucceeded() {
    miniGameUnlockState = kMiniGameUnlockIdle;
    const int customer = GameSharedService::getGameInstance()->getPeopleIndex();
    GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(customer, true, true);
    if (!talk)
        return;
    uiLayer->addChild(talk, kTipZ);
    talk->setWelcomePlepleTalkDelegate(this);
}

void GR_FootSalonScene::closeLevelTipAlert() {}

// Reached from the done button and, with a null sender, from toolMoveBackDesk after the last tool,
// so the sender must not be relied on. This object is handed over as the delegate, and
// CheerfulBalloonActionEnd carries on from there.
void GR_FootSalonScene::doneItemCallBack(engine::Ref*) {
    GR_TreatmentParts::openCelebration(engine::Director::getInstance()->getRunningScene(), this);
}

// The pass is stored for the current customer before the result scene is built, so it is kept even
// if that scene comes back null. In that case the treatment simply stays on screen. The result
// scene receives footLayer, the treated foot with its background.
void GR_FootSalonScene::CheerfulBalloonActionEnd() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageNumber);
    shared->setIsPassLevelFourth(true, shared->getPeopleIndex());
    if (engine::Scene* result = GR_DisplayScene::scene(footLayer, nullptr, nullptr))
        engine::Director::getInstance()->replaceScene(result);
}

void GR_FootSalonScene::loadCB(float) {
    KMAD::showInterstritial();
}

void GR_FootSalonScene::showDoneButton(bool show) {
    if (doneButton)
        doneButton->setVisible(show);
}

void GR_FootSalonScene::videoUnlockSportTool(engine::Ref*) {}
