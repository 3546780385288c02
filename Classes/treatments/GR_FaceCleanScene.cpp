/*
 * Runs a face treatment as a chain of draggable tools in which finishing one tool enables the
 * next. A drag arrives through the sprite delegate: the start swaps the picture and shows hints,
 * the moves test the tool against elements on the face, and a hit locks the tool and plays a
 * scripted sequence whose callbacks record progress. Per-tool arrays indexed by tool number hold
 * the busy, finished and step-count state, while element lists, show flags and opacities tell what
 * is still to be treated. Pulling off the wax strip is the exception, as it reads the scene's own
 * touches. Layers and lists must exist before tools, face and elements are added to them.
 */
#include "treatments/GR_FaceCleanScene.h"

#include <cmath>
#include <cstdio>

#include "core/GameSharedService.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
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
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "sceneframework/TQBgLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVTouchableSprite.h"
#include "treatments/GR_TreatmentParts.h"

using engine::Vec2;

namespace {

constexpr const char* kFacePicture = "face_body.png";
constexpr const char* kBackground = "ui_bg_1.jpg";
constexpr const char* kTrayPicture = "ui_zz_4.png";
constexpr const char* kWaxIconPicture = "face_xzt_qmt.png";
constexpr const char* kMaskIconPicture = "face_xzt_mm_2.png";
constexpr const char* kMaskIconDragPicture = "face_xzt_mm.png";
constexpr const char* kArrowPicture = "common/ui_jt.png";
constexpr const char* kFingerPicture = "common/ui_finger.png";
constexpr const char* kBurst = "jilu_ok.plist";
constexpr const char* kWater = "water.plist";
constexpr const char* kShowerSound = "shower.mp3";
constexpr const char* kTonerSound = "penwu.mp3";
// Saved keys use 1 for this stage, while the tips and the shared service are given 3, so the two
// constants must stay separate.
constexpr int kStageKeyLevel = 1;
constexpr int kStageNumber = 3;

// Both picture tables are indexed by tool number, in the same order as toolArray. The wax strip
// and the brush have the same picture in both tables because a separate icon stands in the tray
// for them while they rest.
constexpr const char* kRestPictures[GR_FaceCleanScene::kToolCount] = {
    "face_xzt_xmn.png", "arm_xzt_pt.png",   "face_xzt_mj.png",    "arm_xzt_qmj.png", "face_tool_qmt_1.png",
    "face_xzt_yg.png",  "face_xzt_fcz.png", "face_tool_mm_2.png", "face_xzt_sfs.png"};
constexpr const char* kDragPictures[GR_FaceCleanScene::kToolCount] = {
    "face_tool_xmn_1.png", "face_tool_pt_1.png",  "face_tool_mj.png",
    "face_tool_qmj.png",   "face_tool_qmt_1.png", "face_tool_yg_1.png",
    "face_tool_fcz.png",   "face_tool_mm_2.png",  "face_tool_sfs_1.png"};

const engine::Color3B kGrey(50, 50, 50);
// Each z value counts among the children of one parent. A dragged tool at 5 passes over resting
// tools at 3 inside toolLayer, while the burst at 11 is a child of the sprite it decorates.
constexpr int kToolZ = 3;
constexpr int kDraggedToolZ = 5;
constexpr int kBurstZ = 11;
constexpr int kArrowZ = 30;
constexpr int kTopLayerZ = 14;
constexpr int kTipZ = 20;
constexpr float kOffScreen = 1.5f;  // × W, both sides of the window

// Strip spots on the lip, x and y down from the face picture's top.
constexpr float kStripSpotX[2] = {252.0f, 312.0f};
// moveBiTie sends the tool to this spot and layWaxStrip then puts the strip picture there, so both
// read the same numbers and the swap does not jump.
constexpr float kStripSpotFromTop = 378.0f;

engine::TextureCache* textureCache() {
    return engine::Director::getInstance()->getTextureCache();
}

// On failure the result is null and callers keep the picture they already show. Some callers
// ignore the result and call this just for the log line after a sprite could not be made.
engine::Texture2D* loadPicture(const char* picture) {
    engine::Texture2D* texture = textureCache()->addImage(picture);
    if (!texture)
        engine::log("GR_FaceCleanScene: picture \"%s\" cannot be loaded; left out", picture);
    return texture;
}

// An index out of range or a null list gives null, so callers can pass a computed index unchecked.
// The cast needs lists that hold GR_Element objects; hintArrows holds GR_PromptSp objects and must
// not be passed here.
GR_Element* elementIn(const engine::Array* elements, ssize_t index) {
    if (!elements || index < 0 || index >= elements->count())
        return nullptr;
    return static_cast<GR_Element*>(elements->getObjectAtIndex(index));
}

// A null element gives NOT_FOUND without a search. Callers treat a negative result as "not in this
// list", which is how a mask patch in currentTarget is told from a lip hair.
ssize_t indexIn(const engine::Array* elements, const engine::Ref* element) {
    return element ? elements->getIndexOfObject(element) : engine::Array::NOT_FOUND;
}

// Ignores a missing node, so a picture that could not be loaded needs no check at the places that
// animate it.
void run(engine::Node* node, engine::Action* action) {
    if (node && action)
        node->runAction(action);
}

engine::Size sizeOf(const engine::Node* node) {
    return node ? node->getContentSize() : engine::Size();
}

}  // namespace

// ---- Assembly and set-up -----------------------------------------------------------------

engine::Scene* GR_FaceCleanScene::scene() {
    engine::log("GR_FaceCleanScene::scene()");
    GR_FaceCleanScene* layer = create();
    if (!layer) {
        engine::log("GR_FaceCleanScene: the face scene could not be built");
        return nullptr;
    }
    // Layers with equal z are drawn in the order they are added, so the background comes first and
    // the tools lie over the face. topLayer gets a higher z and therefore covers uiLayer although
    // it is added before it.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(TQBgLayer::layerWithFile(kBackground));
    scene->addChild(layer);
    GR_RoadParts::addRetainedLayer(scene, layer->bodyLayer, 0);
    GR_RoadParts::addRetainedLayer(scene, layer->toolLayer, 0);
    GR_RoadParts::addRetainedLayer(scene, layer->miniGameButtonLayer, 0);
    GR_RoadParts::addRetainedLayer(scene, layer->topLayer, kTopLayerZ);
    GR_RoadParts::addRetainedLayer(scene, layer->uiLayer, 0);
    return scene;
}

GR_FaceCleanScene* GR_FaceCleanScene::create() {
    return engine::createAutoreleased<GR_FaceCleanScene>();
}

// Gives back the references taken by holdInSlot and createArrays. The five layers are not released
// here, because scene() has handed them on by then or init has released them after a failure.
GR_FaceCleanScene::~GR_FaceCleanScene() {
    for (int slot = 1; slot <= kHintSlotCount; ++slot) {
        if (GR_PromptSp* hint = hintSlots[slot - 1])
            hint->release();
    }
    for (engine::Array** array :
         {&hintArrows, &foamBubbles, &maskPatches, &lipHairs, &rednessMarks, &waterDrops, &creamBlobs})
        engine::releaseAndClear(*array);
}

// The order matters: winSize is needed for tool positions, the ad strip for the height of the done
// button, and the face for the elements and the blink. A missing face picture is the one picture
// failure that makes init return false.
bool GR_FaceCleanScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showInmobi();
    createLayers();
    createArrays();
    // Marks each tool as not yet picked up, so that its hints appear once, on its first drag.
    toolFirstPickUp.fill(true);
    winSize = engine::Director::getInstance()->getWinSize();
    // One listener that claims every touch and lets it through: live tools lie above.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    addAdStrip();
    initTool();
    if (!initBody()) {
        releaseLayers();
        return false;
    }
    initIll();
    addGiftButton();
    startBlink();
    addDoneButton();
    addMiniGameTipLayer();
    return true;
}

// Runs again when the scene becomes active after another scene was pushed over it, which init does
// not, so the ad call is repeated here.
void GR_FaceCleanScene::onEnter() {
    TQIAPScene::onEnter();
    KMAD::showInmobi();
}

void GR_FaceCleanScene::createLayers() {
    toolLayer = GR_RoadParts::createRetainedLayer();
    bodyLayer = GR_RoadParts::createRetainedLayer();
    miniGameButtonLayer = GR_RoadParts::createRetainedLayer();
    topLayer = GR_RoadParts::createRetainedLayer();
    uiLayer = GR_RoadParts::createRetainedLayer();
}

// Needed when init fails after createLayers, since scene() then never receives the layers and
// nobody else would give their references back.
void GR_FaceCleanScene::releaseLayers() {
    for (engine::Layer** layer : {&toolLayer, &bodyLayer, &miniGameButtonLayer, &topLayer, &uiLayer})
        engine::releaseAndClear(*layer);
}

// The lists are retained because they are members that outlive the frame in which they are
// created. The destructor releases the same seven.
void GR_FaceCleanScene::createArrays() {
    for (engine::Array** array :
         {&hintArrows, &foamBubbles, &maskPatches, &lipHairs, &rednessMarks, &waterDrops, &creamBlobs})
        *array = engine::retained(engine::Array::create());
}

void GR_FaceCleanScene::addAdStrip() {
    adStrip = GR_TreatmentParts::addAdStrip(uiLayer, winSize);
}

void GR_FaceCleanScene::addGiftButton() {
    miniGameButton = addMiniGameButton(miniGameButtonLayer);
    if (!miniGameButton || !miniGameButton->getParent())
        return;
    const engine::Size size = miniGameButton->getContentSize();
    // Moves the menu that holds the button, not the button itself, so the button keeps its place
    // inside its parent.
    miniGameButton->getParent()->setPosition(Vec2(size.width / 2, size.height / 2 + 200));
}

void GR_FaceCleanScene::addDoneButton() {
    doneButton = GR_RoadParts::createButton("common/ui_done_3.png", "common/ui_done_4.png",
                                            [this](engine::Ref*) { CheerfulBalloonActionEnd(); });
    if (!doneButton)
        return;
    const engine::Size size = doneButton->getContentSize();
    // Without an ad strip the height counts as 0. With a window 960 high, a strip of 50 and a
    // button of 100, y becomes 960 - 50 - 70 = 840, which keeps the button below the strip.
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0.0f;
    doneButton->setPosition(
        Vec2(winSize.width - size.width / 2, winSize.height - adHeight - 0.7f * size.height));
    doneButton->setVisible(false);
    GR_RoadParts::addMenu(uiLayer, doneButton, 0);
    doneArrow = GR_TreatmentParts::addBobbingArrow(doneButton);
}

// The first four tools are created at their home places. The rest wait 1.5 window widths to the
// right, at x = 960 for a width of 640, until moveInTool slides them to the homes recorded here.
void GR_FaceCleanScene::initTool() {
    if (engine::Sprite* tray = GR_RoadParts::addSprite(toolLayer, kTrayPicture, 0)) {
        tray->setPosition(Vec2(0.5f * winSize.width, 0.4f * tray->getContentSize().height));
        tray->setScaleX(1.3f);
    }
    const float w = winSize.width;
    const float away = kOffScreen * w;
    cleanserTool = addTool(kCleanser, Vec2(0.12f * w, 120), Vec2(0.12f * w, 120));
    showerTool = addTool(kShower, Vec2(0.35f * w, 120), Vec2(0.35f * w, 120));
    towelTool = addTool(kTowel, Vec2(0.6f * w, 100), Vec2(0.6f * w, 100));
    creamTool = addTool(kCream, Vec2(0.85f * w, 130), Vec2(0.85f * w, 130));
    waxIcon = GR_RoadParts::addSprite(toolLayer, kWaxIconPicture, 0);
    if (waxIcon)
        waxIcon->setPosition(Vec2(away, 100));
    waxTool = addTool(kWax, Vec2(away, 100), Vec2(0.15f * w, 100));
    ointmentTool = addTool(kOintment, Vec2(away, 100), Vec2(0.4f * w, 100));
    pimpleTool = addTool(kPimple, Vec2(away, 100), Vec2(0.6f * w, 100));
    maskIcon = GR_RoadParts::addSprite(toolLayer, kMaskIconPicture, kToolZ);
    if (maskIcon) {
        maskIcon->setPosition(Vec2(away, 60));
        maskIcon->setColor(kGrey);
    }
    brushTool = addTool(kBrush, Vec2(away, 130), Vec2(0.8f * w, 130));
    tonerTool = addTool(kToner, Vec2(away, 120), Vec2(0.75f * w, 120));

    // The tool is transparent at rest and waxIcon is what the player sees. Its rect takes the
    // icon's size, centred on the origin, so that the two cover the same area.
    if (waxTool) {
        waxTool->setOpacity(0);
        const engine::Size icon = sizeOf(waxIcon);
        waxTool->setRect(engine::Rect(-icon.width / 2, -icon.height / 2, icon.width, icon.height));
    }
    // maskIcon stands in for the transparent brush. The scale of 0.6 is the resting scale: a
    // pick-up sets it to 1, and the end of a drag or of a stroke sets it back.
    if (brushTool) {
        brushTool->setAnchorPoint(Vec2(0.5f, 0.9f));
        brushTool->setScale(0.6f);
        brushTool->setOpacity(0);
        const engine::Size own = brushTool->getContentSize();
        brushTool->setRect(engine::Rect(-2 * own.width, -own.height / 2, 4 * own.width, 2 * own.height));
    }
    if (maskIcon)
        addLock(maskIcon);
    // addTool leaves tools grey and disabled, so the first link of the chain has to be switched on
    // by hand. Later links are switched on through setToolStatus.
    if (cleanserTool) {
        cleanserTool->setTouchEnabled(true);
        cleanserTool->setColor(engine::Color3B::WHITE);
        playToolAnimation(cleanserTool);
    }
}

// The home is stored before the picture is tried, and a failed picture leaves null in toolArray.
// Code that walks the array therefore has to allow for empty entries.
KVTouchableSprite* GR_FaceCleanScene::addTool(int index, const Vec2& createdAt, const Vec2& home) {
    toolHomePositions[index] = home;
    KVTouchableSprite* tool = KVTouchableSprite::create(kRestPictures[index]);
    toolArray[index] = tool;
    if (!tool)
        return nullptr;
    tool->setDelegate(this);
    tool->setPosition(createdAt);
    tool->setTouchEnabled(false);
    tool->setColor(kGrey);
    toolLayer->addChild(tool, kToolZ);
    return tool;
}

// Must run before initIll, since the elements are children of faceBody and fromTop reads its
// height. False here makes init fail and scene() return null.
bool GR_FaceCleanScene::initBody() {
    faceNode = engine::Node::create();
    faceNode->setAnchorPoint(Vec2::ZERO);
    faceNode->setPosition(Vec2::ZERO);
    bodyLayer->addChild(faceNode);
    faceBody = engine::Sprite::create(kFacePicture);
    if (!faceBody) {
        engine::log("GR_FaceCleanScene: picture \"%s\" cannot be loaded; the treatment cannot start",
                    kFacePicture);
        return false;
    }
    // Anchored at the middle of its lower edge, so the face stands on the bottom of the window and
    // is centred whatever the width.
    faceBody->setAnchorPoint(Vec2(0.5f, 0));
    faceBody->setPosition(Vec2(0.5f * winSize.width, 0));
    faceNode->addChild(faceBody, 1);
    faceExpression = GR_RoadParts::addSprite(faceBody, "face_body_1.png", 1);
    if (faceExpression)
        faceExpression->setPosition(fromTop(286.5f, 319.5f));
    return true;
}

// Places the pimples, hairs, redness marks, cream blobs and mask patches at the start. Those that
// belong to later steps are hidden by opacity 0 and faded in when their tool has done its work.
void GR_FaceCleanScene::initIll() {
    const Vec2 pimples[2] = {{194, 326}, {317, 435}};
    for (int k = 0; k < 2; ++k) {
        // The tag is how the pimple tool, its hints and the finished test find a pimple again, as
        // pimples are kept in no list.
        if (GR_Element* pimple = addElement("face_problem_dd.png", 3, pimples[k]))
            pimple->setTag(kPimpleTag + k);
    }
    struct Row {
        const char* format;
        int first;
        int z;
        std::vector<Vec2> fromTopPositions;
        engine::Array* into;
        bool hidden;
    };
    const Row rows[] = {
        {"face_problem_cm_%d.png", 1, 5, {{260, 382}, {309, 381}}, lipHairs, false},
        {"face_problem_hz_%d.png", 1, 5, {{257, 382}, {315, 382}}, rednessMarks, true},
        {"face_tool_j_%d.png", 1, 5, {{255, 386}, {319, 386}}, creamBlobs, true},
        {"face_tool_mm_%d.png",
         3,
         3,
         {{284, 184}, {372, 338.5f}, {200, 338.5f}, {287, 317}, {294, 441}},
         maskPatches,
         true},
    };
    // Picture numbers run on from row.first: the mask row starts at 3, so its five patches use
    // pictures 3 to 7. Hairs, marks and blobs are listed from left to right alike, and
    // afterTouchMove relies on one index meaning the same side of the lip in those three lists.
    for (const Row& row : rows) {
        for (std::size_t n = 0; n < row.fromTopPositions.size(); ++n) {
            const std::string picture =
                GR_RoadParts::pictureName(row.format, row.first + static_cast<int>(n));
            GR_Element* element = addElement(picture, row.z, row.fromTopPositions[n]);
            if (!element)
                continue;
            row.into->addObject(element);
            if (row.hidden)
                element->setOpacity(0);
        }
    }
}

GR_Element* GR_FaceCleanScene::addElement(const std::string& picture, int z, const Vec2& fromTopPosition) {
    GR_Element* element = GR_Element::spriteWithFileName(picture.c_str());
    if (!element) {
        engine::log("GR_FaceCleanScene: picture \"%s\" cannot be loaded; left out", picture.c_str());
        return nullptr;
    }
    element->setPosition(fromTop(fromTopPosition.x, fromTopPosition.y));
    faceBody->addChild(element, z);
    return element;
}

int GR_FaceCleanScene::getRandom(int a, int b) {
    if (b <= a)
        return a;
    int value = 0;
    do {
        value = static_cast<int>(engine::RandomSource::getInstance().uniform() * b);
    } while (value < a);
    return value;
}

// ---- Geometry ------------------------------------------------------------------------------

Vec2 GR_FaceCleanScene::fromTop(float x, float y) const {
    // Positions taken from the picture are measured downwards, while node space counts upwards. On
    // a face 900 high, y = 319.5 from the top becomes 580.5. faceBody must exist by now.
    return Vec2(x, faceBody->getContentSize().height - y);
}

// A node's position is given in its parent's space, so the way to the face goes through the parent
// and world space. A node without a parent is taken to hold world coordinates already.
Vec2 GR_FaceCleanScene::positionInFace(const engine::Node* node) const {
    const engine::Node* parent = node->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return faceBody->convertToNodeSpace(world);
}

// Unlike positionInFace, the point is given in the node's own space, so it can name a spot on the
// picture, such as the end of a tool.
Vec2 GR_FaceCleanScene::ownPointInFace(const engine::Node* node, const Vec2& point) const {
    return faceBody->convertToNodeSpace(node->convertToWorldSpace(point));
}

// Hits are found in face space but tools move in toolLayer space, so a spot on the face has to
// pass through here before it can be the target of a tool's MoveTo.
Vec2 GR_FaceCleanScene::faceToToolLayer(const Vec2& facePoint) const {
    return toolLayer->convertToNodeSpace(faceBody->convertToWorldSpace(facePoint));
}

Vec2 GR_FaceCleanScene::ownPointInToolLayer(const engine::Node* node, const Vec2& point) const {
    return toolLayer->convertToNodeSpace(node->convertToWorldSpace(point));
}

// Uses the unscaled content size with the node's position as the centre. This fits a tool being
// dragged, because didStartMovingSprite sets its scale to 1.
engine::Rect GR_FaceCleanScene::toolRectInFace(const engine::Node* tool) const {
    const Vec2 centre = positionInFace(tool);
    const engine::Size& size = tool->getContentSize();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

// Null has to be turned away first: a tool whose picture failed is null in toolArray, and a null
// node would otherwise match that entry.
int GR_FaceCleanScene::indexOfTool(const engine::Node* node) const {
    if (!node)
        return -1;
    for (int i = 0; i < kToolCount; ++i) {
        if (toolArray[i] == node)
            return i;
    }
    return -1;
}

KVTouchableSprite* GR_FaceCleanScene::toolAt(int index) const {
    return index >= 0 && index < kToolCount ? toolArray[index] : nullptr;
}

// The badge child itself is the lock state and there is no separate flag. Removing the badge
// unlocks the brush, and a missing mask icon counts as unlocked.
bool GR_FaceCleanScene::isLocked() const {
    return maskIcon && maskIcon->getChildByTag(kLockBadgeTag);
}

// The rect is reset along with the texture because rest and drag pictures can differ in size. Code
// that reads the tool's content size afterwards gets the new picture's size.
void GR_FaceCleanScene::showToolPicture(engine::Sprite* tool, const char* picture) {
    if (engine::Texture2D* texture = loadPicture(picture))
        tool->setTextureAndResetRect(texture);
}

// ---- The tool cycle ----------------------------------------------------------------------

void GR_FaceCleanScene::didStartMovingSprite(KVTouchableSprite* tool) {
    const int i = indexOfTool(tool);
    if (i < 0)
        return;
    // Stops the pulse and any slide home that is still running, together with the callback at its
    // end. The pulse may have stopped at any size, hence the reset to 1.
    tool->stopAllActions();
    tool->setScale(1);
    // Lifts the tool by 100 for the drag. The offset does not add up over several drags, because
    // the way back ends at a fixed home position.
    tool->setPositionY(tool->getPositionY() + 100);
    tool->setLocalZOrder(kDraggedToolZ);
    showToolPicture(tool, kDragPictures[i]);
    if (toolFirstPickUp[i]) {
        toolFirstPickUp[i] = false;
        // showPrompt skips slots that are taken, and the towel's and the wax strip's last arrow
        // stays in slot 1 after their work is done. Without this the next tool would get no hint
        // there.
        if (slotHeld(1))
            clearSlot(1);
        showPrompt(i);
        // The dab of paint is created once, on the first pick-up. After that it stays a child of
        // the brush and is shown or hidden by opacity.
        if (i == kBrush) {
            if (engine::Sprite* dab = GR_RoadParts::addSprite(tool, "face_tool_mm_1.png", 1)) {
                dab->setTag(kPaintDabTag);
                dab->setPosition(
                    Vec2(0.5f * tool->getContentSize().width, 0.9f * tool->getContentSize().height));
            }
        }
    }
    switch (i) {
        case kShower: {
            waterEffect();
            playEffectInto(kShowerSound, showerSoundIds, showerSoundId);
            schedule(timer_selector(GR_FaceCleanScene::playShowerMusic), 5.0f);
            // Read after the drag picture is set, so it is that picture's size. For 576 by 936 the
            // shift is 86.4 right and 421.2 down; with the lift of 100 above, the tool ends 321.2
            // lower and shows its upper part.
            const engine::Size& size = tool->getContentSize();
            tool->setPosition(tool->getPosition() + Vec2(0.15f * size.width, -0.45f * size.height));
            break;
        }
        case kWax:
            // Only the pulse: the icon may still be sliding in with its page.
            if (waxIcon) {
                waxIcon->stopActionByTag(kPulseActionTag);
                waxIcon->setScale(1);
            }
            tool->setOpacity(255);
            break;
        case kBrush:
            if (maskIcon) {
                maskIcon->stopAllActions();
                maskIcon->setScale(1);
                if (engine::Texture2D* texture = loadPicture(kMaskIconDragPicture))
                    maskIcon->setTexture(texture);
            }
            tool->setOpacity(255);
            tool->setRotation(0);
            if (engine::Node* dab = tool->getChildByTag(kPaintDabTag); dab && dab->getOpacity() == 0)
                dab->setOpacity(255);
            break;
        default:
            break;
    }
}

// Passes each step of a drag to the tool's own hit test. A sprite that is not in toolArray gives
// -1 and is ignored.
void GR_FaceCleanScene::didMoveSprite(KVTouchableSprite* tool) {
    switch (indexOfTool(tool)) {
        case kCleanser:
            moveXiMianNai(tool);
            break;
        case kShower:
            moveSpawer(tool);
            break;
        case kTowel:
            moveMaoJin(tool);
            break;
        case kCream:
            moveJiaoShui(tool);
            break;
        case kWax:
            moveBiTie(tool);
            break;
        case kOintment:
            moveYaoGao(tool);
            break;
        case kPimple:
            moveChuDouQi(tool);
            break;
        case kBrush:
            moveShuaZi(tool);
            break;
        case kToner:
            moveShuangFuShui(tool);
            break;
        default:
            break;
    }
}

// The tool starts its way home first, and then the work is judged. The shower can be judged at
// once because washed items leave their lists immediately; the towel and the pimple tool have to
// wait for fades to end.
void GR_FaceCleanScene::didEndMovingSprite(KVTouchableSprite* tool) {
    const int i = indexOfTool(tool);
    if (i < 0)
        return;
    removeIconPicture();
    tool->setLocalZOrder(kToolZ);
    dropTool(tool);
    switch (i) {
        case kShower:
            afterShowerDrop();
            break;
        case kTowel:
        case kPimple: {
            // On the tool, so a re-pick (which stops its actions) cancels the test.
            auto* test =
                engine::CallFuncWithNode::create([this](engine::Node* node) { afterToolMoveToTarget(node); });
            // After 0.3 s the last water drop (0.1 s fade) or pimple (0.3 s fade) has reached
            // opacity 0, which is what the finished tests look at.
            tool->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), test, nullptr));
            break;
        }
        case kBrush:
            tool->setScale(0.6f);
            if (tool->getOpacity() != 0)
                tool->setOpacity(0);
            if (engine::Node* dab = tool->getChildByTag(kPaintDabTag); dab && dab->getOpacity() != 0)
                dab->setOpacity(0);
            break;
        default:
            break;
    }
}

// The shower just sinks by a fifth of its height, 187.2 for a picture 936 high, and
// spriteEndTexture then places it at home with its small picture. Other tools slide home in 0.2 s.
void GR_FaceCleanScene::dropTool(KVTouchableSprite* tool) {
    const int i = indexOfTool(tool);
    const Vec2 to =
        i == kShower ? Vec2(tool->getPositionX(), tool->getPositionY() - 0.2f * tool->getContentSize().height)
                     : toolHomePositions[i];
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, to),
        engine::CallFuncWithNode::create([this](engine::Node* node) { spriteEndTexture(node); }), nullptr));
}

void GR_FaceCleanScene::afterShowerDrop() {
    afterToolMoveToTarget(showerTool);
    stopShowerSounds();
    removeWaterParticle();
}

// Both halves are needed: stopping the sounds that play would still leave the timer starting a new
// one every 5 seconds.
void GR_FaceCleanScene::stopShowerSounds() {
    stopEffects(showerSoundIds);
    unschedule(timer_selector(GR_FaceCleanScene::playShowerMusic));
}

void GR_FaceCleanScene::removeWaterParticle() {
    if (waterParticle)
        waterParticle->removeFromParentAndCleanup(true);
    waterParticle = nullptr;
}

// Runs when a tool is back in the tray and restores its resting look. It is also called directly
// by scripted steps that end a tool's work, so it must do no harm when it runs twice.
void GR_FaceCleanScene::spriteEndTexture(engine::Node* node) {
    const int i = indexOfTool(node);
    if (i < 0)
        return;
    KVTouchableSprite* tool = toolArray[i];
    showToolPicture(tool, kRestPictures[i]);
    switch (i) {
        case kShower:
            tool->setPosition(toolHomePositions[i]);
            removeWaterParticle();
            stopShowerSounds();
            break;
        case kWax:
            if (tool->getOpacity() != 0)
                tool->setOpacity(0);
            break;
        // A second chance to finish, 0.2 s after the release. A pimple touched just before the
        // release may still be fading now, and the test at 0.3 s then catches it.
        case kPimple:
            afterToolMoveToTarget(tool);
            break;
        case kBrush:
            if (maskIcon) {
                if (engine::Texture2D* texture = loadPicture(kMaskIconPicture))
                    maskIcon->setTexture(texture);
            }
            if (tool->getOpacity() != 0)
                tool->setOpacity(0);
            break;
        default:
            break;
    }
}

void GR_FaceCleanScene::removeIconPicture() {
    if (iconPicture)
        iconPicture->removeFromParentAndCleanup(true);
    iconPicture = nullptr;
}

void GR_FaceCleanScene::replaceIconPicture(engine::Sprite*) {}

// Makes a tool the active one: it can be dragged, pulses and loses its grey. A null tool is
// skipped.
void GR_FaceCleanScene::setToolStatus(KVTouchableSprite* tool) {
    if (!tool)
        return;
    if (tool == brushTool) {
        // A locked brush still pulses and gets its colour but cannot be dragged. A tap on the mask
        // icon then reaches onTouchBegan, which opens the unlock tip.
        tool->setTouchEnabled(!isLocked());
        if (maskIcon) {
            maskIcon->setColor(engine::Color3B::WHITE);
            playToolAnimation(maskIcon);
        }
    } else {
        tool->setTouchEnabled(true);
    }
    playToolAnimation(tool);
    tool->setColor(engine::Color3B::WHITE);
}

void GR_FaceCleanScene::playToolAnimation(engine::Sprite* sprite) {
    if (!sprite)
        return;
    // The pulse runs between the scale the sprite has at this moment and 70% of it, so the brush
    // at 0.6 swings down to 0.42 and not up to full size.
    const float s = sprite->getScale();
    engine::Action* pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, s), engine::DelayTime::create(0.1f),
                                 engine::ScaleTo::create(0.3f, 0.7f * s), nullptr));
    // The tag lets the wax pick-up stop the pulse of its icon without stopping the icon's slide
    // into the tray.
    pulse->setTag(kPulseActionTag);
    sprite->runAction(pulse);
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurst)) {
        const engine::Size& size = sprite->getContentSize();
        burst->setPosition(Vec2(size.width / 2, size.height / 2));
        sprite->addChild(burst, kBurstZ);
    }
}

// The link between tools: the switch decides whether this tool's work is done, and the code below
// it hands over to the next index. Calling it early does no harm, since an unfinished tool returns
// before the hand-over.
void GR_FaceCleanScene::afterToolMoveToTarget(engine::Node* node) {
    const int i = indexOfTool(node);
    if (i < 0)
        return;
    KVTouchableSprite* tool = toolArray[i];
    switch (i) {
        case kShower: {
            // The shower is used twice and its step count tells the uses apart: 1 washes off foam,
            // 2 washes off the mask. moveInPenTou raises the count.
            const int phase = toolStepCounts[kShower];
            const bool foamLeft = phase == 1 && anyVisible(foamBubbles);
            const bool maskLeft = phase == 2 && anyVisible(maskPatches);
            if (!foamLeft && !maskLeft && !toolFinished[kShower]) {
                tool->setTouchEnabled(false);
                toolFinished[kShower] = true;
                if (phase == 1) {
                    dropsAppears();
                    setToolStatus(towelTool);
                } else if (phase == 2) {
                    // Mask painting counts as complete only when the mask has been rinsed off. The
                    // brush is therefore finished here, and the nested call moves the chain on
                    // from the brush to the toner.
                    toolFinished[kBrush] = true;
                    afterToolMoveToTarget(brushTool);
                }
            }
            break;
        }
        case kPimple:
            if (!toolFinished[kPimple] && !anyVisiblePimple())
                toolFinished[kPimple] = true;
            break;
        case kTowel:
            if (!anyVisibleDrop()) {
                toolFinished[kTowel] = true;
                tool->setTouchEnabled(false);
            }
            break;
        case kOintment:
        case kToner:
            // The ointment and the toner end with a smile, which stops the blink, so blinking
            // starts again here.
            restartBlink();
            break;
        default:
            break;
    }
    if (!toolFinished[i])
        return;
    tool->setTouchEnabled(false);
    // The hand-over relies on toolArray being in treatment order. The last tool has no successor
    // and opens the celebration instead.
    if (i < kToolCount - 1)
        setToolStatus(toolArray[i + 1]);
    else
        openCelebration();
}

// An empty list gives false. Foam and washed patches are taken out of their lists, so for the
// shower this in effect asks whether anything is left in the list.
bool GR_FaceCleanScene::anyVisible(const engine::Array* elements) const {
    for (engine::Ref* item : *elements) {
        if (static_cast<engine::Node*>(item)->getOpacity() != 0)
            return true;
    }
    return false;
}

// Looks at the latest set of drops through dropTagBase. A drop that could not be created counts as
// gone, so a missing picture does not hold up the towel.
bool GR_FaceCleanScene::anyVisibleDrop() const {
    for (int k = 0; k < 3; ++k) {
        engine::Node* drop = faceBody->getChildByTag(dropTagBase + k);
        if (drop && drop->getOpacity() != 0)
            return true;
    }
    return false;
}

bool GR_FaceCleanScene::anyVisiblePimple() const {
    for (int k = 0; k < 2; ++k) {
        engine::Node* pimple = faceBody->getChildByTag(kPimpleTag + k);
        if (pimple && pimple->getOpacity() != 0)
            return true;
    }
    return false;
}

// Turns the tray page. On page 0 the first four tools leave to the left and the wax, ointment,
// pimple and mask tools come in; on the next page those leave and the shower returns with the
// toner. trayPage is changed by the caller, not here.
void GR_FaceCleanScene::moveInTool() {
    const float away = kOffScreen * winSize.width;
    auto slide = [](engine::Node* node, const Vec2& to) { run(node, engine::MoveTo::create(0.3f, to)); };
    if (trayPage == 0) {
        for (int i : {kCleanser, kTowel, kShower, kCream})
            slide(toolArray[i], Vec2(-away, toolHomePositions[i].y));
        slide(waxIcon, toolHomePositions[kWax]);
        for (int i : {kWax, kOintment, kPimple, kBrush})
            slide(toolArray[i], toolHomePositions[i]);
        slide(maskIcon, Vec2(0.8f * winSize.width, 60));
        // The wax tool itself is transparent, so the icon needs a pulse of its own to show that it
        // is next.
        playToolAnimation(waxIcon);
        setToolStatus(waxTool);
        return;
    }
    slide(waxIcon, Vec2(-away, toolHomePositions[kWax].y));
    slide(maskIcon, Vec2(-away, toolHomePositions[kBrush].y));
    for (int i : {kWax, kOintment, kPimple, kBrush})
        slide(toolArray[i], Vec2(-away, toolHomePositions[i].y));
    slide(showerTool, toolHomePositions[kShower]);
    slide(tonerTool, toolHomePositions[kToner]);
    setToolStatus(showerTool);
}

// Starts a new round of the shower. The finished flag must be cleared first, or moveSpawer would
// ignore foam and afterToolMoveToTarget would hand over without testing anything.
void GR_FaceCleanScene::moveInPenTou() {
    if (toolFinished[kShower])
        toolFinished[kShower] = false;
    ++toolStepCounts[kShower];
    setToolStatus(showerTool);
}

void GR_FaceCleanScene::moveOutPenTou() {
    if (!showerTool)
        return;
    showerTool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, Vec2(kOffScreen * winSize.width, toolHomePositions[kShower].y)),
        engine::CallFuncWithNode::create([this](engine::Node* node) { setSpriteTouchEnable(node); }),
        nullptr));
}

void GR_FaceCleanScene::setSpriteTouchEnable(engine::Node* node) {
    const int i = indexOfTool(node);
    if (i < 0)
        return;
    if ((i == kPimple || i == kTowel) && toolFinished[i])
        toolArray[i]->setTouchEnabled(false);
    else if (!(i == kShower && toolFinished[i]))
        toolArray[i]->setTouchEnabled(true);
}

void GR_FaceCleanScene::waterEffect() {
    // Removes an earlier spray before making a new one, so waterParticle never loses track of one
    // that is still attached.
    removeWaterParticle();
    waterParticle = engine::ParticleSystem::create(kWater);
    if (!waterParticle)
        return;
    const engine::Size& size = showerTool->getContentSize();
    // The spot is a fraction of the picture, so it follows the picture's size: at 576 by 936 it is
    // (4, 887). Drawn at -1, the water comes out from behind the shower.
    waterParticle->setPosition(Vec2(size.width * 4 / 576, size.height * 887 / 936));
    waterParticle->setVisible(true);
    showerTool->addChild(waterParticle, -1);
}

void GR_FaceCleanScene::playShowerMusic(float) {
    playEffectInto(kShowerSound, showerSoundIds, showerSoundId);
}

// Every id is kept because sounds can overlap; stopEffects needs the whole list to silence them.
// lastId holds just the newest.
void GR_FaceCleanScene::playEffectInto(const char* file, std::vector<unsigned int>& ids,
                                       unsigned int& lastId) {
    lastId = engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    ids.push_back(lastId);
}

void GR_FaceCleanScene::stopEffects(std::vector<unsigned int>& ids) {
    for (unsigned int id : ids)
        engine::AudioEngine::getInstance()->stopEffect(id);
    ids.clear();
}

void GR_FaceCleanScene::runAfterOneSecond(void (GR_FaceCleanScene::*step)(engine::Node*),
                                          engine::Node* tool) {
    // On the scene layer: it pauses under a push, and nothing stops the scene layer's actions.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this, step, tool] { (this->*step)(tool); }),
                                       nullptr));
}

void GR_FaceCleanScene::openCelebration() {
    GR_TreatmentParts::openCelebration(uiLayer, this);
}

// ---- Page one: cleanser, shower, towel, cream ---------------------------------------------

void GR_FaceCleanScene::moveXiMianNai(KVTouchableSprite* tool) {
    // Puts foam on one arrow per drag. A hit locks the tool, and the step count it raises is read
    // when the tool is back home.
    const engine::Rect rect = toolRectInFace(tool);
    for (engine::Ref* item : *hintArrows->snapshot()) {
        auto* arrow = static_cast<engine::Node*>(item);
        // The busy flag is set by the first hit, so when the tool covers two arrows the second is
        // left for another drag.
        if (toolBusy[kCleanser] || !arrow->getBoundingBox().intersectsRect(rect))
            continue;
        tool->setTouchEnabled(false);
        toolBusy[kCleanser] = true;
        ++toolStepCounts[kCleanser];
        playBoyBiYan();
        hintArrows->removeObject(arrow);
        // Worked out while the arrow still hangs on the face, as its position is read through its
        // parent; changePrompt below detaches it.
        const Vec2 spot = faceToToolLayer(positionInFace(arrow));
        const engine::Size& size = tool->getContentSize();
        // The tool stops beside the spot so that its left end lies on it. With a centred anchor
        // and a width of 200 it ends 90 to the right, and lather then centres the foam 10 right of
        // the arrow.
        tool->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.3f, spot + Vec2(0.45f * size.width, 0.1f * size.height)),
            engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }),
            nullptr));
        changePrompt(0, arrow);
    }
}

void GR_FaceCleanScene::lather(KVTouchableSprite* cleanser) {
    const engine::Size& size = cleanser->getContentSize();
    const Vec2 centre = ownPointInFace(cleanser, Vec2(0.1f * size.width, 0.5f * size.height));
    engine::RandomSource& random = engine::RandomSource::getInstance();
    const int count = random.random(30, 40);
    constexpr const char* kBubblePicture = "face_tool_xmn_2.png";
    // Checked once before the loop, so a missing picture is logged once rather than for every
    // bubble.
    if (!loadPicture(kBubblePicture))
        return;
    for (int n = 0; n < count; ++n) {
        // One sign serves both axes, so bubbles spread towards the upper right or the lower left
        // of the centre. For a bubble 50 wide and high the offset is at most 40 each way.
        const float sign = random.random(0, 2) < 1 ? -1.0f : 1.0f;
        const float r1 = random.random(0.0f, 0.8f);
        const float r2 = random.random(0.0f, 0.8f);
        const float wait = random.random(0.0f, 0.3f);
        const float scale = random.random(0.6f, 0.9f);
        GR_Element* bubble = GR_Element::spriteWithFileName(kBubblePicture);
        if (!bubble)
            return;
        const engine::Size& bubbleSize = bubble->getContentSize();
        bubble->setPosition(centre + Vec2(sign * bubbleSize.width * r1, sign * bubbleSize.height * r2));
        foamBubbles->addObject(bubble);
        faceBody->addChild(bubble, 3);
        // Bubbles start at scale 0 and grow after a wait of up to 0.3 s, so the foam appears
        // bubble by bubble and is complete after about 0.6 s.
        bubble->setScale(0);
        bubble->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                   engine::ScaleTo::create(0.3f, scale), nullptr));
    }
}

void GR_FaceCleanScene::moveSpawer(KVTouchableSprite* tool) {
    const engine::Size& size = tool->getContentSize();
    // Keeps the lower edge of the picture at least 40 below the layer's origin, so it never comes
    // into view. At height 936 with a centred anchor the limit is 468 - 40 = 428.
    const float ceiling = size.height * tool->getAnchorPoint().y - 40;
    if (tool->getPositionY() > ceiling)
        tool->setPositionY(ceiling);
    const Vec2 p = positionInFace(tool);
    // The area that washes is a small box at the upper left of the shower, not the whole picture.
    // With a size of 576 by 936 and p at (500, 300), it starts at x = 212 and y = 738 and measures
    // 100 by 94.
    const engine::Rect spray(p.x - size.width / 2, p.y - size.height / 2 + 906, 100, 94);
    if (!toolFinished[kShower]) {
        // A copy: washed bubbles leave the list during the walk.
        for (engine::Ref* item : *foamBubbles->snapshot()) {
            auto* bubble = static_cast<GR_Element*>(item);
            if (!bubble->getShow() || !bubble->getBoundingBox().intersectsRect(spray))
                continue;
            // The flag is dropped and the bubble leaves the list right away, while it still
            // shrinks on screen. That lets the finished test run directly on release.
            bubble->setShow(false);
            bubble->runAction(engine::ScaleTo::create(0.3f, 0));
            foamBubbles->removeObject(bubble);
        }
    }
    // The towel is finished only after the first shower, so this limits mask washing to the second
    // one.
    if (toolFinished[kTowel]) {
        for (engine::Ref* item : *maskPatches->snapshot()) {
            auto* patch = static_cast<GR_Element*>(item);
            if (!patch->getBoundingBox().intersectsRect(spray))
                continue;
            patch->setShow(false);
            patch->runAction(engine::FadeOut::create(0.3f));
            maskPatches->removeObject(patch);
            changePrompt(0, patch->getChildByTag(kHintChildTag));
        }
    }
}

void GR_FaceCleanScene::dropsAppears() {
    // A new set of drops gets new tags. Older drops are faded but stay children of the face, and
    // with the same tags getChildByTag could return one of them.
    dropTagBase += 10;
    const Vec2 positions[3] = {{184, 640}, {334, 486}, {166, 462}};
    for (int k = 0; k < 3; ++k) {
        const std::string picture = GR_RoadParts::pictureName("face_problem_sz_%d.png", k + 1);
        GR_Element* drop = GR_Element::spriteWithFileName(picture.c_str());
        if (!drop) {
            loadPicture(picture.c_str());
            continue;
        }
        drop->setAnchorPoint(Vec2(0, 1));
        drop->setPosition(positions[k]);
        faceBody->addChild(drop, 6, dropTagBase + k);
        waterDrops->addObject(drop);
        drop->runAction(engine::Spawn::create(engine::FadeIn::create(0.8f),
                                              engine::MoveBy::create(0.8f, Vec2(0, -3)), nullptr));
    }
}

void GR_FaceCleanScene::dropsDisAppear() {
    for (int k = 0; k < 3; ++k) {
        auto* drop = dynamic_cast<GR_Element*>(faceBody->getChildByTag(dropTagBase + k));
        if (!drop || !drop->getShow())
            continue;
        drop->setShow(false);
        drop->stopAllActions();
        drop->runAction(engine::FadeOut::create(0.3f));
    }
}

// Wipes the drops that the towel covers. The show flag makes each drop react once, though the test
// runs on every move.
void GR_FaceCleanScene::moveMaoJin(KVTouchableSprite* tool) {
    const engine::Rect rect = toolRectInFace(tool);
    for (int k = 0; k < 3; ++k) {
        auto* drop = dynamic_cast<GR_Element*>(faceBody->getChildByTag(dropTagBase + k));
        if (!drop || !drop->getShow() || !drop->getBoundingBox().intersectsRect(rect))
            continue;
        drop->setShow(false);
        // A drop touched early may still be fading in over 0.8 s. Without this stop, that fade
        // would work against the fade-out.
        drop->stopAllActions();
        drop->runAction(engine::FadeOut::create(0.1f));
        if (engine::Node* arrow = drop->getChildByTag(kHintChildTag))
            drop->removeChild(arrow);
    }
}

// Touching either hair is enough, and one rub treats both sides. The busy flag keeps further moves
// from starting a second sequence.
void GR_FaceCleanScene::moveJiaoShui(KVTouchableSprite* tool) {
    GR_Element* first = elementIn(lipHairs, 0);
    GR_Element* second = elementIn(lipHairs, 1);
    if (!first || !second || toolBusy[kCream])
        return;
    const engine::Rect rect = toolRectInFace(tool);
    if (!rect.intersectsRect(first->getBoundingBox()) && !rect.intersectsRect(second->getBoundingBox()))
        return;
    toolBusy[kCream] = true;
    tool->setTouchEnabled(false);
    const Vec2 target = ownPointInToolLayer(first, Vec2(0, first->getContentSize().height / 2));
    const engine::Size& size = tool->getContentSize();
    // One rub takes 0.8 s and is repeated twice, 1.6 s in all after the 0.3 s approach. The cream
    // blobs below wait 0.3 s and fade in over 1.6 s, so they appear in step with the rubbing.
    auto* rub = engine::Sequence::create(
        engine::MoveBy::create(0.3f, Vec2(120, 0)), engine::DelayTime::create(0.1f),
        engine::MoveBy::create(0.3f, Vec2(-120, 0)), engine::DelayTime::create(0.1f), nullptr);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, target + Vec2(0.2f * size.width, -0.45f * size.height)),
        engine::Repeat::create(rub, 2), engine::MoveTo::create(0.3f, toolHomePositions[kCream]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }), nullptr));
    for (engine::Ref* item : *creamBlobs) {
        static_cast<engine::Node*>(item)->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(1.6f), nullptr));
    }
    changePrompt(1);
}

// ---- Pages two and three: wax strip, ointment, pimple tool, brush, toner -------------------

void GR_FaceCleanScene::moveBiTie(KVTouchableSprite* tool) {
    const engine::Rect rect = toolRectInFace(tool);
    // The limit of 2 matches the two entries of kStripSpotX. A hair that was waxed has its flag
    // off and is skipped, so the second strip has to go to the other side.
    for (ssize_t j = 0; j < lipHairs->count() && j < 2; ++j) {
        GR_Element* hair = elementIn(lipHairs, j);
        if (!hair->getShow() || !hair->getBoundingBox().intersectsRect(rect) || toolBusy[kWax])
            continue;
        toolBusy[kWax] = true;
        hair->setShow(false);
        ++toolStepCounts[kWax];
        // Remembered for the steps that follow: the strip's place, the finger hint and the change
        // of hair, blob and mark are all derived from this hair's index.
        currentTarget = hair;
        tool->setTouchEnabled(false);
        const Vec2 spot = faceToToolLayer(fromTop(kStripSpotX[j], kStripSpotFromTop));
        tool->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.3f, spot), engine::DelayTime::create(0.3f),
            engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }),
            nullptr));
        if (engine::Node* arrow = hair->getChildByTag(kHintChildTag))
            hair->removeChild(arrow);
    }
}

// Swaps the dragged tool for a strip picture fixed to the face, and from then on the player works
// on the strip by rubbing. stripReady must be set before showPrompt, because that value makes it
// show the finger instead of arrows.
void GR_FaceCleanScene::layWaxStrip() {
    waxTool->setOpacity(0);
    const ssize_t j = indexIn(lipHairs, currentTarget);
    if (!waxStrip && j >= 0 && j < 2) {
        waxStrip = GR_RoadParts::addSprite(faceBody, "face_tool_qmt_1.png", 6);
        if (waxStrip)
            waxStrip->setPosition(fromTop(kStripSpotX[j], kStripSpotFromTop));
    }
    stripReady = 1;
    showPrompt(kWax);
    if (waxStrip) {
        if (engine::Sprite* shade = GR_RoadParts::addSprite(waxStrip, "face_tool_qmt_4.png", 1)) {
            shade->setTag(kPeelShadeTag);
            const engine::Size& size = waxStrip->getContentSize();
            shade->setPosition(Vec2(size.width / 2, size.height / 2));
            // The shade starts invisible, and rubStrip raises its opacity to show how far the pull
            // has come.
            shade->setOpacity(0);
        }
    }
    waxTool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, toolHomePositions[kWax]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { spriteEndTexture(node); }), nullptr));
}

// True only while a strip lies on the face and is ready to be pulled, so the touch handlers do
// nothing at other times. The point must be in face space, where the strip's bounding box is.
bool GR_FaceCleanScene::touchOnStrip(const Vec2& facePoint) const {
    return waxStrip && stripReady == 1 && waxStrip->getBoundingBox().containsPoint(facePoint);
}

void GR_FaceCleanScene::setFingerVisible(bool visible) {
    if (slotHeld(2))
        hintSlots[1]->setVisible(visible);
}

bool GR_FaceCleanScene::onTouchBegan(engine::Touch* touch) {
    if (brushTool && brushTool->getParent() && maskIcon && maskIcon->getParent()) {
        // A bounding box is in the space of the node's parent, so the touch is converted to the
        // mask icon's parent before the test.
        const Vec2 q = TQUtilities::getPointInParentNode(touch, maskIcon->getParent());
        if (maskIcon->getBoundingBox().containsPoint(q) && isLocked()) {
            GR_TreatmentParts::openToolTip(brushTool, kStageNumber, this);
            return true;
        }
    }
    // Face coordinates, like the moves and the strip's box.
    const Vec2 p = TQUtilities::getPointInParentNode(touch, faceBody);
    if (touchOnStrip(p)) {
        touchStart = p;
        setFingerVisible(false);
    }
    // Claims the touch wherever it lands, so that a finger that starts beside the strip can still
    // rub it when it moves onto it.
    return true;
}

void GR_FaceCleanScene::onTouchMoved(engine::Touch* touch) {
    const Vec2 p = TQUtilities::getPointInParentNode(touch, faceBody);
    if (!touchOnStrip(p))
        return;
    touchLast = p;
    // Any sideways distance from the starting point counts as rubbing; a purely vertical move does
    // not.
    if (std::fabs(p.x - touchStart.x) > 0)
        rubStrip();
}

void GR_FaceCleanScene::rubStrip() {
    engine::Node* shade = waxStrip->getChildByTag(kPeelShadeTag);
    if (!shade || stripPulled)
        return;
    // Each move adds 10 while the sum stays below 255. Starting from 0, 25 moves reach 250, and
    // the 26th pulls the strip off.
    if (pullAlpha < 255 && pullAlpha + 10 < 255) {
        pullAlpha += 10;
        shade->setOpacity(static_cast<uint8_t>(pullAlpha));
        return;
    }
    // Set before the pull starts, so that further moves of the same finger cannot begin it again.
    stripPulled = true;
    shade->setOpacity(255);
    afterTouchMove();
}

void GR_FaceCleanScene::onTouchEnded(engine::Touch* touch) {
    // Brings the finger hint back when the player lets go before the strip is off. Once it has
    // been pulled, waxStrip is null and this test fails.
    if (touchOnStrip(TQUtilities::getPointInParentNode(touch, faceBody)))
        setFingerVisible(true);
}

void GR_FaceCleanScene::onTouchCancelled(engine::Touch*) {}

void GR_FaceCleanScene::afterTouchMove() {
    clearSlot(2);
    if (waxStrip) {
        if (engine::Sprite* pulled = GR_RoadParts::addSprite(faceBody, "face_tool_qmt_2.png", 6)) {
            pulled->setPosition(waxStrip->getPosition());
            engine::Animation* peel = engine::Animation::create();
            peel->addSpriteFrameWithFile("face_tool_qmt_2.png");
            peel->addSpriteFrameWithFile("face_tool_qmt_3.png");
            peel->setDelayPerUnit(0.2f);
            const float toolY = waxTool ? waxTool->getPositionY() : toolHomePositions[kWax].y;
            // Two frames of 0.2 s, a pause of 0.3 s and a slide of 0.3 s, so the callback that
            // frees the wax tool comes one second after the pull.
            pulled->runAction(engine::Sequence::create(
                engine::Animate::create(peel), engine::DelayTime::create(0.3f),
                engine::MoveTo::create(0.3f, Vec2(kOffScreen * winSize.width, toolY)),
                engine::CallFuncWithNode::create(
                    [this](engine::Node* node) { afterTouchMoveCallBack(node); }),
                nullptr));
        }
        waxStrip->removeFromParentAndCleanup(true);
        waxStrip = nullptr;
    }
    // Only a lip hair has a mark, a blob and itself to change.
    const ssize_t j = indexIn(lipHairs, currentTarget);
    if (j >= 0) {
        run(elementIn(rednessMarks, j), engine::FadeIn::create(0.1f));
        run(elementIn(creamBlobs, j), engine::FadeOut::create(0.1f));
        run(elementIn(lipHairs, j), engine::FadeOut::create(0.1f));
    }
    playSurpriseAnimation();
    GR_RoadParts::playSound("ouch.mp3");
}

// After the first strip the wax tool is freed for the other side; after the second it is finished
// and the chain moves on.
void GR_FaceCleanScene::afterTouchMoveCallBack(engine::Node*) {
    if (toolStepCounts[kWax] < 2) {
        if (waxTool)
            waxTool->setTouchEnabled(true);
        stripReady = 0;
        // With stripReady at 0 this takes the arrow branch. Slot 1 still holds an arrow from the
        // first pick-up, so no second set is put on the hairs.
        showPrompt(kWax);
        toolBusy[kWax] = false;
    } else {
        toolFinished[kWax] = true;
        afterToolMoveToTarget(waxTool);
    }
    // Cleared for the next strip, which has to be rubbed from the beginning again.
    pullAlpha = 0;
    stripPulled = false;
    restartBlink();
}

// Tests the first redness mark alone; the ointment is then spread across the lip and both marks
// fade together later.
void GR_FaceCleanScene::moveYaoGao(KVTouchableSprite* tool) {
    GR_Element* mark = elementIn(rednessMarks, 0);
    if (!mark || toolBusy[kOintment] || !mark->getBoundingBox().intersectsRect(toolRectInFace(tool)))
        return;
    mark->setShow(false);
    tool->setTouchEnabled(false);
    toolBusy[kOintment] = true;
    ++toolStepCounts[kOintment];
    const engine::Size& size = tool->getContentSize();
    const Vec2 destination = ownPointInToolLayer(
        mark, Vec2(0.85f * size.width, mark->getContentSize().height / 2 - 0.22f * size.height));
    tool->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3f, destination), engine::RotateTo::create(0.3f, -60),
                              nullptr),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }), nullptr));
    changePrompt(1);
}

// The tool glides 140 to the right in 0.8 s while the bar fills in the same time, so the ointment
// seems to come from the tool. The way home starts at 1.0 s, after the glide has ended, so the two
// moves never pull against each other.
void GR_FaceCleanScene::spreadOintment() {
    showToolPicture(ointmentTool, "face_tool_yg_2.png");
    ointmentTool->runAction(engine::MoveBy::create(0.8f, Vec2(140, 0)));
    if (!ointmentBar) {
        if (engine::Sprite* bar = GR_RoadParts::createSprite("face_tool_yg_4.png")) {
            ointmentBar = engine::ProgressTimer::create(bar);
            ointmentBar->setAnchorPoint(Vec2(0, 1));
            ointmentBar->setPosition(Vec2(220, 430));
            // The fixed point is on the left edge and the change is horizontal only, so the bar
            // grows from left to right like the tool's movement.
            ointmentBar->setMidpoint(Vec2(0, 0.5f));
            ointmentBar->setBarChangeRate(Vec2(1, 0));
            ointmentBar->setPercentage(0);
            faceBody->addChild(ointmentBar, 6);
            ointmentBar->runAction(engine::ProgressFromTo::create(0.8f, 0, 100));
        }
    }
    auto* home = engine::Spawn::create(engine::RotateTo::create(0.3f, 0),
                                       engine::MoveTo::create(0.3f, toolHomePositions[kOintment]), nullptr);
    ointmentTool->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), home,
        engine::CallFuncWithNode::create([this](engine::Node* node) { spriteEndTexture(node); }),
        engine::DelayTime::create(1.0f),
        engine::CallFuncWithNode::create([this](engine::Node* node) { aftereMoveToTargetCallBack(node); }),
        nullptr));
}

void GR_FaceCleanScene::moveChuDouQi(KVTouchableSprite* tool) {
    const engine::Size& size = tool->getContentSize();
    // The pimple tool works with one point near its upper left corner, not with its whole box, so
    // the player has to aim. The offset is turned from toolLayer space into face space for the
    // test.
    const Vec2 tip = faceBody->convertToNodeSpace(
        toolLayer->convertToWorldSpace(tool->getPosition() + Vec2(-0.4f * size.width, 0.45f * size.height)));
    for (int k = 0; k < 2; ++k) {
        auto* pimple = dynamic_cast<GR_Element*>(faceBody->getChildByTag(kPimpleTag + k));
        if (!pimple || !pimple->getShow() || !pimple->getBoundingBox().containsPoint(tip))
            continue;
        changePrompt(k + 1);
        pimple->setShow(false);
        pimple->runAction(engine::FadeOut::create(0.3f));
    }
}

void GR_FaceCleanScene::afterQuDou(engine::Node* node) {
    const int k = node ? node->getTag() - kPimpleTag : -1;
    if (k < 0 || k > 1 || node->getParent() != faceBody)
        return;
    GR_Element* mark = GR_Element::spriteWithFileName("face_problem_dh.png");
    if (!mark)
        return;
    mark->setPosition(node->getPosition());
    faceBody->addChild(mark, 5, 6060 + k);
    mark->setOpacity(0);
    mark->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.2f),
        engine::CallFuncWithNode::create([this](engine::Node* done) { afterMoveToTarget(done); }), nullptr));
}

void GR_FaceCleanScene::moveShuaZi(KVTouchableSprite* tool) {
    const engine::Size& size = tool->getContentSize();
    const Vec2 tip = faceBody->convertToNodeSpace(
        toolLayer->convertToWorldSpace(tool->getPosition() + Vec2(-0.3f * size.width, -0.25f * size.height)));
    for (engine::Ref* item : *maskPatches->snapshot()) {
        auto* patch = static_cast<GR_Element*>(item);
        // Patches still have opacity 0 at this point, so the show flag, not the opacity, says
        // which are unpainted. The busy flag limits one stroke to one patch, even where patches
        // overlap.
        if (!patch->getShow() || toolBusy[kBrush] || !patch->getBoundingBox().containsPoint(tip))
            continue;
        patch->setShow(false);
        tool->setTouchEnabled(false);
        currentTarget = patch;
        ++toolStepCounts[kBrush];
        toolBusy[kBrush] = true;
        const Vec2 d = faceToToolLayer(patch->getPosition() + Vec2(0.4f * size.width, 0.75f * size.height));
        // A stroke goes 20 to the left, back and 20 to the right in 0.3 s and is done twice before
        // the patch appears.
        auto* stroke = engine::Sequence::create(engine::MoveTo::create(0.1f, Vec2(d.x - 20, d.y)),
                                                engine::MoveTo::create(0.1f, d),
                                                engine::MoveTo::create(0.1f, Vec2(d.x + 20, d.y)), nullptr);
        tool->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.3f, d), engine::DelayTime::create(0.1f),
            engine::Repeat::create(stroke, 2),
            engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }),
            nullptr));
        changePrompt(0, patch->getChildByTag(kHintChildTag));
    }
}

// currentTarget is the patch chosen by moveShuaZi. It fades in within 0.3 s while the brush waits
// 0.5 s, so the paint is visible before the brush leaves.
void GR_FaceCleanScene::paintPatch() {
    run(currentTarget, engine::FadeIn::create(0.3f));
    const Vec2 rest(toolHomePositions[kBrush].x, toolHomePositions[kBrush].y - 0.02f * winSize.height);
    brushTool->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::MoveTo::create(0.3f, rest),
        engine::CallFuncWithNode::create([this](engine::Node* node) { aftereMoveToTargetCallBack(node); }),
        nullptr));
}

void GR_FaceCleanScene::moveShuangFuShui(KVTouchableSprite* tool) {
    const Vec2 p = positionInFace(tool);
    // The face picture's own box, in the same face coordinates as p.
    const engine::Rect face(Vec2::ZERO, faceBody->getContentSize());
    // Any place on the face will do for the toner, since the script below carries it to one fixed
    // spraying spot.
    if (!face.containsPoint(p) || toolFinished[kToner])
        return;
    changePrompt(1);
    tool->setTouchEnabled(false);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, faceToToolLayer(Vec2(447, 440))),
        engine::CallFuncWithNode::create([this](engine::Node* node) { afterMoveToTarget(node); }), nullptr));
}

void GR_FaceCleanScene::startSpray() {
    xiangShuiEffect();
    const Vec2 at = tonerTool->getPosition();
    const Vec2 low(at.x, at.y - 20);
    // The lambdas make a new action for each place in the sequence, so no action object is used
    // twice in it. Four moves of 0.3 s give 1.2 s of spraying before the smile.
    auto bob = [&] { return engine::MoveTo::create(0.3f, low); };
    auto back = [&] { return engine::MoveTo::create(0.3f, at); };
    tonerTool->runAction(engine::Sequence::create(
        bob(), back(), bob(), back(), engine::CallFunc::create([this] { playSmileAnimation(); }),
        engine::MoveTo::create(0.3f, toolHomePositions[kToner]),
        engine::CallFuncWithNode::create([this](engine::Node* node) { aftereMoveToTargetCallBack(node); }),
        nullptr));
}

void GR_FaceCleanScene::xiangShuiEffect() {
    if (!tonerTool)
        return;
    sprayPicture = GR_RoadParts::addSprite(tonerTool, "face_tool_sfs_2.png", -1);
    if (sprayPicture) {
        const engine::Size& size = tonerTool->getContentSize();
        sprayPicture->setAnchorPoint(Vec2(1, 0.95f));
        // Given as fractions of the toner picture: at 109 by 256 the spray starts at (26, 240).
        sprayPicture->setPosition(Vec2(size.width * 26 / 109, size.height * 240 / 256));
        engine::Animation* spray = engine::Animation::create();
        spray->addSpriteFrameWithFile("face_tool_sfs_2.png");
        spray->addSpriteFrameWithFile("face_tool_sfs_3.png");
        spray->setDelayPerUnit(0.2f);
        sprayPicture->runAction(engine::RepeatForever::create(engine::Animate::create(spray)));
    }
    playEffectInto(kTonerSound, tonerSoundIds, tonerSoundId);
    schedule(timer_selector(GR_FaceCleanScene::scheduleXiangshuiSound), 0.5f);
}

void GR_FaceCleanScene::scheduleXiangshuiSound(float) {
    playEffectInto(kTonerSound, tonerSoundIds, tonerSoundId);
}

// Ends what xiangShuiEffect started: the sounds, the timer that adds one every half second, and an
// animation that would repeat forever.
void GR_FaceCleanScene::endSpray() {
    stopEffects(tonerSoundIds);
    unschedule(timer_selector(GR_FaceCleanScene::scheduleXiangshuiSound));
    if (sprayPicture) {
        sprayPicture->stopAllActions();
        sprayPicture->removeFromParentAndCleanup(true);
        sprayPicture = nullptr;
    }
    spriteEndTexture(tonerTool);
    toolFinished[kToner] = true;
    toolBusy[kToner] = false;
    // The second of delay leaves the smile on screen before blinking resumes and the celebration
    // opens.
    runAfterOneSecond(&GR_FaceCleanScene::afterToolMoveToTarget, tonerTool);
}

// ---- Per-tool call-backs of the scripted placements ----------------------------------------

void GR_FaceCleanScene::afterMoveToTarget(engine::Node* node) {
    // First callback of a scripted placement: the tool has arrived at its spot and now does its
    // work. The way back ends in aftereMoveToTargetCallBack for those tools that need a second
    // step.
    switch (indexOfTool(node)) {
        case kCleanser: {
            lather(cleanserTool);
            const Vec2 home = toolHomePositions[kCleanser];
            cleanserTool->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.3f), engine::MoveTo::create(0.3f, home),
                engine::CallFuncWithNode::create([this](engine::Node* n) { aftereMoveToTargetCallBack(n); }),
                nullptr));
            break;
        }
        case kCream:
            toolBusy[kCream] = false;
            restartBlink();
            spriteEndTexture(creamTool);
            toolFinished[kCream] = true;
            // trayPage is still 0 here, so this brings in the second page and enables the wax
            // tool.
            moveInTool();
            afterToolMoveToTarget(creamTool);
            for (engine::Ref* item : *lipHairs) {
                auto* hair = static_cast<GR_Element*>(item);
                if (!hair->getShow())
                    hair->setShow(true);
            }
            break;
        case kWax:
            layWaxStrip();
            break;
        case kOintment:
            spreadOintment();
            break;
        case kBrush:
            paintPatch();
            break;
        case kToner:
            startSpray();
            break;
        default:
            break;
    }
}

// Second callback: the tool has done its work and is back, so this decides between another use and
// the end of its step.
void GR_FaceCleanScene::aftereMoveToTargetCallBack(engine::Node* node) {
    switch (indexOfTool(node)) {
        case kCleanser:
            showToolPicture(cleanserTool, kRestPictures[kCleanser]);
            cleanserTool->setScale(0.8f);
            cleanserTool->setRotation(0);
            toolBusy[kCleanser] = false;
            // There are three arrows and each drag uses one, so the third return ends the cleanser
            // and starts the first shower round.
            if (toolStepCounts[kCleanser] < 3) {
                cleanserTool->setTouchEnabled(true);
            } else {
                moveInPenTou();
                afterToolMoveToTarget(cleanserTool);
            }
            break;
        case kOintment:
            playSmileAnimation();
            for (engine::Ref* item : *rednessMarks)
                static_cast<engine::Node*>(item)->runAction(engine::FadeOut::create(0.3f));
            run(ointmentBar, engine::FadeOut::create(0.3f));
            toolFinished[kOintment] = true;
            // The next tool waits a second, so that the redness and the bar can finish their 0.3 s
            // fade first.
            runAfterOneSecond(&GR_FaceCleanScene::afterToolMoveToTarget, ointmentTool);
            break;
        case kBrush:
            // The fifth patch completes the mask. trayPage must change before moveInTool, which
            // reads it, and moveInPenTou then starts the rinsing round of the shower.
            if (toolStepCounts[kBrush] == 5) {
                trayPage = 1;
                moveInTool();
                moveInPenTou();
                for (engine::Ref* item : *maskPatches) {
                    auto* patch = static_cast<GR_Element*>(item);
                    if (!patch->getShow())
                        patch->setShow(true);
                }
            } else {
                brushTool->setTouchEnabled(true);
            }
            brushTool->setScale(0.6f);
            toolBusy[kBrush] = false;
            spriteEndTexture(brushTool);
            if (engine::Node* dab = brushTool->getChildByTag(kPaintDabTag); dab && dab->getOpacity() != 0)
                dab->setOpacity(0);
            break;
        case kToner:
            endSpray();
            break;
        default:
            break;
    }
}

// ---- Hints -----------------------------------------------------------------------------------

GR_PromptSp* GR_FaceCleanScene::addArrow(engine::Node* parent, const Vec2& position, float scale, int tag) {
    GR_PromptSp* arrow = GR_PromptSp::spriteWithFileName(kArrowPicture);
    if (!arrow) {
        loadPicture(kArrowPicture);
        return nullptr;
    }
    arrow->setAnchorPoint(Vec2::ZERO);
    arrow->setPosition(position);
    arrow->setScale(scale);
    parent->addChild(arrow, kArrowZ, tag);
    arrow->promptPlayBlinkAnimation();
    return arrow;
}

// The arrow is a child of the target, so it moves and disappears with it. The two scales are
// separate so that a negative scaleX can mirror the arrow.
GR_PromptSp* GR_FaceCleanScene::addArrowAtCentre(engine::Node* target, float scaleX, float scaleY, int tag) {
    const engine::Size& size = target->getContentSize();
    GR_PromptSp* arrow = addArrow(target, Vec2(size.width / 2, size.height / 2), scaleX, tag);
    if (arrow)
        arrow->setScaleY(scaleY);
    return arrow;
}

// Points the slot at `hint`; a hint it named before stays where it is.
void GR_FaceCleanScene::holdInSlot(int slot, GR_PromptSp* hint) {
    if (!hint)
        return;
    // Retained before the old hint is released, so putting the same hint in again cannot destroy
    // it.
    hint->retain();
    if (hintSlots[slot - 1])
        hintSlots[slot - 1]->release();
    hintSlots[slot - 1] = hint;
}

// The slot's own reference keeps the hint alive while it is taken off its parent, and it is given
// back last. This also works for a hint that has already been removed from its parent.
void GR_FaceCleanScene::clearSlot(int slot) {
    GR_PromptSp*& held = hintSlots[slot - 1];
    if (!held)
        return;
    held->stopAllActions();
    held->removeFromParentAndCleanup(true);
    held->release();
    held = nullptr;
}

// A number from 1 up clears that slot. 0 clears the slot that holds the given node, or every slot
// when the node is null, which is what happens for a mask patch that carries no arrow.
void GR_FaceCleanScene::changePrompt(int which, engine::Node* node) {
    if (which >= 1 && which <= kHintSlotCount) {
        clearSlot(which);
        return;
    }
    if (which != 0)
        return;
    for (int slot = 1; slot <= kHintSlotCount; ++slot) {
        if (!node) {
            clearSlot(slot);
        } else if (hintSlots[slot - 1] == node) {
            clearSlot(slot);
            return;
        }
    }
}

void GR_FaceCleanScene::showPrompt(int index) {
    switch (index) {
        case kCleanser: {
            const Vec2 spots[3] = {{276, 608}, {196, 410}, {368, 410}};
            for (int slot = 1; slot <= 3; ++slot) {
                if (slotHeld(slot))
                    continue;
                GR_PromptSp* arrow = addArrow(faceBody, spots[slot - 1], 0.6f, -1);
                if (!arrow)
                    continue;
                hintArrows->addObject(arrow);
                holdInSlot(slot, arrow);
            }
            break;
        }
        case kTowel:
            if (slotHeld(1))
                break;
            for (engine::Ref* item : *waterDrops) {
                GR_PromptSp* arrow = addArrowAtCentre(static_cast<engine::Node*>(item), 1, 1, kHintChildTag);
                if (!arrow)
                    continue;
                hintArrows->addObject(arrow);
                // Each call replaces the one before, so the slot ends up with the last drop's
                // arrow while the others stay on their drops. moveMaoJin removes them through
                // kHintChildTag.
                holdInSlot(1, arrow);
            }
            break;
        case kCream:
            if (!slotHeld(1))
                holdInSlot(1, addArrow(faceBody, Vec2(284, 408), 0.6f, kHintChildTag));
            break;
        case kWax:
            if (stripReady == 1) {
                showWaxFinger();
                break;
            }
            if (slotHeld(1))
                break;
            for (ssize_t j = 0; j < lipHairs->count(); ++j) {
                // The first hair's arrow is mirrored by the negative scale, so the two arrows face
                // opposite ways.
                GR_PromptSp* arrow =
                    addArrowAtCentre(elementIn(lipHairs, j), j == 0 ? -0.6f : 0.6f, 0.6f, kHintChildTag);
                if (!arrow)
                    continue;
                hintArrows->addObject(arrow);
                holdInSlot(1, arrow);
            }
            break;
        case kOintment:
            if (!slotHeld(1))
                holdInSlot(1, addArrow(faceBody, Vec2(282, 410), 0.6f, -1));
            break;
        case kPimple:
            for (int k = 0; k < 2; ++k) {
                engine::Node* pimple = faceBody->getChildByTag(kPimpleTag + k);
                if (!slotHeld(k + 1) && pimple)
                    holdInSlot(k + 1, addArrowAtCentre(pimple, 0.6f, 0.6f, -1));
            }
            break;
        case kBrush:
            for (int slot = 1; slot <= 5; ++slot) {
                GR_Element* patch = elementIn(maskPatches, slot - 1);
                if (!slotHeld(slot) && patch)
                    holdInSlot(slot, addArrowAtCentre(patch, 0.7f, 0.7f, kHintChildTag));
            }
            break;
        case kToner:
            if (!slotHeld(1))
                holdInSlot(1, addArrow(faceBody, Vec2(360, 460), 0.8f, -1));
            break;
        default:
            break;
    }
}

void GR_FaceCleanScene::showWaxFinger() {
    const ssize_t j = indexIn(lipHairs, currentTarget);
    // currentTarget must be one of the two hairs; anything else gives a negative index and no
    // finger.
    if (slotHeld(2) || j < 0 || j > 1)
        return;
    GR_PromptSp* finger = GR_PromptSp::spriteWithFileName(kFingerPicture);
    if (!finger) {
        loadPicture(kFingerPicture);
        return;
    }
    // The finger runs sideways across the hair, measured in the hair's own width: at 60 wide, from
    // -30 on the first or -12 on the second hair to 46.8.
    const engine::Size& hair = currentTarget->getContentSize();
    const Vec2 from =
        ownPointInFace(currentTarget, Vec2((j == 0 ? -0.5f : -0.2f) * hair.width, 0.5f * hair.height));
    const Vec2 to = ownPointInFace(currentTarget, Vec2(0.78f * hair.width, 0.5f * hair.height));
    finger->setScale(0.7f);
    finger->setAnchorPoint(Vec2(0, 1));
    finger->setPosition(from);
    faceBody->addChild(finger, kArrowZ, kHintChildTag);
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(0.3f, to), engine::MoveTo::create(0.3f, from), nullptr)));
    holdInSlot(2, finger);
}

// ---- Expressions -----------------------------------------------------------------------------

void GR_FaceCleanScene::showExpression(const char* picture) {
    if (!faceExpression)
        return;
    // Changes the texture and leaves the rect alone, unlike showToolPicture, so the face pictures
    // need to have one common size.
    if (engine::Texture2D* texture = loadPicture(picture))
        faceExpression->setTexture(texture);
}

void GR_FaceCleanScene::runExpressionFrames(std::initializer_list<const char*> pictures, float delay) {
    if (!faceExpression)
        return;
    engine::Animation* frames = engine::Animation::create();
    for (const char* picture : pictures)
        frames->addSpriteFrameWithFile(picture);
    frames->setDelayPerUnit(delay);
    if (engine::Animate* animate = engine::Animate::create(frames))
        faceExpression->runAction(animate);
}

void GR_FaceCleanScene::startBlink() {
    blinkNowAndEvery(2);
}

void GR_FaceCleanScene::restartBlink() {
    blinkNowAndEvery(3);
}

// A pending blink timer only takes the new interval.
void GR_FaceCleanScene::blinkNowAndEvery(int fewestSeconds) {
    playZhaYanAnimation(0);
    // The interval is drawn once per call, not once per blink. One blink is five frames of 0.1 s,
    // so it has ended well before the next is due.
    schedule(timer_selector(GR_FaceCleanScene::playZhaYanAnimation),
             static_cast<float>(engine::RandomSource::getInstance().random(fewestSeconds, 5)));
}

void GR_FaceCleanScene::playZhaYanAnimation(float) {
    runExpressionFrames(
        {"face_body_1.png", "face_body_3.png", "face_body_4.png", "face_body_3.png", "face_body_1.png"},
        0.1f);
}

// The timer has to go as well, or the next blink would open the eyes. They stay shut from the
// first touch of the cleanser until the cream step calls restartBlink.
void GR_FaceCleanScene::playBoyBiYan() {
    if (faceExpression)
        faceExpression->stopAllActions();
    unschedule(timer_selector(GR_FaceCleanScene::playZhaYanAnimation));
    showExpression("face_body_4.png");
}

void GR_FaceCleanScene::playSurpriseAnimation() {
    // Running frames are stopped before the new picture is set, since they would otherwise replace
    // it with their next frame.
    if (faceExpression)
        faceExpression->stopAllActions();
    unschedule(timer_selector(GR_FaceCleanScene::playZhaYanAnimation));
    showExpression("face_body_5.png");
    runExpressionFrames({"face_body_5.png", "face_body_6.png"}, 0.3f);
}

void GR_FaceCleanScene::playSmileAnimation() {
    unschedule(timer_selector(GR_FaceCleanScene::playZhaYanAnimation));
    if (faceExpression)
        faceExpression->stopAllActions();
    showExpression("face_body_2.png");
}

// Puts back the picture with which a blink begins and ends, and stops a blink that is halfway
// through.
void GR_FaceCleanScene::playZhengYan() {
    if (faceExpression)
        faceExpression->stopAllActions();
    showExpression("face_body_1.png");
}

// ---- Locked tool, stage gate and end -------------------------------------------------------

void GR_FaceCleanScene::addLock(engine::Sprite* sprite) {
    engine::Sprite* badge = GR_RoadParts::addSprite(sprite, "unlock/gficon.png", 1);
    if (!badge)
        return;
    badge->setTag(kLockBadgeTag);
    const engine::Size& size = sprite->getContentSize();
    badge->setPosition(Vec2(0.5f * size.width, 0.45f * size.height));
    // The badge inherits the sprite's rotation and scale, so both are undone here. On a sprite
    // scaled to 0.5 the badge gets 2 and appears at its normal size.
    badge->setRotation(-sprite->getRotation());
    badge->setScale(1.0f / sprite->getScale());
}

void GR_FaceCleanScene::unlockToolSucceeded(engine::Node*) {
    if (!isLocked())
        return;
    maskIcon->removeChildByTag(kLockBadgeTag);
    // If the chain has not reached the brush yet, nothing is enabled here; setToolStatus does it
    // later, because the badge is gone by then.
    if (toolFinished[kPimple] && brushTool)
        brushTool->setTouchEnabled(true);
    if (doneButton && doneButton->isVisible())
        doneButton->setVisible(false);
}

void GR_FaceCleanScene::addMiniGameTipLayer() {
    const int customer = GameSharedService::getGameInstance()->getPeopleIndex();
    char key[32];
    // For customer 3 the key is LEVEL_1_MINI_3. The tip is shown only while this flag is unset or
    // false.
    std::snprintf(key, sizeof key, "LEVEL_%d_MINI_%d", kStageKeyLevel, customer);
    if (engine::UserDefault::getInstance()->getBoolForKey(key, false))
        return;
    UI_GoToMiniGameTipLayer* tip = UI_GoToMiniGameTipLayer::create(customer, kStageNumber);
    if (!tip)
        return;
    topLayer->addChild(tip, kTipZ);
    tip->setGoToMiniGameTipDelegate(this);
}

void GR_FaceCleanScene::unlockStageSucceeded() {
    miniGameUnlockState = kMiniGameUnlockIdle;
    const int customer = GameSharedService::getGameInstance()->getPeopleIndex();
    if (GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(customer, true, true))
        topLayer->addChild(talk, kTipZ);
}

void GR_FaceCleanScene::closeLevelTipAlert() {}

void GR_FaceCleanScene::CheerfulBalloonActionEnd() {
    // The face picture is handed to the result scene below, so it is put into its resting
    // expression first.
    playZhengYan();
    GameSharedService* shared = GameSharedService::getGameInstance();
    // The result is recorded before the next scene is built. If that scene cannot be made, the
    // record stays and this scene keeps running.
    shared->setSceneId(kStageNumber);
    shared->setIsPassLevelThird(true, shared->getPeopleIndex());
    if (engine::Scene* result = GR_DisplayScene::scene(faceBody, nullptr, nullptr))
        engine::Director::getInstance()->replaceScene(result);
}

void GR_FaceCleanScene::afterPlayVideo(engine::Ref*) {
    if (!tonerTool)
        return;
    tonerTool->removeChildByTag(kLockBadgeTag);
    if (toolFinished[kPimple])
        tonerTool->setTouchEnabled(true);
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurst)) {
        const engine::Size& size = tonerTool->getContentSize();
        burst->setPosition(Vec2(size.width / 2, size.height / 2));
        tonerTool->addChild(burst, kBurstZ);
    }
    engine::UserDefault::getInstance()->setBoolForKey("UNLOCK_FACECLEAN_MIANMO", true);
    if (doneButton && doneButton->isVisible())
        doneButton->setVisible(false);
}

void GR_FaceCleanScene::unlockFuncCallBack() {
    KMAD::showUnityAds();
}
