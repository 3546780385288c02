/*
 * Runs an underarm treatment as a fixed chain of ten tool steps, dragged one after another from a
 * two-page tray onto an arm. A drag that brings a tool's anchor into the target box sets sceneBusy
 * and currentToolIndex, and startStep then plays that tool's actions. Sooner or later each step
 * comes back to toolMoveBackDesk, which clears both values, returns the tool to the tray and, if
 * toolFinished says so, opens the next one. The wax strip and the ointment also wait for the
 * player's strokes, which arrive through the layer's own touch handlers. The last step opens the
 * celebration, whose end stores the result and replaces the scene.
 */
#include "treatments/GR_UnderarmWaxingScene.h"

#include <string>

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
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_RoadParts.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "sceneframework/TQBgLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVTouchableSprite.h"

using engine::Vec2;

// One tool of the tray: its icon and the invisible tool over it. Page-2 entries start one
// window width to the right; x values are fractions of the window width.
struct GR_UnderarmWaxingScene::TrayEntry {
    // An icon is seen while its tool rests; the tool is transparent then but still takes the
    // touch. Picking the tool up swaps the two.
    const char* icon;
    float iconX;
    const char* tool;
    // The anchor is also the working point of the tool: hitsTarget tests it against the arm, and
    // startStep moves it to the snap point.
    Vec2 anchor;
    float startX;
    // Given in points from the bottom of the tool layer, unlike startX.
    float startY;
    // Multiplied by the window width, so 0 stays on screen and 1 starts just outside it.
    int page;
    // The perfume stands by its own size: x back by half its width, y up by half its height.
    bool placedBySize;
};

// The row order is the order of the steps. A row's index is added to kBathBrushTag to get the
// tool's tag, and the index constants and the literal indices 0 to 3 in the step callbacks refer
// to these rows, so moving a row means changing all of them.
const GR_UnderarmWaxingScene::TrayEntry GR_UnderarmWaxingScene::kTray[kToolCount] = {
    {"arm_xzt_myc.png", 0.12f, "arm_tool_wgc.png", Vec2(0.5f, 0.5f), 0.12f, 80, 0, false},
    {"arm_xzt_pt.png", 0.3f, "arm_tool_pt.png", Vec2(0.0f, 1.0f), 0.22f, 150, 0, false},
    {"arm_xzt_mj.png", 0.5f, "arm_tool_mj.png", Vec2(0.21929824f, 0.875f), 0.45f, 110, 0, false},
    {"arm_xzt_jd.png", 0.72f, "arm_tool_jd_1.png", Vec2(0.5f, 0.5f), 0.74f, 80, 0, false},
    {"arm_xzt_qmj.png", 0.9f, "arm_tool_qmj.png", Vec2(0.0f, 1.0f), 0.85f, 130, 0, false},
    {"arm_xzt_qmt.png", 0.15f, "arm_tool_qmt_1.png", Vec2(0.5f, 0.5f), 0.15f, 100, 1, false},
    {"arm_xzt_yg.png", 0.35f, "arm_tool_yg_1.png", Vec2(0.5f, 1.0f), 0.35f, 150, 1, false},
    {"arm_xzt_gmd.png", 0.5f, "arm_tool_gmd.png", Vec2(0.5f, 1.0f), 0.5f, 150, 1, false},
    {"arm_xzt_ckt.png", 0.7f, "arm_tool_ckt_1.png", Vec2(0.5f, 0.5f), 0.7f, 120, 1, false},
    {"arm_xzt_xs.png", 0.88f, "arm_tool_xs.png", Vec2(0.0f, 1.0f), 0.88f, 150, 1, true},
};

namespace {

constexpr const char* kLogTag = "GR_UnderarmWaxingScene";
constexpr int kStageNumber = 2;
// From back to front the sublayers lie at 0 (background with the arm), 2 (spareLayer2), 3 (tools),
// 5 (spareLayer1), 6 (buttons) and 7 (spareLayer3). The tools must stay above the background, or
// they would vanish behind the arm.
constexpr int kUiLayerZ = 6;
constexpr int kSpareLayer1Z = 5;
constexpr int kSpareLayer3Z = 7;
constexpr int kSpareLayer2Z = 2;
constexpr int kToolLayerZ = 3;
constexpr int kTrayZ = 3;
// Lifts a dragged tool above its neighbours at kTrayZ; toolMoveBackDesk puts it back.
constexpr int kCarriedToolZ = 100;
constexpr int kTrayBackgroundZ = 2;
constexpr int kLockBadgeZ = 4;
// This and the next value are z orders in the running scene itself, so they have to stay above the
// sublayers, which end at 7.
constexpr int kToolTipZ = 130;
constexpr int kCelebrationZ = 160;
constexpr float kIconY = 100;
// These three are row numbers of kTray, counted from 0.
constexpr int kCreamIndex = 4;
constexpr int kRazorIndex = 7;
constexpr int kBandAidIndex = 8;
// Darkens the icon of a tool whose turn has not come to about a fifth of its brightness (50 /
// 255). White restores the picture's own colours.
const engine::Color3B kWaitingTint(50, 50, 50);
const engine::Color3B kWhite(255, 255, 255);
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr const char* kOuchSound = "ouch.mp3";
constexpr const char* kSnipSound = "jianzi.mp3";
constexpr const char* kSpraySound = "penwu.mp3";
constexpr const char* kWaterParticles = "water.plist";
// Each touch move adds 5 to the opacity of the strip's grip picture. Starting at 0, the 50th move
// gives 250, the first value above 249, and the strip comes off; the sum therefore stays below the
// 8-bit limit of 255.
constexpr int kPullStep = 5;
constexpr int kPulledAbove = 249;
constexpr float kFlyHomeTime = 0.2f;
// Points in the arm's coordinates, used for the foam bubbles and again for the hair clippings.
const Vec2 kBubblePoints[3] = {Vec2(100, 385), Vec2(110, 360), Vec2(110, 335)};

engine::ActionInterval* moveBy(float duration, float x, float y) {
    return engine::MoveBy::create(duration, Vec2(x, y));
}

// Tolerates a null node, so a step can go on when one of its pictures failed to load.
void runOn(engine::Node* node, engine::Action* action) {
    if (node && action)
        node->runAction(action);
}

void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (node)
        node->setOpacity(opacity);
}

void setTextureOf(engine::Sprite* sprite, const std::string& file) {
    if (sprite)
        sprite->setTexture(file);
}

// Effect ids are unsigned and never 0; the stored "none yet" (-1) becomes 0, which never exists.
unsigned int effectIdOf(int stored) {
    return stored > 0 ? static_cast<unsigned int>(stored) : 0u;
}

}  // namespace

// Returns null when the treatment layer cannot be built, so the caller has to check before showing
// the scene.
engine::Scene* GR_UnderarmWaxingScene::createScene() {
    engine::log("GR_UnderarmWaxingScene::createScene()");
    GR_UnderarmWaxingScene* layer = create();
    if (!layer) {
        engine::log("GR_UnderarmWaxingScene: the treatment could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, kSceneLayerZ);
    // The sublayers are siblings of the treatment layer, not its children, which lets each take
    // its own place in the scene's draw order. The references init kept on them are given up here.
    GR_RoadParts::addRetainedLayer(scene, layer->backgroundLayer, 0);
    GR_RoadParts::addRetainedLayer(scene, layer->uiLayer, kUiLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->spareLayer1, kSpareLayer1Z);
    GR_RoadParts::addRetainedLayer(scene, layer->spareLayer3, kSpareLayer3Z);
    GR_RoadParts::addRetainedLayer(scene, layer->spareLayer2, kSpareLayer2Z);
    GR_RoadParts::addRetainedLayer(scene, layer->toolLayer, kToolLayerZ);
    return scene;
}

GR_UnderarmWaxingScene* GR_UnderarmWaxingScene::create() {
    return engine::createAutoreleased<GR_UnderarmWaxingScene>();
}

// The order matters. The sublayers and winSize must exist before any picture is placed, the ad
// strip comes before the done button, which is positioned below it, and the arm comes before the
// tools, because the target arrow hangs on it.
bool GR_UnderarmWaxingScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showInmobi();
    lockBadge = placedStrip = stripGrip = rubHint = nullptr;
    // True from the moment a tool reaches the target until toolMoveBackDesk. Meanwhile the drag
    // handlers ignore starts and moves, so two steps cannot overlap.
    sceneBusy = false;
    // -1 stands for no sound played yet.
    scissorsEffectId = perfumeEffectId = -1;
    // The layers have no parent until createScene adds them, so each is held by an extra reference
    // in the meantime.
    uiLayer = GR_RoadParts::createRetainedLayer();
    spareLayer1 = GR_RoadParts::createRetainedLayer();
    toolLayer = GR_RoadParts::createRetainedLayer();
    spareLayer2 = GR_RoadParts::createRetainedLayer();
    spareLayer3 = GR_RoadParts::createRetainedLayer();
    backgroundLayer = engine::retained(TQBgLayer::layerWithFile("ui_bg_3.jpg"));
    winSize = engine::Director::getInstance()->getWinSize();
    listenForTouches();
    addAdStrip();
    OnBody();
    // The arm is the one picture the scene cannot do without: coordinates are converted through it
    // and other pictures are added to it without a null check. Any other missing picture is left
    // out and the scene goes on.
    if (!armBody) {
        // The scene factory never sees this layer, so the references it would drop go here.
        releaseSubLayers();
        return false;
    }
    intTools();
    addMiniGameMenu();
    addDoneButton();
    addMiniGameTipLayer(0);
    return true;
}

void GR_UnderarmWaxingScene::releaseSubLayers() {
    engine::releaseAndClear(backgroundLayer);
    // Walks over the addresses of the fields, so that the fields themselves are cleared and not
    // just copies of the pointers.
    for (engine::Layer** layer : {&uiLayer, &spareLayer1, &toolLayer, &spareLayer2, &spareLayer3})
        engine::releaseAndClear(*layer);
}

void GR_UnderarmWaxingScene::listenForTouches() {
    setTouchMode(engine::Layer::TouchMode::OneByOne);
    // Not swallowing: the tools beneath still get every touch after this layer has seen it.
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void GR_UnderarmWaxingScene::onEnter() {
    TQIAPScene::onEnter();
    // Called again here because init runs once per layer, while this runs whenever the layer
    // enters the stage.
    KMAD::showInmobi();
}

// The parent must not be null. It keeps the sprite, and the returned pointer is only borrowed.
// Null means the file did not load, and callers have to expect that.
engine::Sprite* GR_UnderarmWaxingScene::addPicture(engine::Node* parent, const char* file, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        engine::log("GR_UnderarmWaxingScene: picture \"%s\" cannot be loaded; left out", file);
        return nullptr;
    }
    parent->addChild(sprite, z);
    return sprite;
}

// The delay applies to each frame, so five frames at 0.1 s play for 0.5 s.
engine::Animate* GR_UnderarmWaxingScene::frameAnimation(const std::vector<const char*>& frames, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : frames)
        animation->addSpriteFrameWithFile(frame);
    animation->setDelayPerUnit(delay);
    // The sprite keeps the last frame when the animation ends. The pulled wax strip depends on
    // this: it slides away still showing its last peeling picture.
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

void GR_UnderarmWaxingScene::playEffect(const char* file) {
    GR_RoadParts::playSound(file);
}

void GR_UnderarmWaxingScene::addAdStrip() {
    adStrip = addPicture(uiLayer, "common/ui_ad.png", 0);
    if (!adStrip)
        return;
    // Hung by its upper left corner and stretched in width only, so its content height is also its
    // height on screen; addDoneButton relies on that.
    adStrip->setAnchorPoint(Vec2(0, 1));
    adStrip->setPosition(0, winSize.height);
    adStrip->setScaleX(winSize.width / adStrip->getContentSize().width);
}

void GR_UnderarmWaxingScene::addMiniGameMenu() {
    miniGameButton = addMiniGameButton(uiLayer);
    if (!miniGameButton)
        return;
    // Moves the node that holds the button, not the button itself, whose position is relative to
    // that node.
    miniGameButton->getParent()->setPosition(0.6f * miniGameButton->getContentSize().width,
                                             0.83f * winSize.height);
}

// Needs the ad strip to have been tried first, since the button sits 20 points below it in the
// right corner. With a window 960 high, a strip of 100 and a button of 80, the centre lands at 960
// - 100 - 40 - 20 = 800.
void GR_UnderarmWaxingScene::addDoneButton() {
    doneItem = GR_RoadParts::createButton("ui_done_3.png", "ui_done_4.png", this,
                                          menu_handler(GR_UnderarmWaxingScene::doneItemCallBack));
    if (!doneItem)
        return;
    GR_RoadParts::addMenu(uiLayer, doneItem, 0);
    const engine::Size item = doneItem->getContentSize();
    // Without the strip's picture the button moves up to the window's edge, less the same 20
    // points.
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0;
    doneItem->setPosition(winSize.width - item.width / 2, winSize.height - adHeight - item.height / 2 - 20);
    // Stays hidden until showDoneButton(true). The last step doesn't need it, as it calls
    // doneItemCallBack directly.
    doneItem->setVisible(false);
    engine::Sprite* arrow = addPicture(doneItem, "jiantou 2.png", 5);
    if (!arrow)
        return;
    arrow->setAnchorPoint(Vec2(0.5f, 1));
    arrow->setPosition(item.width / 2, 0);
    // The two moves cancel out, so the arrow keeps its place below the button.
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(moveBy(0.1f, 0, -15), engine::DelayTime::create(0.1f), moveBy(0.1f, 0, 15),
                                 engine::DelayTime::create(0.1f), nullptr)));
}

// ---- The arm ------------------------------------------------------------------------------

Vec2 GR_UnderarmWaxingScene::fromArmTop(float x, float yFromTop) const {
    // Turns a y measured downwards from the arm's top into the engine's upward y. On an arm 900
    // high, (117, 495) becomes (117, 405).
    return Vec2(x, armBody->getContentSize().height - yFromTop);
}

// Takes a point measured from the cream picture's lower left corner and gives it in arm
// coordinates. With a 200 x 100 picture centred at (117, 405), that corner is (17, 355), so (52,
// 55) becomes (69, 410).
Vec2 GR_UnderarmWaxingScene::creamPointOnArm(const Vec2& point) const {
    // Without its picture the overlay counts as an empty box at its place.
    if (!creamOverlay)
        return fromArmTop(117, 495) + point;
    // The way through world coordinates takes in the overlay's own position and anchor.
    return armBody->convertToNodeSpace(creamOverlay->convertToWorldSpace(point));
}

void GR_UnderarmWaxingScene::OnBody() {
    armBody = addPicture(backgroundLayer, "arm_body.png", 1);
    if (!armBody)
        return;
    // Anchored at the middle of its lower edge, so the arm stands centred on the bottom of the
    // window.
    armBody->setAnchorPoint(Vec2(0.5f, 0));
    armBody->setPosition(winSize.width / 2, 0);
    addArmPictures();
    // Where the strips go, in cream-picture coordinates and in order of use. The number of entries
    // has to match kWaxSpotCount: placeWaxStrip stops at the end of this list, but the step only
    // counts as finished at spot kWaxSpotCount - 1.
    waxSpots = {Vec2(52, 55), Vec2(82, 58), Vec2(45, 15), Vec2(85, 20)};
    // placeWaxStrip advances the index before using it, so -1 makes the first strip take spot 0.
    waxSpotIndex = -1;
    stripPlaced = false;
    PlayZhayanAnimation();
}

// Creates every state of the arm up front, and the steps later only fade or exchange these
// pictures. Opacity 0 marks what does not show yet; at the start only the face and the long hair
// are seen, as the pull hint is hidden separately.
void GR_UnderarmWaxingScene::addArmPictures() {
    struct ArmPicture {
        engine::Sprite** field;
        const char* file;
        // Layers the skin from below: redness and cut at 1, stubble at 2, short hair and cream at
        // 3, long hair at 4, water drops at 5 and the finger hints at 10.
        int z;
        Vec2 fromTop;
        uint8_t opacity;
    };
    const ArmPicture pictures[] = {
        {&customerFace, "face_body_1.png", 1, Vec2(239.05f, 290.22f), 255},
        {&rednessOverlay, "arm_problem_hz_4.png", 1, Vec2(117, 495), 0},
        {&cutOverlay, "arm_problem_sk.png", 1, Vec2(112, 487), 0},
        {&stubbleOverlay, "arm_problem_dmg_4.png", 2, Vec2(117, 495), 0},
        {&shortHairOverlay, "arm_problem_dm_1.png", 3, Vec2(114, 494), 0},
        {&longHairOverlay, "arm_problem_cm.png", 4, Vec2(113, 490), 255},
        {&waterDrops[0], "arm_problem_sz_1.png", 5, Vec2(119, 534), 0},
        {&waterDrops[1], "arm_problem_sz_2.png", 5, Vec2(84, 378), 0},
        {&waterDrops[2], "arm_problem_sz_3.png", 5, Vec2(121, 438), 0},
        {&creamOverlay, "arm_problem_qmj_1.png", 3, Vec2(117, 495), 0},
        {&pullHint, "ui_finger.png", 10, Vec2(), 255},
        {&bodyBandAid, "arm_tool_ckt_1.png", 3, Vec2(103, 485), 0},
        {&bodyOintment, "arm_tool_yg_3.png", 3, Vec2(117, 495), 0},
        {&rubHint, "ui_finger.png", 10, Vec2(117, 495), 0},
    };
    for (const ArmPicture& picture : pictures) {
        engine::Sprite* sprite = addPicture(armBody, picture.file, picture.z);
        *picture.field = sprite;
        // The field has already been set to null at this point, which is what later steps test
        // for.
        if (!sprite)
            continue;
        sprite->setPosition(fromArmTop(picture.fromTop.x, picture.fromTop.y));
        sprite->setOpacity(picture.opacity);
    }
    if (customerFace) {
        customerFace->setScale(0.71f);
        customerFace->setRotation(-5.99f);
    }
    // Placed only after the loop, because creamPointOnArm needs the cream overlay in position. The
    // point lies 20 to the left of the first wax spot, and placeWaxStrip moves the finger again
    // for each strip.
    if (pullHint) {
        pullHint->setAnchorPoint(Vec2(0, 1));
        pullHint->setPosition(creamPointOnArm(Vec2(52 - 20, 55)));
        pullHint->setVisible(false);
    }
    if (bodyBandAid)
        bodyBandAid->setRotation(24.6f);
    // With the upper left corner as anchor, that corner of the finger picture lies on the
    // ointment's centre.
    if (rubHint)
        rubHint->setAnchorPoint(Vec2(0, 1));
}

void GR_UnderarmWaxingScene::PlayZhayanAnimation() {
    if (!customerFace)
        return;
    // Ends a running blink or surprise first, since two animations would fight over the face's
    // picture.
    customerFace->stopAllActions();
    const int r = engine::RandomSource::getInstance().randomInteger();
    engine::Animate* blink = frameAnimation(
        {"face_body_1.png", "face_body_3.png", "face_body_4.png", "face_body_3.png", "face_body_1.png"},
        0.1f);
    // The pause is drawn once per call and then repeats unchanged until the blink is restarted. A
    // random 7, for example, gives 7 % 4 + 2 = 5 s between blinks.
    customerFace->runAction(engine::RepeatForever::create(
        engine::Sequence::create(blink, engine::DelayTime::create(static_cast<float>(r % 4 + 2)), nullptr)));
}

// Interrupts the blinking for six frames of 0.15 s, 0.9 s in all, and then starts it again through
// PlayZhayanAnimation, which also draws a new pause.
void GR_UnderarmWaxingScene::PlayJingyaAnimation() {
    if (customerFace) {
        customerFace->stopAllActions();
        engine::Animate* surprise = frameAnimation({"face_body_1.png", "face_body_5.png", "face_body_6.png",
                                                    "face_body_6.png", "face_body_5.png", "face_body_1.png"},
                                                   0.15f);
        customerFace->runAction(engine::Sequence::create(
            surprise,
            engine::CallFunc::create(this, call_selector(GR_UnderarmWaxingScene::PlayZhayanAnimation)),
            nullptr));
    }
    // Outside the test, so the sound is heard even when the face picture is missing.
    playEffect(kOuchSound);
}

// ---- The tray -----------------------------------------------------------------------------

void GR_UnderarmWaxingScene::intTools() {
    engine::Sprite* trayBackground = addPicture(toolLayer, "ui_zz_2.png", kTrayBackgroundZ);
    if (trayBackground) {
        trayBackground->setAnchorPoint(Vec2(0.5f, 0));
        trayBackground->setPosition(winSize.width / 2, 0);
        // The extra 0.1 makes the picture overlap the window on both sides. In a window 640 wide,
        // a picture of 320 gets the scale 2.1 and covers 672, which is 16 more on each side.
        trayBackground->setScaleX(winSize.width / trayBackground->getContentSize().width + 0.1f);
    }
    // addTrayEntry appends one position per call, so the list must start empty for its indices to
    // match the tools.
    toolHomePositions.clear();
    for (int i = 0; i < kToolCount; ++i)
        addTrayEntry(i);
    // Only the first tool is ready at the start; toolMoveBackDesk brightens the others one by one.
    for (int i = 1; i < kToolCount; ++i) {
        if (trayIcons[i])
            trayIcons[i]->setColor(kWaitingTint);
    }
    toolFinished.assign(kToolCount, false);
    targetArrow = addPicture(armBody, "ui_jt_0.png", 100);
    // Shows where a tool has to go. It pulses all the time, and only its visibility is switched:
    // on when a tool is picked up, off when it lands or is let go.
    if (targetArrow) {
        targetArrow->setAnchorPoint(Vec2::ZERO);
        targetArrow->setPosition(105, 360);
        targetArrow->setVisible(false);
        targetArrow->setOpacity(100);
        targetArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 100), nullptr)));
    }
    if (trayIcons[0])
        playToolAnimation(trayIcons[0]);
}

// Fills slot index of trayIcons, toolArray and toolHomePositions. A picture that fails leaves a
// null in its slot, so the three stay in step.
void GR_UnderarmWaxingScene::addTrayEntry(int index) {
    const TrayEntry& entry = kTray[index];
    const float w = winSize.width;
    const float pageOffset = entry.page * w;
    engine::Sprite* icon = addPicture(toolLayer, entry.icon, kTrayZ);
    trayIcons[index] = icon;
    if (icon)
        icon->setPosition(pageOffset + entry.iconX * w, kIconY);

    KVTouchableSprite* tool = KVTouchableSprite::create(entry.tool);
    toolArray[index] = tool;
    // Computed outside the test below because the home position is stored even for a missing tool.
    Vec2 start(pageOffset + entry.startX * w, entry.startY);
    if (tool) {
        if (entry.placedBySize)
            start += Vec2(-tool->getContentSize().width / 2, tool->getContentSize().height / 2);
        tool->setDelegate(this);
        toolLayer->addChild(tool, kTrayZ, kBathBrushTag + index);
        // Only the first tool can be grabbed; the others are enabled by the step before them.
        tool->setTouchEnabled(index == 0);
        tool->setAnchorPoint(entry.anchor);
        tool->setPosition(start);
        tool->setOpacity(0);
    }
    // Second-page tools are used only after the tray has slid one window width to the left, so
    // their home is stored without the page offset. In a window 640 wide, the tool with startX
    // 0.35 begins at 640 + 224 = 864 and has its home at 224.
    toolHomePositions.push_back(start - Vec2(pageOffset, 0));

    // Gives the wax strip a touch area based on its icon and centred on the rectangle's origin: an
    // icon of 100 x 80 gives -75 to 75 across and -80 to 80 upwards.
    if (tool && index + kBathBrushTag == kWaxStripTag && icon) {
        const engine::Size& iconSize = icon->getContentSize();
        tool->setRect(engine::Rect(-0.75f * iconSize.width, -iconSize.height, 1.5f * iconSize.width,
                                   2 * iconSize.height));
    }
    if (tool && index + kBathBrushTag == kScissorsTag) {
        // The second blade is a child, so it travels with the scissors but can turn on its own.
        // Its opacity is switched separately, together with that of the tool.
        scissorsBlade = addPicture(tool, "arm_tool_jd_2.png", -1);
        if (scissorsBlade) {
            scissorsBlade->setPosition(tool->getContentSize().width / 2, tool->getContentSize().height / 2);
            scissorsBlade->setOpacity(0);
        }
    }
    if (icon && index == kBandAidIndex) {
        // As a child of the icon, the badge slides with the tray and needs no moving of its own.
        lockBadge = addPicture(icon, "unlock/gficon.png", kLockBadgeZ);
        if (lockBadge)
            lockBadge->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    }
}

void GR_UnderarmWaxingScene::playToolAnimation(engine::Node* sprite) {
    // Read once, when the pulse starts: a node at scale 1 swings between 1 and 0.8. The loop has
    // no end of its own, so whoever picks up the tool has to stop it and reset the scale.
    const float s = sprite->getScale();
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, s), engine::DelayTime::create(0.1f),
                                 engine::ScaleTo::create(0.3f, s - 0.2f), nullptr)));
}

// Gives the row in kTray, or -1 for a node that is not a tool. Null also gives -1 and does not
// match the empty slot of a tool that failed to load.
int GR_UnderarmWaxingScene::indexOf(const engine::Node* tool) const {
    for (int i = 0; i < kToolCount; ++i) {
        if (toolArray[i] && toolArray[i] == tool)
            return i;
    }
    return -1;
}

KVTouchableSprite* GR_UnderarmWaxingScene::toolAt(int index) const {
    // The range test lets callers pass the result of indexOf, or the index after the current one,
    // without checking it first.
    return index >= 0 && index < kToolCount ? toolArray[index] : nullptr;
}

engine::Sprite* GR_UnderarmWaxingScene::iconAt(int index) const {
    return index >= 0 && index < kToolCount ? trayIcons[index] : nullptr;
}

void GR_UnderarmWaxingScene::markFinished(int index) {
    // Has to happen before the tool reaches toolMoveBackDesk, which reads the flag to choose
    // between offering the same tool again and opening the next one.
    toolFinished.at(index) = true;
}

// For the steps that the player's own strokes complete. It returns false when no step is open,
// because currentToolIndex is -1 between steps.
bool GR_UnderarmWaxingScene::markCurrentFinished() {
    if (currentToolIndex < 0 || currentToolIndex >= static_cast<int>(toolFinished.size())) {
        engine::log("GR_UnderarmWaxingScene: no step %d to finish", currentToolIndex);
        return false;
    }
    toolFinished[currentToolIndex] = true;
    return true;
}

// ---- Drags --------------------------------------------------------------------------------

void GR_UnderarmWaxingScene::didStartMovingSprite(KVTouchableSprite* sprite) {
    if (sceneBusy)
        return;
    // Stops any movement still on the tool, so that only the finger moves it.
    sprite->stopAllActions();
    sprite->setScale(1);
    sprite->setLocalZOrder(kCarriedToolZ);
    showToolTip(sprite);
}

// Makes a picked-up tool appear in place of its icon. toolMoveBackDesk undoes this.
void GR_UnderarmWaxingScene::showToolTip(KVTouchableSprite* tool) {
    const int tag = tool->getTag();
    if (engine::Sprite* icon = iconAt(indexOf(tool))) {
        icon->setScale(1);
        icon->stopAllActions();
        // The icons of the wax strip and the band-aid stay in the tray, as if one piece had been
        // taken from a supply; other icons vanish while their tool is out.
        icon->setOpacity(tag == kWaxStripTag || tag == kBandAidTag ? 255 : 0);
    }
    tool->setOpacity(255);
    if (targetArrow)
        targetArrow->setVisible(true);
    if (tag == kShowerTag) {
        Tool_pentou_MoveScope(tool);
        if (engine::ParticleSystem* water = engine::ParticleSystem::create(kWaterParticles)) {
            const engine::Size& size = tool->getContentSize();
            // Written as fractions of the tool's size, so the spray keeps its place on the picture
            // at any size: on a tool of 288 x 468 it starts at (2, 443.5).
            water->setPosition(size.width * 4 / 576, size.height * 887 / 936);
            water->setVisible(true);
            // Drawn behind the shower. The water stays a child until removeAllChildren is called,
            // either on release or at the end of the step.
            tool->addChild(water, -1);
        } else {
            engine::log("GR_UnderarmWaxingScene: \"%s\" cannot be used; the shower sprays nothing",
                        kWaterParticles);
        }
    }
    if (tag == kScissorsTag)
        setOpacityOf(scissorsBlade, 255);
}

void GR_UnderarmWaxingScene::Tool_pentou_MoveScope(engine::Node* shower) {
    // The shower is anchored at its top edge, so this limit keeps its lower end at least 40 points
    // below the layer's bottom while it is dragged. With a height of 468 the top stops at 428 and
    // the lower end at -40.
    const float highest = shower->getContentSize().height - 40;
    if (shower->getPositionY() >= highest)
        shower->setPositionY(highest);
}

// Tests just the tool's anchor point, not its whole picture. The redness picture serves as the
// target even while it is transparent, because its box is there from the start.
bool GR_UnderarmWaxingScene::hitsTarget(const engine::Node* tool) const {
    if (!rednessOverlay)
        return false;
    const Vec2 anchorOnArm =
        armBody->convertToNodeSpace(tool->getParent()->convertToWorldSpace(tool->getPosition()));
    return rednessOverlay->getBoundingBox().containsPoint(anchorOnArm);
}

// The centre of the target in tool-layer coordinates, the reverse of the conversion in hitsTarget.
// It needs rednessOverlay, which holds because a step starts only after hitsTarget has returned
// true.
Vec2 GR_UnderarmWaxingScene::snapPoint() const {
    return toolLayer->convertToNodeSpace(armBody->convertToWorldSpace(rednessOverlay->getPosition()));
}

void GR_UnderarmWaxingScene::didMoveSprite(KVTouchableSprite* sprite) {
    if (sceneBusy)
        return;
    // Limits the shower before the hit test, so the test sees the corrected position.
    if (sprite->getTag() == kShowerTag)
        Tool_pentou_MoveScope(sprite);
    if (!hitsTarget(sprite))
        return;
    // Set before anything else, because further moves of the same finger would otherwise start the
    // step again.
    sceneBusy = true;
    sprite->setTouchEnabled(false);
    if (targetArrow)
        targetArrow->setVisible(false);
    // Kept for steps that end in a touch handler, where the tool itself is no longer at hand.
    currentToolIndex = indexOf(sprite);
    // placeWaxStrip puts a separate strip on the arm, so the carried one disappears. The band-aid
    // is handled likewise through bodyBandAid.
    if (sprite->getTag() == kWaxStripTag)
        sprite->setOpacity(0);
    if (sprite->getTag() == kBandAidTag)
        sprite->setVisible(false);
    startStep(sprite);
}

// Chooses the actions for a tool that has just landed. Short steps play completely from here,
// while others first glide to their working point and go on in a callback. Whichever way is taken,
// toolMoveBackDesk has to be reached in the end, or sceneBusy stays set and no other tool can be
// used.
void GR_UnderarmWaxingScene::startStep(KVTouchableSprite* tool) {
    using engine::CallFuncWithNode;
    using engine::DelayTime;
    using engine::MoveTo;
    using engine::Sequence;
    const Vec2 p = snapPoint();
    const Vec2 home = toolHomePositions.at(indexOf(tool));
    // The callback receives the tool as its node, which is how the step functions know what to
    // move.
    auto snapThen = [&](float duration, const Vec2& to, engine::NodeCallSelector callback) {
        tool->runAction(Sequence::create(MoveTo::create(duration, to),
                                         CallFuncWithNode::create(this, callback), nullptr));
    };
    // Builds a new action on each call, as an action instance belongs to one sequence.
    auto handOver = [this] {
        return CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk));
    };
    switch (tool->getTag()) {
        case kBathBrushTag:
            snapThen(0.1f, p, node_call_selector(GR_UnderarmWaxingScene::Tool_muyushua_PaopaoActionCallback));
            break;
        case kShowerTag:
            snapThen(0.1f, p + Vec2(50, 200),
                     node_call_selector(GR_UnderarmWaxingScene::Tool_pentou_ActionCallback));
            break;
        case kTowelTag:
            // Starts 200 above the target so that the first wipe of 300 passes right over it, down
            // to 100 below.
            snapThen(0.1f, p + Vec2(0, 200),
                     node_call_selector(GR_UnderarmWaxingScene::Tool_maojin_ActionCallback));
            break;
        case kScissorsTag:
            snapThen(0.1f, p + Vec2(0, -60),
                     node_call_selector(GR_UnderarmWaxingScene::Tool_jiandao_ActionCallback));
            break;
        // Ends in showOtherTools instead of the usual hand-over, because the next tool is on the
        // second page and the tray has to slide first. The cream fades in between 0.1 and 1.1 s,
        // while the tool rubs up and down from 0.1 to 1.3 s.
        case kCreamTag:
            runOn(creamOverlay,
                  Sequence::create(DelayTime::create(0.1f), engine::FadeIn::create(1.0f), nullptr));
            markFinished(kCreamIndex);
            tool->runAction(Sequence::create(
                MoveTo::create(0.1f, p + Vec2(-20, 0)), moveBy(0.2f, 0, 40), moveBy(0.4f, 0, -80),
                moveBy(0.4f, 0, 80), moveBy(0.2f, 0, -40), MoveTo::create(0.2f, home),
                DelayTime::create(0.2f),
                engine::CallFunc::create(this, call_selector(GR_UnderarmWaxingScene::showOtherTools)),
                nullptr));
            break;
        // The tool gets no action here. It waits, transparent, until the strip on the arm has been
        // pulled off and Tool_qumaotie_EndCallback sends it home.
        case kWaxStripTag:
            placeWaxStrip();
            break;
        case kOintmentTag:
            snapThen(0.2f, p, node_call_selector(GR_UnderarmWaxingScene::Tool_hongzhongYaogao_Callback));
            break;
        // The stubble fades and the cut appears from 0.2 s on, just when the razor has arrived and
        // begins its strokes, which last until 1.4 s.
        case kRazorTag:
            markFinished(kRazorIndex);
            PlayJingyaAnimation();
            tool->runAction(Sequence::create(MoveTo::create(0.2f, p), moveBy(0.2f, 0, 40),
                                             moveBy(0.4f, 0, -80), moveBy(0.4f, 0, 80), moveBy(0.2f, 0, -40),
                                             MoveTo::create(0.2f, home), handOver(), nullptr));
            runOn(stubbleOverlay,
                  Sequence::create(DelayTime::create(0.2f), engine::FadeOut::create(1.0f), nullptr));
            runOn(cutOverlay,
                  Sequence::create(DelayTime::create(0.2f), engine::FadeIn::create(0.5f), nullptr));
            break;
        // The cut gives way to the band-aid at once, and the rest of the step follows a second
        // later in Tool_chuangketie_Callback.
        case kBandAidTag:
            setOpacityOf(cutOverlay, 0);
            setOpacityOf(bodyBandAid, 255);
            // The timer runs on the scene layer when the band-aid's picture is missing.
            (bodyBandAid ? static_cast<engine::Node*>(bodyBandAid) : this)
                ->runAction(Sequence::create(
                    DelayTime::create(1.0f),
                    CallFuncWithNode::create(
                        this, node_call_selector(GR_UnderarmWaxingScene::Tool_chuangketie_Callback)),
                    nullptr));
            break;
        case kPerfumeTag: {
            // The perfume is the last row, so its hand-over leads to the celebration and not to
            // another tool.
            markFinished(kToolCount - 1);
            tool->runAction(Sequence::create(MoveTo::create(0.2f, p + Vec2(80, 40)), DelayTime::create(1.0f),
                                             MoveTo::create(0.2f, home), handOver(), nullptr));
            engine::Sprite* spray = addPicture(tool, "arm_tool_xs_2.png", -1);
            if (spray) {
                // The middle of the right edge sits at the given point on the bottle, so the puff
                // spreads to the left. It fades in and out twice and ends transparent, so it can
                // stay on the tool.
                spray->setAnchorPoint(Vec2(1, 0.5f));
                spray->setPosition(17, 245);
                spray->setOpacity(0);
                spray->runAction(Sequence::create(DelayTime::create(0.2f), engine::FadeIn::create(0.2f),
                                                  engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f),
                                                  engine::FadeOut::create(0.2f), nullptr));
            }
            // Begins after 0.2 s, as the first puff does, and repeats twice at the same interval.
            schedule(timer_selector(GR_UnderarmWaxingScene::Sound_xiangshui_Schedule), 0.2f, 2, 0.2f);
            break;
        }
        default:
            break;
    }
}

void GR_UnderarmWaxingScene::didEndMovingSprite(KVTouchableSprite* sprite) {
    // Turns off the water that showToolTip added to the shower.
    if (sprite->getTag() == kShowerTag)
        sprite->removeAllChildren();
    if (targetArrow)
        targetArrow->setVisible(false);
    // Prevents the tool from being caught in mid-flight; toolMoveBackDesk enables it again if its
    // step is still open.
    sprite->setTouchEnabled(false);
    flyHomeThenHandOver(sprite, kFlyHomeTime);
}

// Serves both a tool that was let go too early and the wax strip after a pull, which passes 0 to
// be home at once. The index is checked first because at() throws on a position outside the list.
void GR_UnderarmWaxingScene::flyHomeThenHandOver(engine::Node* tool, float duration) {
    const int index = indexOf(tool);
    if (index < 0)
        return;
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, toolHomePositions.at(index)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
        nullptr));
}

// Closes every drag, successful or not. An unfinished tool becomes available again; a finished one
// stays disabled and passes the turn to the next row. When tool 0 is finished, for instance, icon
// 1 turns bright and pulses, and tool 1 accepts touches.
void GR_UnderarmWaxingScene::toolMoveBackDesk(engine::Node* node) {
    // Cleared before the lookup, so the scene is usable again even if the node turns out not to be
    // a tool.
    sceneBusy = false;
    currentToolIndex = -1;
    const int i = indexOf(node);
    KVTouchableSprite* tool = toolAt(i);
    if (!tool)
        return;
    tool->setLocalZOrder(kTrayZ);
    const bool finished = toolFinished.at(i);
    tool->setTouchEnabled(!finished);
    // From here the tool is transparent and its icon shows again, the reverse of showToolTip.
    tool->setOpacity(0);
    if (tool->getTag() == kScissorsTag)
        setOpacityOf(scissorsBlade, 0);
    setOpacityOf(iconAt(i), 255);
    if (!finished)
        return;
    // Returns before the code below can ask for the row after the last.
    if (i >= kToolCount - 1) {
        doneItemCallBack(nullptr);
        return;
    }
    if (engine::Sprite* next = iconAt(i + 1)) {
        playToolAnimation(next);
        next->setColor(kWhite);
    }
    KVTouchableSprite* nextTool = toolAt(i + 1);
    if (nextTool)
        nextTool->setTouchEnabled(true);
    // After the razor comes the band-aid, which may still be locked. Its touch is then withdrawn
    // again and the badge pulses as well; unlockToolSucceeded enables the tool later.
    if (tool->getTag() == kRazorTag && lockBadge) {
        if (nextTool)
            nextTool->setTouchEnabled(false);
        playToolAnimation(lockBadge);
    }
}

// Turns the tray to its second page by sliding icons and tools one window width to the left. In a
// window 640 wide, the icon at 736 comes to rest at 96. The first page is hidden 0.1 s after it
// has left the window.
void GR_UnderarmWaxingScene::showOtherTools() {
    const float w = winSize.width;
    for (int i = 0; i < kToolCount; ++i) {
        // Missing pictures appear here as null, and runOn skips them.
        for (engine::Node* item :
             {static_cast<engine::Node*>(toolArray[i]), static_cast<engine::Node*>(trayIcons[i])}) {
            if (i > kCreamIndex) {
                runOn(item, moveBy(0.2f, -w, 0));
            } else {
                runOn(item, engine::Sequence::create(
                                moveBy(0.2f, -w, 0), engine::DelayTime::create(0.1f),
                                engine::CallFuncWithNode::create(
                                    this, node_call_selector(GR_UnderarmWaxingScene::showOtherToolsCallback)),
                                nullptr));
            }
        }
    }
    // Hands over 0.3 s later, after the slide of 0.2 s, so the next tool is in its home place
    // before it can be grabbed.
    runOn(toolArray[kCreamIndex],
          engine::Sequence::create(engine::DelayTime::create(0.3f),
                                   engine::CallFuncWithNode::create(
                                       this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
                                   nullptr));
}

void GR_UnderarmWaxingScene::showOtherToolsCallback(engine::Node* node) {
    // Hidden and not removed, because toolArray and trayIcons still point to these nodes.
    node->setVisible(false);
}

// ---- Steps --------------------------------------------------------------------------------

void GR_UnderarmWaxingScene::Tool_muyushua_PaopaoActionCallback(engine::Node* brush) {
    // Foam grows for 1 s under a scrub of 1.2 s. The bubbles are kept in foamBubbles for the
    // shower step, which washes them off.
    for (int k = 0; k < 3; ++k) {
        foamBubbles[k] = addPicture(armBody, ("arm_pp_" + std::to_string(k + 1) + ".png").c_str(), 5);
        if (!foamBubbles[k])
            continue;
        foamBubbles[k]->setPosition(kBubblePoints[k]);
        foamBubbles[k]->setScale(0);
        foamBubbles[k]->runAction(engine::ScaleTo::create(1.0f, 1));
    }
    markFinished(0);
    // The four strokes add up to zero (30 - 60 + 60 - 30 across, 40 - 80 + 80 - 40 upwards), so
    // the brush ends where it began before it flies home.
    brush->runAction(engine::Sequence::create(
        moveBy(0.2f, 30, 40), moveBy(0.4f, -60, -80), moveBy(0.4f, 60, 80), moveBy(0.2f, -30, -40),
        engine::MoveTo::create(0.2f, toolHomePositions.at(0)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
        nullptr));
}

void GR_UnderarmWaxingScene::Tool_pentou_ActionCallback(engine::Node* shower) {
    // Bubbles shrink and fade while the water drops appear, both in 0.8 s. The shower holds still
    // for 1 s, so this is over before its spray is turned off.
    for (engine::Sprite* bubble : foamBubbles)
        runOn(bubble, engine::Spawn::create(engine::ScaleTo::create(0.8f, 0), engine::FadeOut::create(0.8f),
                                            nullptr));
    for (engine::Sprite* drop : waterDrops)
        runOn(drop, engine::FadeIn::create(0.8f));
    markFinished(1);
    shower->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFuncWithNode::create(this,
                                         node_call_selector(GR_UnderarmWaxingScene::Tool_pentou_EndCallback)),
        engine::MoveTo::create(0.2f, toolHomePositions.at(1)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
        nullptr));
}

void GR_UnderarmWaxingScene::Tool_pentou_EndCallback(engine::Node* shower) {
    // Turns the spray off before the flight home, so no water falls over the tray.
    shower->removeAllChildren();
}

void GR_UnderarmWaxingScene::Tool_maojin_ActionCallback(engine::Node* towel) {
    // The drops fade within 0.8 s of a wipe that lasts 1.2 s. The strokes leave the towel 150
    // below its start, which does no harm because the move home goes to a fixed position.
    for (engine::Sprite* drop : waterDrops)
        runOn(drop, engine::FadeOut::create(0.8f));
    markFinished(2);
    towel->runAction(engine::Sequence::create(
        moveBy(0.2f, 0, -300), moveBy(0.4f, 0, 300), moveBy(0.4f, 0, -300), moveBy(0.2f, 0, 150),
        engine::MoveTo::create(0.2f, toolHomePositions.at(2)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
        nullptr));
}

void GR_UnderarmWaxingScene::Tool_jiandao_ActionCallback(engine::Node* scissors) {
    using engine::DelayTime;
    using engine::RotateBy;
    using engine::Sequence;
    // The flag is set while the scissors are still cutting, but it only counts when they reach
    // toolMoveBackDesk.
    markFinished(3);
    scissors->runAction(Sequence::create(
        RotateBy::create(0.2f, 10), RotateBy::create(0.2f, -10), RotateBy::create(0.2f, 10),
        RotateBy::create(0.2f, -10), engine::MoveTo::create(0.2f, toolHomePositions.at(3)),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
        nullptr));
    // The blade inherits the turn of the scissors, so its own -20 against their +10 gives -10:
    // both halves open 10 degrees to either side, and close again on the way back.
    runOn(scissorsBlade,
          Sequence::create(RotateBy::create(0.2f, -20), RotateBy::create(0.2f, 20),
                           RotateBy::create(0.2f, -20), RotateBy::create(0.2f, 20),
                           engine::CallFuncWithNode::create(
                               this, node_call_selector(GR_UnderarmWaxingScene::Tool_jiandao_EndCallback)),
                           nullptr));
    // Long hair is exchanged for short hair between 0.6 and 0.7 s, during the last of the four
    // snips.
    runOn(longHairOverlay, Sequence::create(DelayTime::create(0.6f), engine::FadeOut::create(0.1f), nullptr));
    runOn(shortHairOverlay, Sequence::create(DelayTime::create(0.6f), engine::FadeIn::create(0.1f), nullptr));
    // One clipping follows each of the first three snips, after 0.2, 0.4 and 0.6 s. It falls 200
    // points while turning, fades and is then removed. The last takes 0.6 + 0.3 + 0.2 = 1.1 s.
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* clipping = addPicture(armBody, "arm_problem_mao.png", 4);
        if (!clipping)
            continue;
        clipping->setPosition(kBubblePoints[k - 1]);
        clipping->setOpacity(0);
        const float turn = engine::RandomSource::getInstance().uniform() * 100;
        clipping->runAction(Sequence::create(
            DelayTime::create(0.2f * k), engine::FadeTo::create(0, 255),
            engine::Spawn::create(RotateBy::create(0.3f, turn), moveBy(0.3f, 0, -200), nullptr),
            engine::FadeOut::create(0.2f),
            engine::CallFuncWithNode::create(
                this, node_call_selector(GR_UnderarmWaxingScene::Tool_jiandao_HairRemoveCallback)),
            nullptr));
    }
    // The id is kept so that Tool_jiandao_EndCallback can stop the sound when the blade comes to
    // rest.
    scissorsEffectId = static_cast<int>(engine::AudioEngine::getInstance()->playEffect(kSnipSound));
    schedule(timer_selector(GR_UnderarmWaxingScene::Sound_jiandao_Schedule), 1.0f);
}

void GR_UnderarmWaxingScene::Sound_jiandao_Schedule(float) {
    scissorsEffectId = static_cast<int>(engine::AudioEngine::getInstance()->playEffect(kSnipSound));
}

void GR_UnderarmWaxingScene::Tool_jiandao_EndCallback(engine::Node*) {
    // The timer goes first, so that it cannot start another sound after the current one is
    // stopped.
    unschedule(timer_selector(GR_UnderarmWaxingScene::Sound_jiandao_Schedule));
    engine::AudioEngine::getInstance()->stopEffect(effectIdOf(scissorsEffectId));
}

void GR_UnderarmWaxingScene::Tool_jiandao_HairRemoveCallback(engine::Node* clipping) {
    clipping->stopAllActions();
    clipping->removeFromParent();
}

void GR_UnderarmWaxingScene::Tool_hongzhongYaogao_Callback(engine::Node* ointment) {
    // The callback gets a plain node, which has no picture to exchange, so the sprite is looked up
    // by its index.
    setTextureOf(toolAt(indexOf(ointment)), "arm_tool_yg_2.png");
    ointment->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::CallFuncWithNode::create(
            this, node_call_selector(GR_UnderarmWaxingScene::Tool_hongzhongYaogao_EndCallback)),
        nullptr));
    // The ointment on the arm grows from half to full size in 0.3 s, the same time for which the
    // tool shows its other picture.
    if (bodyOintment) {
        bodyOintment->setScale(0.5f);
        bodyOintment->setOpacity(255);
        bodyOintment->runAction(engine::ScaleTo::create(0.3f, 1));
    }
    if (rubHint) {
        engine::Sprite* hint = rubHint;
        // The wait of 0.5 s covers the squeeze (0.3 s) and the flight home (0.2 s). Full opacity
        // then does more than show the finger: onTouchMoved takes it as the sign that rubbing may
        // begin.
        rubHint->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::FadeTo::create(0, 255), engine::CallFunc::create([hint] {
                // An endless action cannot be a member of a sequence, so it is started from a
                // callback once the wait is over.
                hint->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::ScaleTo::create(0.2f, 0.8f), engine::ScaleTo::create(0.2f, 1), nullptr)));
            }),
            nullptr));
    }
}

void GR_UnderarmWaxingScene::Tool_hongzhongYaogao_EndCallback(engine::Node* ointment) {
    // No hand-over: the step stays open until the rub.
    setTextureOf(toolAt(indexOf(ointment)), "arm_tool_yg_1.png");
    // Until then sceneBusy and currentToolIndex stay set: no other tool can be used, and
    // rubOintmentIn can tell which tool to hand back.
    ointment->runAction(engine::MoveTo::create(0.2f, toolHomePositions.at(indexOf(ointment))));
}

void GR_UnderarmWaxingScene::Tool_chuangketie_Callback(engine::Node*) {
    // The band-aid changes its picture, slides out to the left and turns transparent, in 0.4 s
    // altogether.
    if (bodyBandAid) {
        bodyBandAid->setTexture("arm_tool_ckt_2.png");
        bodyBandAid->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f), engine::MoveTo::create(0.2f, Vec2(-0.5f * winSize.width, 0)),
            engine::FadeTo::create(0, 0), nullptr));
    }
    markFinished(kBandAidIndex);
    // Waits 0.5 s, a little longer than the band-aid needs to leave, before the next tool is
    // opened.
    runOn(toolArray[kBandAidIndex],
          engine::Sequence::create(engine::DelayTime::create(0.5f),
                                   engine::CallFuncWithNode::create(
                                       this, node_call_selector(GR_UnderarmWaxingScene::toolMoveBackDesk)),
                                   nullptr));
}

void GR_UnderarmWaxingScene::Sound_xiangshui_Schedule(float) {
    perfumeEffectId = static_cast<int>(engine::AudioEngine::getInstance()->playEffect(kSpraySound));
}

// ---- Wax strips ---------------------------------------------------------------------------

void GR_UnderarmWaxingScene::placeWaxStrip() {
    // The strip tool is used once per wax spot, and each landing takes the next spot. The tool is
    // offered again after each pull until the last spot marks its step as finished.
    const int next = waxSpotIndex + 1;
    if (next < 0 || next >= static_cast<int>(waxSpots.size())) {
        engine::log("GR_UnderarmWaxingScene: no wax spot %d", next);
        return;
    }
    waxSpotIndex = next;
    const Vec2& spot = waxSpots[waxSpotIndex];
    placedStrip = addPicture(armBody, "arm_tool_qmt_1.png", 5);
    if (placedStrip) {
        // Pins the strip near its lower right corner, so that it extends to the left of and above
        // the spot.
        placedStrip->setAnchorPoint(Vec2(1, 0.15384616f));
        placedStrip->setPosition(creamPointOnArm(spot));
        stripGrip = addPicture(placedStrip, "arm_tool_qmt_2.png", 0);
        if (stripGrip) {
            stripGrip->setPosition(placedStrip->getContentSize().width / 2,
                                   placedStrip->getContentSize().height / 2);
            // Starts transparent; its opacity measures how far the strip has been pulled.
            stripGrip->setOpacity(0);
        }
    }
    if (pullHint) {
        // The finger starts 20 to the left of the spot and glides 55 up and down to show the
        // stroke.
        pullHint->setPosition(creamPointOnArm(spot - Vec2(20, 0)));
        pullHint->runAction(engine::RepeatForever::create(
            engine::Sequence::create(moveBy(0.5f, 0, 55), moveBy(0.5f, 0, -55), nullptr)));
        pullHint->setVisible(true);
    }
    // Opens the pulling phase for the touch handlers, which also test both strip pictures before
    // using them.
    stripPlaced = true;
}

bool GR_UnderarmWaxingScene::pullHintShown() const {
    // A missing hint counts as not shown, so the strip can still be pulled without its finger
    // picture.
    return pullHint && pullHint->isVisible();
}

// Plays the removal of the strip. Needs placedStrip and stripGrip, which onTouchMoved has tested
// just before the call.
void GR_UnderarmWaxingScene::Tool_qumaotie_TumoCallback(engine::Node*) {
    if (pullHint) {
        pullHint->stopAllActions();
        pullHint->setVisible(false);
    }
    stripGrip->setVisible(false);
    placedStrip->setTexture("arm_tool_qmt_2.png");
    // The strip waits 0.1 s, peels through three frames of 0.3 s and slides half its width to the
    // left in 0.2 s, so it is gone after 1.2 s.
    placedStrip->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f),
        frameAnimation({"arm_tool_qmt_2.png", "arm_tool_qmt_3.png", "arm_tool_qmt_4.png"}, 0.3f),
        moveBy(0.2f, -placedStrip->getContentSize().width / 2, 0),
        engine::CallFuncWithNode::create(
            this, node_call_selector(GR_UnderarmWaxingScene::Tool_qumaotie_EndCallback)),
        nullptr));
    // Runs on the layer, apart from the strip's own sequence. The skin changes after 0.3 s, while
    // the strip still shows its first peeling frame.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::CallFuncWithNode::create(
            this, node_call_selector(GR_UnderarmWaxingScene::Tool_qumaotie_ShowHongzhongCallback)),
        nullptr));
    PlayJingyaAnimation();
}

// Updates the arm after a pull. Redness and stubble take picture c + 1, while cream and short hair
// go on to c + 2, the state with one more area cleared: after spot 0 these are pictures 1 and 2.
// After the last spot nothing is left to show, so cream and short hair become transparent.
void GR_UnderarmWaxingScene::Tool_qumaotie_ShowHongzhongCallback(engine::Node*) {
    const int c = waxSpotIndex;
    if (c < 0 || c >= kWaxSpotCount) {
        engine::log("GR_UnderarmWaxingScene: no pictures for wax spot %d", c);
        return;
    }
    if (c < kWaxSpotCount - 1) {
        setTextureOf(creamOverlay, GR_RoadParts::pictureName("arm_problem_qmj_%d.png", c + 2));
        setTextureOf(shortHairOverlay, GR_RoadParts::pictureName("arm_problem_dm_%d.png", c + 2));
    } else {
        setOpacityOf(creamOverlay, 0);
        setOpacityOf(shortHairOverlay, 0);
    }
    setTextureOf(rednessOverlay, GR_RoadParts::pictureName("arm_problem_hz_%d.png", c + 1));
    setOpacityOf(rednessOverlay, 255);
    setTextureOf(stubbleOverlay, GR_RoadParts::pictureName("arm_problem_dmg_%d.png", c + 1));
    setOpacityOf(stubbleOverlay, 255);
}

void GR_UnderarmWaxingScene::Tool_qumaotie_EndCallback(engine::Node*) {
    if (placedStrip) {
        placedStrip->stopAllActions();
        if (stripGrip)
            stripGrip->removeFromParent();
        placedStrip->removeFromParent();
    }
    // The touch handlers recognise a strip on the arm by these pointers, so they must not outlive
    // the sprites.
    stripGrip = placedStrip = nullptr;
    // Runs before the hand-over, which would reset currentToolIndex and lose the step to be
    // marked.
    if (waxSpotIndex == kWaxSpotCount - 1)
        markCurrentFinished();
    // After any earlier spot the step is still unfinished, so the hand-over simply enables the
    // tool for the next strip.
    flyHomeThenHandOver(toolArray[kWaxStripTag - kBathBrushTag], 0);
}

// ---- The scene's own touches ----------------------------------------------------------------

bool GR_UnderarmWaxingScene::touchInTarget(engine::Touch* touch) const {
    // The same box that the tools have to hit, tested here with the finger.
    return rednessOverlay &&
           rednessOverlay->getBoundingBox().containsPoint(TQUtilities::getPointInParentNode(touch, armBody));
}

// True only while the band-aid is locked. Before the tray slides, its icon lies beyond the right
// edge of the window and cannot be tapped.
bool GR_UnderarmWaxingScene::lockTapped(engine::Touch* touch) const {
    engine::Sprite* icon = trayIcons[kBandAidIndex];
    return lockBadge && icon &&
           icon->getBoundingBox().containsPoint(TQUtilities::getPointInParentNode(touch, icon->getParent()));
}

// Returns true in either case, because only then do the moves and the end of this touch arrive
// here as well.
bool GR_UnderarmWaxingScene::onTouchBegan(engine::Touch* touch) {
    if (lockTapped(touch)) {
        openUnlockTip();
        return true;
    }
    // Hiding the finger is what allows the pull: onTouchMoved ignores the strip while the hint
    // shows. A pull therefore has to begin inside the target.
    if (stripPlaced && placedStrip && stripGrip && pullHint && touchInTarget(touch))
        pullHint->setVisible(false);
    return true;
}

void GR_UnderarmWaxingScene::openUnlockTip() {
    playEffect(kButtonSound);
    UI_GoToUnlockToolTipLayer* tip =
        UI_GoToUnlockToolTipLayer::create(toolArray[kBandAidIndex], kUnlockToolTypeTool, kStageNumber);
    if (!tip) {
        engine::log("GR_UnderarmWaxingScene: the band-aid's lock tip could not be built");
        return;
    }
    // A successful unlock is reported back to unlockToolSucceeded.
    tip->setGoToUnlockToolTipLayerDelegate(this);
    engine::Director::getInstance()->getRunningScene()->addChild(tip, kToolTipZ);
}

void GR_UnderarmWaxingScene::onTouchMoved(engine::Touch* touch) {
    // Counts move events, whatever their length or direction.
    if (stripPlaced && placedStrip && stripGrip && !pullHintShown()) {
        const uint8_t opacity = static_cast<uint8_t>(stripGrip->getOpacity() + kPullStep);
        stripGrip->setOpacity(opacity);
        if (opacity > kPulledAbove) {
            // Cleared before the removal starts, so further moves of the same finger cannot
            // trigger it twice.
            stripPlaced = false;
            stripGrip->setOpacity(255);
            Tool_qumaotie_TumoCallback(nullptr);
        }
    }
    // Only the hint's scale pulses, so its opacity remains at exactly 255 while the step waits for
    // the rub. Any stroke that passes through the target will do.
    if (rubHint && rubHint->getOpacity() == 255 && touchInTarget(touch))
        rubOintmentIn();
}

// Completes the ointment step. If no step is open it returns without touching the hint.
void GR_UnderarmWaxingScene::rubOintmentIn() {
    const int ointment = currentToolIndex;
    if (!markCurrentFinished())
        return;
    rubHint->setOpacity(0);
    rubHint->stopAllActions();
    rubHint->removeFromParent();
    // From now on onTouchMoved finds no hint, so the step cannot be completed a second time.
    rubHint = nullptr;
    if (bodyOintment) {
        bodyOintment->stopAllActions();
        bodyOintment->setScale(1);
        bodyOintment->setTexture("arm_tool_yg_4.png");
        // The ointment spreads for 0.5 s and fades for another 0.5 s. The redness waits through
        // the first half, so both are gone after 1 s.
        bodyOintment->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f),
                                                         engine::FadeOut::create(0.5f), nullptr));
    }
    // Only faded, not removed: its box is still the target for the remaining tools.
    runOn(rednessOverlay,
          engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.5f), nullptr));
    // The tool flew home long before, so it is handed over directly, without waiting for the
    // fades.
    if (KVTouchableSprite* tool = toolAt(ointment))
        toolMoveBackDesk(tool);
}

void GR_UnderarmWaxingScene::onTouchEnded(engine::Touch*) {
    // Letting go too early brings the finger back, but the grip keeps its opacity. After 20 moves
    // it stands at 100, and the next stroke needs only 30 more.
    if (stripPlaced && placedStrip && stripGrip && pullHint)
        pullHint->setVisible(true);
}

void GR_UnderarmWaxingScene::onTouchCancelled(engine::Touch*) {}

// ---- Lock and end -------------------------------------------------------------------------

void GR_UnderarmWaxingScene::unlockToolSucceeded(engine::Node*) {
    // The badge also serves as the lock's state, so a repeated report does nothing.
    if (!lockBadge)
        return;
    lockBadge->removeFromParent();
    lockBadge = nullptr;
    // If the razor step is still ahead, removing the badge is enough: toolMoveBackDesk will find
    // no lock and enable the band-aid in its turn.
    if (!toolFinished.at(kRazorIndex))
        return;
    if (KVTouchableSprite* bandAid = toolArray[kBandAidIndex])
        bandAid->setTouchEnabled(true);
    if (engine::Sprite* icon = trayIcons[kBandAidIndex]) {
        icon->setColor(kWhite);
        // Ends the pulse that toolMoveBackDesk started, so that two do not run on the same icon.
        icon->stopAllActions();
        playToolAnimation(icon);
    }
}

// Called by the done button and directly by toolMoveBackDesk after the last step, which passes
// null; the sender is not used.
void GR_UnderarmWaxingScene::doneItemCallBack(engine::Ref*) {
    playEffect(kButtonSound);
    UI_CheerfulBalloon* celebration = UI_CheerfulBalloon::create();
    if (!celebration)
        return;
    // The end of the celebration leads to CheerfulBalloonActionEnd, which leaves the scene.
    celebration->setCheerfulBalloonDelegate(this);
    engine::Director::getInstance()->getRunningScene()->addChild(celebration, kCelebrationZ);
}

// Stores the stage and the passed level before the scene is replaced. The result scene is given
// the background layer, which carries the treated arm. If that scene cannot be made, the current
// one stays.
void GR_UnderarmWaxingScene::CheerfulBalloonActionEnd() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageNumber);
    shared->setIsPassLevelSecond(true, shared->getPeopleIndex());
    if (engine::Scene* result = GR_DisplayScene::scene(backgroundLayer, nullptr, nullptr))
        engine::Director::getInstance()->replaceScene(result);
}

void GR_UnderarmWaxingScene::addMiniGameTipLayer(float) {}

void GR_UnderarmWaxingScene::unlockStageSucceeded() {}

void GR_UnderarmWaxingScene::closeLevelTipAlert() {}

void GR_UnderarmWaxingScene::loadCB(float) {
    KMAD::showInterstritial();
}

void GR_UnderarmWaxingScene::showDoneButton(bool show) {
    // The button may be missing if it could not be created, and the call then has no effect.
    if (doneItem)
        doneItem->setVisible(show);
}
