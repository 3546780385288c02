/*
 * Plays a leg treatment in which ten tools are used in a fixed order on one leg, from building the
 * scene to opening the result. scene() has create() build the layers, then joins them to the
 * scene. Drags enter through the sprite callbacks, which turn the tool into a step number, the
 * index shared by every per-tool table. A step's handler starts an action whose callback asks for
 * another application or readies the next tool. The wax pull and the taps on ointment and lotion
 * use the layer's own touches, gated by a phase. The lotion's end starts the celebration.
 */
#include "treatments/GR_LegScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/GameSharedService.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Color.h"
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
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVShakeAccelerateSprite.h"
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

// Z orders among the scene's children. The tools draw over the leg, the buttons over the tools,
// and the shake tip at 10 over all of these. The scene layer at 1 lies beneath them, just above
// the background.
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
// From here to the water drops the numbers order the children of legBody. A red mark at 4 lies
// over the hair patch at 3 but under the cream at 5, so it is seen as the cream thins out.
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

// A sprite's colour multiplies its picture, so this darkens a tool that is not yet in turn.
// setToolStatus puts back white when the turn comes.
const engine::Color3B kWaitingTint(50, 50, 50);
// Distance of the waiting and the used tools, in screen widths. On a screen 640 wide, pages two
// and three wait at x = 960 and a page that is done slides to x = -960.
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

// Out to the frame that playCloseEyeAnimation shows as well, and back to the first one. Five
// frames of 0.2 s take 1 s, well inside the shortest interval of 3 s, so one blink is over before
// the timer starts the next.
const char* const kBlinkFrames[] = {"face_body_1.png", "face_body_3.png", "face_body_4.png",
                                    "face_body_3.png", "face_body_1.png"};

// Hairs 1 to 5, from the top of the leg; the last two are mirrored.
const Vec2 kHairPoints[] = {{256, 464}, {177, 551}, {294, 507}, {180, 444}, {193, 613}};
// Counted from zero: 3 means the fourth and fifth entries of kHairPoints.
constexpr int kFirstMirroredHair = 3;

// The position is in legBody's own space, counted up from its lower edge, unlike the kHairPoints,
// which go through fromTop.
struct WaterDrop {
    const char* picture;
    Vec2 position;
};
const WaterDrop kWaterDrops[] = {{"leg_problem_sz_3.png", {190, 266}},
                                 {"leg_problem_sz_2.png", {170, 342}},
                                 {"leg_problem_sz_1.png", {286, 336}},
                                 {"leg_problem_sz_3.png", {294, 266}}};

// Transparent tools lie unseen over a tray icon that stands for them until they are picked up.
// Tinted tools are seen on the tray themselves, darkened until their turn.
enum class RestingLook { Transparent, Tinted };

// One tool of the tray, in step order. Its home is (homeFactor × W, homeY); the tools of pages
// 2 and 3 wait off the right edge. A tray icon, when given, goes on the tray just before it.
struct ToolSetup {
    // A pointer to the scene's member for this tool, so that addTrayTools can fill all ten members
    // from one loop.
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

// The row number is the step number. toolArray, toolHomePositions, the two texture tables and the
// handlers in didMoveSprite use the same index, so a row moved here has to move there too. The
// anchor matters beyond looks: the hit tests read the tool's position, which is its anchor point,
// so the shower works from a point near its upper left corner. With a screen 640 wide the soap's
// home is (76.8, 100).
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
    // A null `made` is passed back as it is, so callers make, add and test in one expression.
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

// The centre in the node's own space, before its scale, which is the space its children are placed
// in.
engine::Vec2 contentCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

// The node whose own space a hint's point is given in.
enum class Owner { LegBody, CreamPatch1, CreamPatch2, RedMark1, RedMark2, MaskPatch1, MaskPatch2, WaxStrip };

// Gives null for a node that is not there: a picture that did not load, or a mask patch before the
// mask has been laid on. showHintRow tests for it.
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
    // Going through world space takes in the position, scale and rotation of each node on the way,
    // so the two nodes need not share a parent. Both must hang in trees with the same origin for
    // the result to mean anything.
    return space->convertToNodeSpace(owner->convertToWorldSpace(point));
}

// How a hint moves once placed: Blink and Press use the hint's own animations, Still leaves it
// alone, and WaxPull loops it between the two points of its place.
enum class Motion { Blink, Still, Press, WaxPull };

struct HintPlace {
    Owner owner;
    Vec2 at;
    // Where a finger's press-and-drag goes.
    Vec2 to;
};

// Serves twice: as the phase of rows that hold in any phase, and as phaseOf's answer for steps
// that have none.
constexpr int kAnyPhase = -1;
const Vec2 kUnitAnchor(0, 0);
const Vec2 kTopLeftAnchor(0, 1);
constexpr float kFullSize = 1.0f;
constexpr float kSmallHint = 0.7f;

// ---- tool steps ----

// Pictures a tool wears while carried and at rest, in step order.
const char* const kDragTextureNames[GR_LegScene::kToolCount] = {
    "leg_tool_xz.png",   "leg_tool_pt_1.png",  "leg_tool_yg.png",   "leg_tool_nz_1.png",
    "leg_tool_qmj.png",  "leg_tool_qmt_1.png", "leg_tool_yg_4.png", "leg_tool_jmp_3.png",
    "leg_tool_pt_1.png", "leg_tool_rfs_2.png"};
// The same pictures as in kTools. Soap, wax strip and mask have one name in both tables, since
// they change between carried and resting by opacity. The wax strip needs its drag entry all the
// same: a tear leaves it on the last torn frame, and the next pick-up puts the whole strip back.
const char* const kRestTextureNames[GR_LegScene::kToolCount] = {
    "leg_tool_xz.png",    "leg_xzt_pt.png", "leg_xzt_mj.png",     "leg_xzt_nz.png", "leg_xzt_qmj.png",
    "leg_tool_qmt_1.png", "leg_xzt_yg.png", "leg_tool_jmp_3.png", "leg_xzt_pt.png", "leg_xzt_rfs.png"};

constexpr float kHomeFlightTime = 0.2f;
constexpr float kSnapTime = 0.3f;
constexpr float kPauseBeforeHome = 0.3f;
constexpr float kSoapAngle = -90.0f;
constexpr float kSpotAngle = -45.0f;
constexpr float kOintmentAngle = -135.0f;
constexpr float kSoapRub = 105.0f;
constexpr float kFirstSpotRub = 125.0f;
constexpr float kSecondSpotRub = 105.0f;
// Up, down twice as far, up twice as far, down: back where it started.
constexpr float kSlowRub[] = {0.25f, 0.5f, 0.5f, 0.25f};
constexpr float kQuickRub[] = {0.2f, 0.4f, 0.4f, 0.2f};
// Timed to the cream's and the mask's rub. The tool takes 0.3 s to snap, 1.2 s for the quick rub
// and 0.2 s to fly home, 1.7 s in all; the patch waits 0.5 s and fades in for 1.2 s, so it is
// fully there when afterMoveTool runs. Change these together.
constexpr float kPatchDelay = 0.5f;
constexpr float kPatchFade = 1.2f;
// 0.3 s and the 1.2 s of kPatchFade end the tip's fade with the rub, just before the mask flies
// home.
constexpr float kMaskTipDelay = 0.3f;
constexpr int kMaskPatchZ = 4;
constexpr float kFirstSpotX = 183.0f;
constexpr float kSecondSpotX = 288.0f;
constexpr float kMaskPatchY = 524.0f;
constexpr float kFirstSheenY = 513.0f;
constexpr float kSecondSheenY = 507.0f;
// The lotion snaps this far above its spot and is then pressed down by the same amount.
constexpr float kLotionLift = 35.0f;
constexpr float kLotionPressTime = 0.2f;
constexpr int kLotionBlobZ = 6;
constexpr float kLotionBlobDelay = 0.2f;
constexpr float kLotionBlobFade = 0.5f;
constexpr int kOintmentBlobZ = 1;
constexpr float kBlobFade = 0.3f;
constexpr float kSqueezeFrameTime = 0.2f;

// makeFoam adds at most two to this, so a landing makes up to 22 bubbles.
constexpr int kFewestBubbles = 20;
constexpr int kFoamZ = 5;
constexpr float kBubbleGrowth = 0.3f;
constexpr float kBubbleShrink = 0.3f;
constexpr const char* kSprayFile = "water.plist";
constexpr int kSprayZ = -1;
constexpr const char* kShowerSound = "shower.mp3";
constexpr float kShowerSoundInterval = 5.0f;
// Below and left of the shower head.
constexpr float kSprayWidth = 90.0f;
constexpr float kSprayHeight = 100.0f;
// The wiping spot in the towel's own space, used instead of the towel's position.
const Vec2 kTowelPoint(52, 250);
// The wiped area starts this far left of and below the towel's point. With the point at (200, 300)
// it covers x 145 to 255 and y 245 to 345, so it is even sideways but reaches 10 less upwards than
// downwards.
constexpr float kWipeReach = 55.0f;
constexpr float kWipeWidth = 110.0f;
constexpr float kWipeHeight = 100.0f;
constexpr float kDropFade = 0.3f;
constexpr float kFirstWashDelay = 0.2f;
constexpr float kFirstWashFade = 1.5f;
constexpr float kSecondWashDelay = 0.5f;
constexpr float kSecondWashFade = 1.2f;

constexpr const char* kTweezersTipPicture = "leg_tool_nz_2.png";
constexpr const char* kShakePicture = "leg_tool_nz_1.png";
constexpr int kTweezersTipZ = -1;
const Vec2 kHairGripPoint(11, 14);
const Vec2 kShakeAnchor(0.466667f, 0.91f);
constexpr int kShakeSpriteZ = 5;
constexpr float kPluckFrameTime = 0.3f;
constexpr float kCaptionRise = 0.8f;
constexpr float kBobQuarter = 0.25f;
constexpr float kBobHalf = 0.5f;
// Shares of the screen's width and height, used as a place in legBody's space. On a 640 by 960
// screen the hair flies to (64, -172.8), which is below the leg's lower edge.
constexpr double kHairFlightX = 0.1;
constexpr double kHairFlightY = -0.18;

constexpr const char* kGripPicture = "leg_tool_qmt_2.png";
constexpr int kGripZ = 1;
constexpr float kStickTime = 0.3f;
// Lower left corner of the area to pull at, in the strip's own space; the width and height follow.
const Vec2 kGripCorner(65, 9);
constexpr float kGripWidth = 32.0f;
constexpr float kGripHeight = 120.0f;
constexpr float kPullThreshold = 10.0f;
// Opacity gained by each move that counts as pulling. From 0, 21 such moves reach 252; the 22nd
// would give 264, so it tears the strip instead.
constexpr double kPullStep = 12.0;
constexpr float kTearFrameTime = 0.15f;
// With two spots this makes eight pulls. The eight places of the wax strip's arrow row and the
// picture numbers in changeSpotPictures rest on it.
constexpr int kPullsPerSpot = 4;

// The corners are in each red mark's own space and are carried to the leg, while the reaches are
// sizes in legBody's space.
const Vec2 kFirstMarkCorner(32, 47);
const Vec2 kSecondMarkCorner(38, 72);
const engine::Size kFirstMarkReach(30, 210);
const engine::Size kSecondMarkReach(40, 176);
constexpr int kSpreadZ = 3;
constexpr float kOintmentBlobFadeOut = 1.0f;
constexpr float kFirstLotionFadeOut = 1.0f;
constexpr float kSecondLotionFadeOut = 0.5f;
constexpr float kBlobSpread = 1.3f;
// The lotion's tap area is centred on the blob: 50 to either side and 300 up and down.
constexpr float kLotionReachWidth = 100.0f;
constexpr float kLotionReachHeight = 600.0f;

constexpr int kDropTagStep = 10;
constexpr int kSpareDropZ = 6;
const Vec2 kSpareDropPoint(194, 608);

// The action passes the node it runs on to `handler`, which is how one handler can serve several
// tools and tell them apart.
engine::CallFuncWithNode* callBack(GR_LegScene* scene, void (GR_LegScene::*handler)(engine::Node*)) {
    return engine::CallFuncWithNode::create(scene, static_cast<engine::NodeCallSelector>(handler));
}

// Onto `hint` (its place carried into the tool's parent space, plus `offset`), turning the
// shortest way to `angle`.
engine::FiniteTimeAction* snapAction(const engine::Node* tool, const GR_PromptSp* hint, float angle,
                                     const Vec2& offset = Vec2::ZERO) {
    // Worked out now and not when the action runs, so a caller may remove the hint as soon as it
    // has the action, but not before.
    const Vec2 target = ownPoint(hint->getParent(), hint->getPosition(), tool->getParent()) + offset;
    return engine::Spawn::create(engine::MoveTo::create(kSnapTime, target),
                                 engine::RotateTo::create(kSnapTime, angle));
}

// The four moves add up to nothing. With a distance of 105 the tool goes to +105, -105, +105 and
// back to 0. The moves are relative, so the rub has to follow the snap that sets its starting
// point.
engine::FiniteTimeAction* rub(float distance, const float (&durations)[4]) {
    return engine::Sequence::create(engine::MoveBy::create(durations[0], Vec2(0, distance)),
                                    engine::MoveBy::create(durations[1], Vec2(0, -2 * distance)),
                                    engine::MoveBy::create(durations[2], Vec2(0, 2 * distance)),
                                    engine::MoveBy::create(durations[3], Vec2(0, -distance)), nullptr);
}

// False for an empty array. If none of the drop pictures loads, the towel step therefore ends at
// the towel's first release.
bool anyShown(const engine::Array* elements) {
    return std::any_of(elements->begin(), elements->end(),
                       [](engine::Ref* object) { return static_cast<GR_Element*>(object)->getShow(); });
}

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
    // Must match the space in which the step's handler tests for a landing. moveTieZhi, moveYaoGao
    // and moveGanLanYou compare the hint's box with a point of toolLayer, while landOnSpot
    // compares it with a point of legBody.
    bool onToolLayer;
    float scale;
    Vec2 anchor;
    Motion motion;
    // When set, the step's count picks the place. After three wax pulls the count is 3, so the
    // arrow goes to the fourth place, (66, 95) on the first cream patch.
    bool byCount;
    bool lastPlaceBeyond;
    // A row needs at least one place, because showHintRow takes size() - 1 as the last index.
    std::vector<HintPlace> places;
};

// The table is built on the first call and then kept. There are no rows for the towel and the
// tweezers, whose arrows showPrompt sets on each drop or hair, nor for the first shower. Where two
// rows fit the same step and phase, both are shown, one in each slot. The finger rows do not test
// their slot, so the old hint must be cleared before they are shown.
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

// Gives null when the leg cannot be built, so the caller has to test the result before it changes
// scenes. The layers join the scene as siblings of the leg's own layer and not as its children, so
// that each has its own z and bodyLayer can later be handed to the result scene.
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

// Lets go of the references taken in createSubLayersAndArrays. The layers are not among them:
// scene() passes those on, or dropSubLayers has already dropped them after a failed init.
GR_LegScene::~GR_LegScene() {
    engine::releaseAndClear(foamBubbles);
    engine::releaseAndClear(promptArray);
    engine::releaseAndClear(waterDrops);
    engine::releaseAndClear(hairs);
    engine::releaseAndClear(redMarks);
    engine::releaseAndClear(creamPatches);
}

// The order matters. The layers come first because the rest is added to them, and winSize before
// anything is placed by it. The two buttons measure the ad strip, so it goes before them. The
// face, the problems and the hints hang on legBody, so addBedAndLeg goes before those. A missing
// bed or leg picture fails the whole scene; other missing pictures are left out.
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
        // After a false return scene() never reaches the layers to pass them on, so the references
        // taken for them have to be dropped here.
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
    // Filled with null up to full length, so that a step number is a valid index even for a tool
    // whose picture does not load.
    toolArray.assign(kToolCount, nullptr);
    foamBubbles = engine::retained(engine::Array::create());
    promptArray = engine::retained(engine::Array::create());
    waterDrops = engine::retained(engine::Array::create());
    hairs = engine::retained(engine::Array::create());
    redMarks = engine::retained(engine::Array::create());
    creamPatches = engine::retained(engine::Array::create());
}

void GR_LegScene::dropSubLayers() {
    for (engine::Layer** layer :
         {&bodyLayer, &uiLayer, &miniGameLayer, &toolLayer, &shakeLayer, &spareLayer1, &spareLayer2}) {
        // Their running actions hold their nodes; stop them so the layers really go.
        (*layer)->cleanup();
        engine::releaseAndClear(*layer);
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
    // Stretched sideways only. The content height stays the height on screen, which the two
    // buttons use to keep clear of the strip.
    adStrip->setScaleX(winSize.width / adStrip->getContentSize().width);
}

void GR_LegScene::addGiftButton() {
    miniGameButton = addMiniGameButton(miniGameLayer);
    if (!miniGameButton)
        return;
    const float adHeight = adStrip ? adStrip->getContentSize().height : 0.0f;
    // Moves the button's parent and not the button. With a strip 100 high on a screen 960 high,
    // the parent goes to y = 760; without a strip the height counts as 0.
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
    // Against the right edge, 20 below the ad strip. On a 640 by 960 screen with a strip 100 high,
    // a button of 80 by 60 goes to (600, 810).
    doneItem->setPosition(
        Vec2(winSize.width - 0.5f * size.width, winSize.height - adHeight - 0.5f * size.height - 20));
    doneItem->setVisible(false);
    // A child of the button, so it hides and shows with it.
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

// Both pictures are required, since the leg is placed by a point on the bed and nearly everything
// else is placed on the leg. Example: on a screen 640 wide a bed 600 wide starts at x = 20, so its
// point at 0.49 of the width (294) puts the leg at x = 314, y = 490.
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
    // The hair patches start at picture 1 of their spot. changeSpotPictures moves them on as the
    // wax is pulled and hides them at the fourth pull.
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
        // A negative x scale mirrors the picture.
        if (i >= kFirstMirroredHair)
            hair->setScale(-kMirroredHairScale, kMirroredHairScale);
        hairs->addObject(hair);
    }
    // One patch: the member to fill, its picture and place, and the array that lists its kind.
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
        // Stored even when null, so later steps can test the member and leave the patch out.
        this->*patch.field = element;
        if (!element)
            continue;
        element->setPosition(fromTop(patch.fromTop.x, patch.fromTop.y));
        // Cream and red marks are there from the start but unseen: moveJiaoShuiBang fades the
        // cream in, and the first wax pull on a spot shows its red mark. The wax strip's and the
        // ointment's hints need these nodes to point at.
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
    // The soap's tray picture stands in for the soap, which is transparent at rest. It goes in
    // before the tools so that the soap draws over it.
    soapTrayIcon = addPicture(toolLayer, kSoapTrayPicture, 0);
    if (soapTrayIcon)
        soapTrayIcon->setPosition(Vec2(widthTimes(kTools[kSoapStep].homeFactor), kTrayIconY));
    addTrayTools();
    addLock(lotionTool);
    // The icon pulses in the soap's place, since the soap itself cannot be seen yet.
    if (soapTrayIcon)
        playToolAnimation(soapTrayIcon);
    // Runs before toolStepCounts gets its size. That works because the soap's rows are not by
    // count, so showHintRow does not read the counts. A first step with a row by count would need
    // the three assign calls moved above this.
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
        // Added before the tool is tested for null, so the list stays in step with kTools when a
        // picture is missing.
        toolHomePositions.push_back(home);
        KVTouchableSprite* tool = addMade(KVTouchableSprite::create(setup.picture), toolLayer, 0);
        this->*setup.field = tool;
        toolArray[step] = tool;
        if (!tool)
            continue;
        tool->setDelegate(this);
        // Only the soap can be picked up at the start; setToolStatus opens the others one after
        // the other.
        tool->setTouchEnabled(step == kSoapStep);
        tool->setAnchorPoint(setup.anchor);
        // A waiting tool already stands at its home height, so its page slides in level.
        tool->setPosition(setup.onFirstPage ? home : Vec2(offPage, home.y));
        if (setup.look == RestingLook::Transparent)
            tool->setOpacity(0);
        else
            tool->setColor(kWaitingTint);
    }
    if (waxStripTool) {
        const engine::Size& size = waxStripTool->getContentSize();
        // Twice as wide as the strip and centred on it: for a strip 100 wide it runs from x = -50
        // to 150, which makes the narrow strip easier to catch.
        waxStripTool->setRect(engine::Rect(-0.5f * size.width, 0, 2 * size.width, size.height));
    }
    if (maskTool) {
        // A child of the mask, so it travels along. Its opacity is set separately from the mask's,
        // both at pick-up and at rest.
        maskToolTip = addPicture(maskTool, kMaskTipPicture, 0);
        if (maskToolTip) {
            maskToolTip->setRotation(kMaskTipRotation);
            maskToolTip->setPosition(kMaskTipPosition);
            maskToolTip->setOpacity(0);
        }
    }
}

// Called once, when the first shower step ends, since the drops are what that shower leaves
// behind. A drop with a missing picture is skipped. The fade-in takes at most 0.4 s and varies so
// that the drops do not appear all at once.
void GR_LegScene::initWater() {
    for (const WaterDrop& place : kWaterDrops) {
        GR_Element* drop = addElement(legBody, place.picture, kWaterDropZ);
        if (!drop)
            continue;
        drop->setAnchorPoint(Vec2(0.5f, 0.5f));
        drop->setPosition(place.position);
        drop->setOpacity(0);
        const int k = engine::RandomSource::getInstance().randomInteger() % 3;
        drop->runAction(engine::FadeIn::create(static_cast<float>(0.2 + 0.1 * k)));
        waterDrops->addObject(drop);
    }
}

// The badge is itself the lock: hasLockBadge looks for the child with this tag, and nothing else
// records the state. When the badge picture cannot be loaded, the lotion is therefore open from
// the start.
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

// Three uses of a touch, tried in turn: the locked lotion opens its tip, a touch on the grip
// starts a pull, and a tap on the leg spreads ointment or lotion. The last two need the phase to
// be 1, which is set once the tool has been put in place.
bool GR_LegScene::onTouchBegan(engine::Touch* touch) {
    if (lotionTool && lotionTool->getParent()) {
        const Vec2 point = TQUtilities::getPointInParentNode(touch, lotionTool->getParent());
        if (lotionTool->getBoundingBox().containsPoint(point) && hasLockBadge())
            unlockFuncCallBack();
    }
    if (waxPullPhase == 1 && waxStripTool) {
        const Vec2 point = TQUtilities::getPointInParentNode(touch, toolLayer);
        // The height from which pullMove measures how far the finger has gone.
        if (gripRect().containsPoint(point))
            pullStart = point;
    }
    const Vec2 onBody = TQUtilities::getPointInParentNode(touch, legBody);
    if (ointmentPhase == 1)
        tapOintment(onBody);
    else if (lotionPhase == 1)
        tapLotion(onBody);
    // Accepting the touch is what makes onTouchMoved arrive, which the wax pull needs.
    return true;
}

void GR_LegScene::onTouchMoved(engine::Touch* touch) {
    if (waxPullPhase == 1 && waxStripTool)
        pullMove(TQUtilities::getPointInParentNode(touch, toolLayer));
}

void GR_LegScene::onTouchEnded(engine::Touch*) {}

void GR_LegScene::onTouchCancelled(engine::Touch*) {}

// The end of the treatment, reached from the celebration and from the done button. The pass is
// stored before the change of scene, so it stands even if the result scene cannot be made; in that
// case this scene stays. bodyLayer goes along to show the treated leg.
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

// Removing the badge is enough while the lotion's turn has not come, because setToolStatus looks
// for the badge when it does. If the second shower is already finished, that call has passed with
// the tool kept shut, so the lotion is opened here.
void GR_LegScene::unlockToolSucceeded(engine::Node*) {
    if (!hasLockBadge())
        return;
    lotionTool->removeChildByTag(kLockBadgeTag, true);
    if (toolFinished[kSecondShowerStep]) {
        lotionTool->setTouchEnabled(true);
        lotionTool->setColor(engine::Color3B::WHITE);
        // setToolStatus has set the locked lotion pulsing already. Without this stop a second
        // endless pulse would run beside the first.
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

// Shown only while the flag for this mini game is unset. The key is made of the foot's level index
// and the customer: for customer 3 it is LEVEL_2_MINI_3.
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

// Another way to open the lotion, which also stores that it was opened. Colour and pulse are left
// alone, as setToolStatus gives them to the lotion at its turn whether it is locked or not.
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
    // The towel and the tweezers get one arrow for each target still shown, kept in promptArray.
    // The other steps take their hints from the table and keep them in prompt1 and prompt2.
    const int step = toolIndex(tool);
    if (step < 0)
        return;
    if (step == kTowelStep) {
        if (!prompt1)
            addTargetArrows(waterDrops, false, false);
        return;
    }
    if (step == kTweezersStep) {
        // Each arrow hangs on its hair, so pluck can take it off by tag. It is also marked, so
        // that changePrompt can hide it.
        addTargetArrows(hairs, true, true);
        return;
    }
    for (const HintRow& row : hintRows()) {
        if (row.step == step && (row.phase == kAnyPhase || row.phase == phaseOf(step)))
            showHintRow(row);
    }
}

void GR_LegScene::showHintRow(const HintRow& row) {
    // A reference to the member, so that the assignment below really fills prompt1 or prompt2.
    GR_PromptSp*& slot = row.secondSlot ? prompt2 : prompt1;
    if (row.slotTested && slot)
        return;
    engine::Node* parent = row.onToolLayer ? static_cast<engine::Node*>(toolLayer) : legBody;
    const int count = row.byCount ? toolStepCounts[row.step] : 0;
    const bool placed = !row.byCount || count < static_cast<int>(row.places.size()) || row.lastPlaceBeyond;
    Vec2 from;
    Vec2 to;
    if (placed) {
        // For the finger rows a count past the table stays on the last place: count 2 with two
        // places gives index 1.
        const HintPlace& place =
            row.places[std::min<std::size_t>(row.byCount ? count : 0, row.places.size() - 1)];
        engine::Node* owner = ownerNode(*this, place.owner);
        if (!owner) {
            engine::log("GR_LegScene: no hint for step %d: the node it points at is missing", row.step);
            return;
        }
        // Both points are fixed now, in the parent's space. A hint does not follow its owner, so
        // the owner has to be at rest when the hint is made.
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
            // Starts by going to `to`, because the hint was placed at `from`. Each way takes 0.3
            // s.
            hint->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveTo::create(kWaxFingerTime, to),
                                         engine::MoveTo::create(kWaxFingerTime, from), nullptr)));
            break;
    }
}

void GR_LegScene::addTargetArrows(engine::Array* targets, bool onTarget, bool marked) {
    // Arrows go only to targets still shown, so calling this again after one is dealt with leaves
    // that one out.
    for (engine::Ref* object : *targets->snapshot()) {
        auto* target = dynamic_cast<GR_Element*>(object);
        if (!target || !target->getShow())
            continue;
        // An arrow on its target sits at the target's centre in the target's own space. Otherwise
        // it becomes the target's sibling and stands at its position.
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
        // The array is how HomeChangePrompt finds these arrows again, since they have no slot of
        // their own.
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

// Phase 0 means the tool has yet to be put in place, and 1 that it waits for the finger. Ointment
// and lotion go on to 2 while the rubbed-in picture plays; no row has that phase, so no hint shows
// then.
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

// Three uses. With 0 and a hint, only the slot holding that hint is emptied. With 0 and null, all
// four slots are emptied but the arrows on drops and hairs stay. With any other value the arrows
// go as well. A hint found in no slot is left alone.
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

// Takes the slot by reference and sets it to null. The hint may die with its removal, and both
// showHintRow and the landing tests read a null slot as no hint.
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

// Walks the whole tree below `node` and hides whatever carries the mark. Marked arrows are hidden
// here and not removed, so promptArray still lists them.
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
    // Ends a blink or other action still running, so two animations do not fight over the face's
    // picture.
    customerFace->stopAllActions();
    engine::Animation* blink = engine::Animation::create();
    for (const char* frame : kBlinkFrames)
        blink->addSpriteFrameWithFile(frame);
    blink->setDelayPerUnit(kBlinkFrameTime);
    customerFace->runAction(engine::Animate::create(blink));
}

// Blinks at once and then every 3 to 5 seconds. It is also the way back from a smile, surprise or
// closed eyes: showFace stops the timer, so each step that shows such a face has to end here. The
// blink's first frame puts the usual face back.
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
    // Stopped before the null test, and before the picture is changed. Otherwise the next blink
    // would soon wipe out the expression.
    unschedule(timer_selector(GR_LegScene::playZhaYanAnimation));
    if (!customerFace)
        return;
    customerFace->stopAllActions();
    customerFace->setTexture(picture);
}

// ---- tray, lock and end ----------------------------------------------------------------------

void GR_LegScene::moveInPageTool(int page) {
    // Any page number but 2 brings in page three.
    if (page == 2)
        slidePageTwoIn();
    else
        slidePageThreeIn();
}

// Page one leaves to the left while page two comes in from the right, both in 0.3 s. Only the
// cream reports its arrival, and that call opens it and shows its hints.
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
    // The icon takes only the mask's x. It stands at height 100, while the mask, anchored near its
    // top, has its home at 220.
    if (maskTrayIcon)
        slideTo(maskTrayIcon, Vec2(home[kMaskStep].x, maskTrayIcon->getPositionY()));
    slideTo(maskTool, home[kMaskStep]);
    slideTo(creamTool, home[kCreamStep], true);
}

// Works like page two, with the second shower reporting its arrival. The lotion gets no such call:
// it is readied when the second shower's step ends.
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

// The tool is opened first and hinted after it has stopped. Nodes other than the two that lead a
// page are ignored.
void GR_LegScene::moveInPageCallBack(engine::Node* node) {
    if (!node || (node != creamTool && node != secondShowerTool))
        return;
    auto* tool = static_cast<KVTouchableSprite*>(node);
    setToolStatus(tool);
    showPrompt(tool);
}

void GR_LegScene::unlockFuncCallBack() {
    // The lotion goes along as the tip's target. The answer comes back through the delegate, in
    // unlockToolSucceeded.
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
    // toolFinished has to be set before this is called; otherwise the call does nothing. That lets
    // a step that still wants another application pass through without opening the next tool.
    const int step = toolIndex(tool);
    if (step < 0 || !toolFinished[step])
        return;
    tool->setTouchEnabled(false);
    if (step < kToolCount - 1) {
        // With ten tools, steps 0 to 8 ready the one after them and step 9, the lotion, falls
        // through to the celebration. A null entry is ignored by setToolStatus.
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
    // The lotion gets its colour and pulse while locked but cannot be dragged. Its touches then
    // reach onTouchBegan, which opens the tip.
    tool->setTouchEnabled(!(tool == lotionTool && hasLockBadge()));
    // Wax strip and mask are transparent at rest, so a pulse on them would not be seen. Their tray
    // icons pulse instead.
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

// ---- touch routing -------------------------------------------------------------------------

void GR_LegScene::didStartMovingSprite(KVTouchableSprite* tool) {
    const int step = toolIndex(tool);
    if (step < 0)
        return;
    tool->setLocalZOrder(kPickedUpZ);
    // Ends the pulse, and also a flight home still under way together with the spriteEndTexture
    // call at its end. The scale is then reset, because a pulse can stop halfway.
    tool->stopAllActions();
    tool->setScale(1.0f);
    swapTexture(tool, kDragTextureNames[step]);
    switch (step) {
        case kSoapStep:
            tool->setOpacity(255);
            if (soapTrayIcon) {
                soapTrayIcon->stopAllActions();
                swapTexture(soapTrayIcon, "leg_xzt_fz_2.png");
            }
            break;
        case kShowerStep:
        case kSecondShowerStep:
            startCarryingShower(tool);
            break;
        case kTweezersStep:
            // The tip is made once and kept until it is dropped, so picking the tweezers up again
            // does not add a second one.
            if (!tweezersTip)
                addTweezersTip(tool);
            break;
        case kWaxStripStep:
            tool->setOpacity(255);
            if (waxTrayIcon)
                waxTrayIcon->stopAllActions();
            break;
        case kMaskStep:
            tool->setOpacity(255);
            if (maskToolTip)
                maskToolTip->setOpacity(255);
            if (maskTrayIcon) {
                maskTrayIcon->stopAllActions();
                swapTexture(maskTrayIcon, "leg_xzt_jmp_2.png");
            }
            break;
        default:
            break;
    }
}

void GR_LegScene::didMoveSprite(KVTouchableSprite* tool) {
    using Handler = void (GR_LegScene::*)(KVTouchableSprite*);
    // One handler for each step, in step order.
    static const Handler handlers[kToolCount] = {&GR_LegScene::moveXiangZao,     &GR_LegScene::moveSpawer,
                                                 &GR_LegScene::moveMaoJin,       &GR_LegScene::moveNieZi,
                                                 &GR_LegScene::moveJiaoShuiBang, &GR_LegScene::moveTieZhi,
                                                 &GR_LegScene::moveYaoGao,       &GR_LegScene::moveMianMo,
                                                 &GR_LegScene::movePenTou1,      &GR_LegScene::moveGanLanYou};
    const int step = toolIndex(tool);
    if (step >= 0)
        (this->*handlers[step])(tool);
}

void GR_LegScene::didEndMovingSprite(KVTouchableSprite* tool) {
    // Shared by all tools. A released tool flies home in 0.2 s, and spriteEndTexture then gives it
    // its resting look. The first shower and the towel are judged finished right at the release;
    // the second shower is judged after the flight, in spriteEndTexture.
    const int step = toolIndex(tool);
    if (step < 0)
        return;
    if (step == kShowerStep || step == kTowelStep || step == kSecondShowerStep)
        restartBlink();
    if (step == kShowerStep) {
        stopShowerSound();
        unschedule(timer_selector(GR_LegScene::playShowerMusic));
    } else if (step == kSecondShowerStep) {
        removeSpray();
        stopShowerSound();
        unschedule(timer_selector(GR_LegScene::playShowerMusic));
    }
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(kHomeFlightTime, toolHomePositions[step]),
        engine::CallFuncWithNode::create(this, node_call_selector(GR_LegScene::spriteEndTexture)), nullptr));
    if (step == kShowerStep)
        endShowerStep();
    else if (step == kTowelStep)
        endTowelStep();
}

void GR_LegScene::endShowerStep() {
    removeSpray();
    // moveSpawer takes each washed bubble out of the array, so an empty array means the foam is
    // gone. Releasing the shower with foam left just sends it home to be used again. The flag
    // keeps the drops from being made twice.
    if (foamBubbles->count() != 0 || toolFinished[kShowerStep])
        return;
    showerTool->setTouchEnabled(false);
    toolFinished[kShowerStep] = true;
    // The drops must exist before the towel's hints are asked for, as the arrows are set on them.
    initWater();
    afterToolMoveToTarget(showerTool);
    showPrompt(towelTool);
}

void GR_LegScene::endTowelStep() {
    // Wiped drops stay in the array and are only marked as not shown, so the count would not tell;
    // the marks do.
    if (anyShown(waterDrops) || toolFinished[kTowelStep])
        return;
    towelTool->setTouchEnabled(false);
    toolFinished[kTowelStep] = true;
    afterToolMoveToTarget(towelTool);
    showPrompt(tweezersTool);
}

// ---- tool steps ----------------------------------------------------------------------------

Vec2 GR_LegScene::inBody(const engine::Node* tool) const {
    // The tool's position is its anchor point, so this gives the place on the leg that the tool's
    // anchor touches.
    return ownPoint(tool->getParent(), tool->getPosition(), legBody);
}

// The boxes and the point are both in legBody's space, so this suits only steps whose hints hang
// on the leg. Where two boxes overlap, prompt1 wins.
GR_PromptSp* GR_LegScene::shownPromptHolding(const Vec2& bodyPoint) const {
    for (GR_PromptSp* hint : {prompt1, prompt2}) {
        if (hint && hint->getShow() && hint->getBoundingBox().containsPoint(bodyPoint))
            return hint;
    }
    return nullptr;
}

// The shown spot `tool` landed on, taken: the spot no longer counts and the drag ends.
GR_PromptSp* GR_LegScene::landOnSpot(KVTouchableSprite* tool) {
    GR_PromptSp* hint = shownPromptHolding(inBody(tool));
    if (hint) {
        // Marked as taken at once, so another move during the snap cannot land on the same spot
        // again.
        hint->setShow(false);
        tool->setTouchEnabled(false);
    }
    return hint;
}

// Snap and slow rub take 0.3 + 1.5 s, then afterMoveTool makes the foam. The soap keeps no count:
// the hint is removed here, and the step ends when neither slot holds a shown one.
void GR_LegScene::moveXiangZao(KVTouchableSprite* soap) {
    GR_PromptSp* hint = landOnSpot(soap);
    if (!hint)
        return;
    playSmileAnimation();
    soap->runAction(engine::Sequence::create(snapAction(soap, hint, kSoapAngle), rub(kSoapRub, kSlowRub),
                                             callBack(this, &GR_LegScene::afterMoveTool), nullptr));
    HomeChangePrompt(0, hint);
}

void GR_LegScene::moveJiaoShuiBang(KVTouchableSprite* cream) {
    GR_PromptSp* hint = landOnSpot(cream);
    if (!hint)
        return;
    ++toolStepCounts[kCreamStep];
    // rubSpot and the next line tell the first spot from the second by comparing the hint with
    // prompt1. HomeChangePrompt empties that slot, so it has to come last.
    rubSpot(cream, hint);
    fadeInPatch(hint == prompt1 ? creamPatch1 : creamPatch2);
    HomeChangePrompt(0, hint);
}

void GR_LegScene::moveMianMo(KVTouchableSprite* mask) {
    GR_PromptSp* hint = landOnSpot(mask);
    if (!hint)
        return;
    ++toolStepCounts[kMaskStep];
    // The smile lasts until afterMoveTool restarts the blink, once the mask is home.
    playSmileAnimation();
    rubSpot(mask, hint);
    addMaskPatch(hint == prompt1);
    if (maskToolTip)
        maskToolTip->runAction(engine::Sequence::create(engine::DelayTime::create(kMaskTipDelay),
                                                        engine::FadeOut::create(kPatchFade), nullptr));
    HomeChangePrompt(0, hint);
}

// The cream stick's and the mask's rub: farther on the first spot, then home.
void GR_LegScene::rubSpot(KVTouchableSprite* tool, GR_PromptSp* hint) {
    // Here the flight home is part of the sequence but the turn back is not; afterMoveTool sets
    // the rotation to 0.
    const float distance = hint == prompt1 ? kFirstSpotRub : kSecondSpotRub;
    tool->runAction(
        engine::Sequence::create(snapAction(tool, hint, kSpotAngle), rub(distance, kQuickRub),
                                 engine::MoveTo::create(kHomeFlightTime, toolHomePositions[toolIndex(tool)]),
                                 callBack(this, &GR_LegScene::afterMoveTool), nullptr));
}

// The two mask patches are made only when the mask lands. The second shower's hints point at them,
// and its washing tests them.
void GR_LegScene::addMaskPatch(bool first) {
    GR_Element*& patch = first ? maskPatch1 : maskPatch2;
    patch = addElement(legBody, first ? "leg_tool_jm_1.png" : "leg_tool_jm_2.png", kMaskPatchZ);
    if (!patch)
        return;
    patch->setPosition(fromTop(first ? kFirstSpotX : kSecondSpotX, kMaskPatchY));
    patch->setOpacity(0);
    fadeInPatch(patch);
}

void GR_LegScene::fadeInPatch(engine::Node* patch) {
    if (patch)
        patch->runAction(engine::Sequence::create(engine::DelayTime::create(kPatchDelay),
                                                  engine::FadeIn::create(kPatchFade), nullptr));
}

void GR_LegScene::moveYaoGao(KVTouchableSprite* ointment) {
    // The ointment's hint hangs on toolLayer, as the tool does, so the tool's position can be
    // compared with it directly.
    if (!prompt1 || !prompt1->getBoundingBox().containsPoint(ointment->getPosition()))
        return;
    ointment->setTouchEnabled(false);
    // Must come before HomeChangePrompt, since the target is read from prompt1, which that call
    // removes.
    snapOntoFirstPrompt(ointment, kOintmentAngle, Vec2::ZERO);
    HomeChangePrompt(1, nullptr);
    playSmileAnimation();
}

void GR_LegScene::moveGanLanYou(KVTouchableSprite* lotion) {
    if (!prompt1 || !prompt1->getBoundingBox().containsPoint(lotion->getPosition()))
        return;
    lotion->setTouchEnabled(false);
    // Stops 35 above the spot; afterMoveTool then presses the bottle down onto it.
    snapOntoFirstPrompt(lotion, kOintmentAngle, Vec2(0, kLotionLift));
    HomeChangePrompt(1, nullptr);
    playSmileAnimation();
}

void GR_LegScene::snapOntoFirstPrompt(KVTouchableSprite* tool, float angle, const Vec2& offset) {
    tool->runAction(engine::Sequence::create(snapAction(tool, prompt1, angle, offset),
                                             callBack(this, &GR_LegScene::afterMoveTool), nullptr));
}

// Runs when a tool's work on a spot is over and goes by which tool it is. Bubbles and water drops
// end their actions here too, but they match no tool and nothing follows for them.
void GR_LegScene::afterMoveTool(engine::Node* node) {
    if (!node)
        return;
    if (node == soapTool) {
        makeFoam();
        flyHomeAndReport(soapTool, nullptr);
    } else if (node == creamTool) {
        restartBlink();
        creamTool->setRotation(0);
        spriteEndTexture(creamTool);
        // The count went up at the landing, so 1 means the second spot is still open and 2 that
        // both are done. The mask below works the same way.
        if (toolStepCounts[kCreamStep] <= 1) {
            creamTool->setTouchEnabled(true);
            return;
        }
        toolFinished[kCreamStep] = true;
        afterToolMoveToTarget(creamTool);
        showPrompt(waxStripTool);
    } else if (node == waxStripTool) {
        armGrip();
    } else if (node == ointmentTool) {
        engine::Animation* squeeze = engine::Animation::create();
        squeeze->addSpriteFrameWithFile("leg_tool_yg_4.png");
        squeeze->addSpriteFrameWithFile("leg_tool_yg_6.png");
        squeeze->setDelayPerUnit(kSqueezeFrameTime);
        ointmentTool->runAction(engine::Animate::create(squeeze));
        if (engine::Sprite* blob = addPicture(legBody, "leg_tool_yg_3.png", kOintmentBlobZ)) {
            blob->setTag(kOintmentBlobTag);
            // Read while the ointment is still on the spot; the flight home starts below. The tag
            // lets the tap and finishOrReapply find the blob again.
            blob->setPosition(inBody(ointmentTool));
            blob->setOpacity(0);
            blob->runAction(engine::FadeIn::create(kBlobFade));
        }
        flyHomeAndReport(ointmentTool, nullptr);
    } else if (node == maskTool) {
        maskTool->setRotation(0);
        spriteEndTexture(maskTool);
        restartBlink();
        if (toolStepCounts[kMaskStep] <= 1) {
            maskTool->setTouchEnabled(true);
            return;
        }
        toolFinished[kMaskStep] = true;
        afterToolMoveToTarget(maskTool);
        // Page three is brought in instead of showing a hint here. The second shower's hints
        // appear when it arrives.
        moveInPageTool(3);
    } else if (node == lotionTool) {
        if (engine::Sprite* blob = addPicture(legBody, "leg_tool_rfs_1.png", kLotionBlobZ)) {
            blob->setTag(kLotionBlobTag);
            // The bottle is still 35 too high, as the press starts only below. Taking the lift off
            // gives the spot it will touch. The blob waits 0.2 s, just as long as the press takes.
            blob->setPosition(inBody(lotionTool) - Vec2(0, kLotionLift));
            blob->setOpacity(0);
            blob->runAction(engine::Sequence::create(engine::DelayTime::create(kLotionBlobDelay),
                                                     engine::FadeIn::create(kLotionBlobFade), nullptr));
        }
        flyHomeAndReport(lotionTool, engine::MoveBy::create(kLotionPressTime, Vec2(0, -kLotionLift)));
    }
}

// Optionally `before`, then a pause, then home upright, then afterMoveToolCallBack.
void GR_LegScene::flyHomeAndReport(KVTouchableSprite* tool, engine::FiniteTimeAction* before) {
    // Pause and flight take 0.6 s, or 0.8 s with the lotion's press in front. The report comes
    // last because it may open the tool again, which has to wait until it is home.
    engine::FiniteTimeAction* pause = engine::DelayTime::create(kPauseBeforeHome);
    engine::FiniteTimeAction* home =
        engine::Spawn::create(engine::MoveTo::create(kSnapTime, toolHomePositions[toolIndex(tool)]),
                              engine::RotateTo::create(kSnapTime, 0));
    engine::FiniteTimeAction* report = callBack(this, &GR_LegScene::afterMoveToolCallBack);
    tool->runAction(before ? engine::Sequence::create(before, pause, home, report, nullptr)
                           : engine::Sequence::create(pause, home, report, nullptr));
}

void GR_LegScene::makeFoam() {
    engine::RandomSource& random = engine::RandomSource::getInstance();
    const Vec2 landing = inBody(soapTool);
    const int bubbles = random.randomInteger() % 3 + kFewestBubbles;
    for (int i = 0; i < bubbles; ++i) {
        const int kind = random.random(1, 3);
        const std::string picture = GR_RoadParts::pictureName("spa_tool_pp_%d.png", kind);
        GR_Element* bubble = GR_Element::spriteWithFileName(picture.c_str());
        if (!bubble)
            continue;
        const engine::Size& size = bubble->getContentSize();
        // One sign serves both directions, so the bubbles spread along a slanting band, up and to
        // the right or down and to the left. For a landing at (200, 300), a bubble of 50 by 50, a
        // negative sign and draws of 2 and 8, the place is (190, 260).
        const double sign = random.randomInteger() % 2 == 1 ? 1.0 : -1.0;
        const double x = landing.x + size.width * sign * (random.randomInteger() % 3) * 0.1;
        const double y = landing.y + size.height * sign * (random.randomInteger() % 9) * 0.1;
        bubble->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
        foamBubbles->addObject(bubble);
        legBody->addChild(bubble, kFoamZ);
        // Starts at nothing and grows to between 0.8 and 1.09 of full size. Delay and growth take
        // at most 0.5 s, so the foam is complete before the soap is home after 0.6 s.
        bubble->setScale(0);
        const double delay = (random.randomInteger() % 3) * 0.1;
        const double scale = (random.randomInteger() % 30) * 0.01 + 0.8;
        bubble->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(delay)),
            engine::ScaleTo::create(kBubbleGrowth, static_cast<float>(scale)), nullptr));
    }
}

void GR_LegScene::afterMoveToolCallBack(engine::Node* node) {
    if (!node)
        return;
    if (node == soapTool) {
        restartBlink();
        spriteEndTexture(soapTool);
        // landOnSpot marks a used spot and its hint is then removed, so a shown hint in either
        // slot means a spot still without foam.
        const bool spotLeft = (prompt1 && prompt1->getShow()) || (prompt2 && prompt2->getShow());
        if (spotLeft) {
            soapTool->setTouchEnabled(true);
            return;
        }
        toolFinished[kSoapStep] = true;
        afterToolMoveToTarget(soapTool);
        HomeChangePrompt(1, nullptr);
    } else if (node == ointmentTool) {
        spriteEndTexture(ointmentTool);
        // Set before showPrompt, because the phase chooses between the arrow and the finger row.
        // It also makes onTouchBegan take taps on the leg. The old hints are cleared first, since
        // the finger row does not test its slot.
        ointmentPhase = 1;
        HomeChangePrompt(1, nullptr);
        showPrompt(ointmentTool);
    } else if (node == lotionTool) {
        spriteEndTexture(lotionTool);
        // moveGanLanYou has already cleared the hints, so the finger finds its slot empty.
        lotionPhase = 1;
        showPrompt(lotionTool);
        restartBlink();
    }
}

// ---- showers and towel ---------------------------------------------------------------------

void GR_LegScene::startCarryingShower(KVTouchableSprite* shower) {
    playCloseEyeAnimation();
    waterEffect(shower);
    // The first play starts now; the timer's first call comes only after 5 s.
    playShowerMusic(0);
    schedule(timer_selector(GR_LegScene::playShowerMusic), kShowerSoundInterval);
}

void GR_LegScene::waterEffect(KVTouchableSprite* shower) {
    // A pick-up whose drag ended unreported (the scene was covered) left its spray behind.
    removeSpray();
    engine::ParticleSystem* spray = engine::ParticleSystem::create(kSprayFile);
    if (!spray)
        return;
    // The anchor point in the shower's own space, the same point inBody carries to the leg for the
    // washing. As a child with z -1 the spray moves with the shower and draws behind it.
    spray->setPosition(shower->getAnchorPointInPoints());
    shower->addChild(spray, kSprayZ);
    spray->setVisible(true);
    waterParticle.reset(spray);
}

// May be called with no spray present, and is called more than once around a release. The handle
// is cleared as well as the node, so a later pick-up starts afresh.
void GR_LegScene::removeSpray() {
    if (waterParticle && waterParticle->getParent())
        waterParticle->removeFromParentAndCleanup(true);
    waterParticle.reset();
}

void GR_LegScene::playShowerMusic(float) {
    showerSoundId = static_cast<int>(engine::AudioEngine::getInstance()->playEffect(kShowerSound));
}

void GR_LegScene::stopShowerSound() {
    engine::AudioEngine::getInstance()->stopEffect(static_cast<unsigned int>(showerSoundId));
}

void GR_LegScene::clampHose(KVTouchableSprite* shower) {
    // At this height the lower edge of the picture meets the bottom of the layer; any higher and
    // the cut end of the hose would show. A picture 900 high with its anchor at 0.9622 may go up
    // to y = 866. This counts on scale 1, which the pick-up sets.
    const float highest = shower->getContentSize().height * shower->getAnchorPoint().y;
    if (shower->getPositionY() > highest)
        shower->setPositionY(highest);
}

void GR_LegScene::moveSpawer(KVTouchableSprite* shower) {
    // Limited first, because the washing is tested at the place where the shower ends up.
    clampHose(shower);
    const Vec2 head = inBody(shower);
    // For a head at (300, 500) the area runs from (210, 400) to (300, 500).
    const engine::Rect spray(head.x - kSprayWidth, head.y - kSprayHeight, kSprayWidth, kSprayHeight);
    for (engine::Ref* object : *foamBubbles->snapshot()) {
        auto* bubble = static_cast<GR_Element*>(object);
        if (!bubble->getShow() || !bubble->getBoundingBox().intersectsRect(spray))
            continue;
        bubble->setShow(false);
        bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(kBubbleShrink, 0),
                                                   callBack(this, &GR_LegScene::afterMoveTool), nullptr));
        // Leaves the array now, while the leg keeps the bubble to play its shrinking. One bubble
        // goes for each move, so the foam wears off bit by bit. The loop runs over a snapshot
        // because the array changes here.
        foamBubbles->removeObject(bubble);
        return;
    }
}

void GR_LegScene::moveMaoJin(KVTouchableSprite* towel) {
    const Vec2 cloth = ownPoint(towel, kTowelPoint, legBody);
    const engine::Rect wipe(cloth.x - kWipeReach, cloth.y - kWipeReach, kWipeWidth, kWipeHeight);
    for (engine::Ref* object : *waterDrops) {
        auto* drop = static_cast<GR_Element*>(object);
        if (!drop->getShow() || !drop->getBoundingBox().intersectsRect(wipe))
            continue;
        // All arrows go and are set anew below. The drop is marked as wiped in between, so it is
        // the one that gets no new arrow. One drop is wiped for each move.
        HomeChangePrompt(1, nullptr);
        drop->setShow(false);
        drop->runAction(engine::Sequence::create(engine::FadeOut::create(kDropFade),
                                                 callBack(this, &GR_LegScene::afterMoveTool), nullptr));
        showPrompt(towelTool);
        return;
    }
}

void GR_LegScene::movePenTou1(KVTouchableSprite* shower) {
    clampHose(shower);
    const Vec2 head = inBody(shower);
    // The hint is held by reference so that the slot itself can be tested and emptied. Both washes
    // take 1.7 s: 0.2 + 1.5 for the first patch and 0.5 + 1.2 for the second.
    struct Wash {
        GR_PromptSp*& hint;
        GR_Element* patch;
        float delay;
        float fade;
    };
    const Wash washes[] = {{prompt1, maskPatch1, kFirstWashDelay, kFirstWashFade},
                           {prompt2, maskPatch2, kSecondWashDelay, kSecondWashFade}};
    for (const Wash& wash : washes) {
        // Unlike in the other steps, the shower's head has to be inside the patch and not inside
        // the hint's box. A spot counts only while its hint is still shown.
        if (!wash.hint || !wash.patch || !wash.hint->getShow() ||
            !wash.patch->getBoundingBox().containsPoint(head))
            continue;
        wash.hint->setShow(false);
        // This mark is what spriteEndTexture reads to decide whether the step is over; it does not
        // wait for the fade.
        wash.patch->setShow(false);
        wash.patch->runAction(engine::Sequence::create(engine::DelayTime::create(wash.delay),
                                                       engine::FadeOut::create(wash.fade), nullptr));
        HomeChangePrompt(0, wash.hint);
        return;
    }
}

// ---- rest ----------------------------------------------------------------------------------

void GR_LegScene::spriteEndTexture(engine::Node* node) {
    // Puts a tool in its resting look, after a flight home or straight from a step's callback. For
    // the tweezers it removes the tip, and for the second shower it also decides whether the step
    // is finished.
    const int step = toolIndex(node);
    if (step < 0)
        return;
    KVTouchableSprite* tool = toolArray[step];
    swapTexture(tool, kRestTextureNames[step]);
    switch (step) {
        case kSoapStep:
            tool->setOpacity(0);
            if (soapTrayIcon)
                swapTexture(soapTrayIcon, kSoapTrayPicture);
            break;
        case kShowerStep:
            tool->setPosition(toolHomePositions[step]);
            removeSpray();
            stopShowerSound();
            unschedule(timer_selector(GR_LegScene::playShowerMusic));
            break;
        case kTweezersStep:
            dropTweezersTip();
            break;
        case kWaxStripStep:
            tool->setOpacity(0);
            break;
        case kMaskStep:
            tool->setOpacity(0);
            if (maskToolTip)
                maskToolTip->setOpacity(0);
            if (maskTrayIcon)
                swapTexture(maskTrayIcon, "leg_xzt_jmp_1.png");
            break;
        case kSecondShowerStep:
            tool->setPosition(toolHomePositions[step]);
            // A patch that was never made is not shown.
            if ((maskPatch1 && maskPatch1->getShow()) || (maskPatch2 && maskPatch2->getShow()))
                break;
            tool->setTouchEnabled(false);
            toolFinished[kSecondShowerStep] = true;
            // Opens the lotion, or leaves it shut while it wears its badge, and then hints at the
            // leg.
            afterToolMoveToTarget(tool);
            showPrompt(lotionTool);
            break;
        default:
            break;
    }
}

// ---- tweezers and shake --------------------------------------------------------------------

void GR_LegScene::addTweezersTip(engine::Node* holder) {
    engine::Sprite* tip = addPicture(holder, kTweezersTipPicture, kTweezersTipZ);
    if (tip)
        tip->setPosition(contentCentre(holder));
    // Holds the tip whichever node carries it, first the tweezers and then the shake sprite, so
    // that dropTweezersTip works for both.
    tweezersTip.reset(tip);
}

void GR_LegScene::dropTweezersTip() {
    // The shake sprite that carried it may be gone already, with the tip out of its tree.
    if (tweezersTip && tweezersTip->getParent())
        tweezersTip->removeFromParentAndCleanup(true);
    tweezersTip.reset();
}

void GR_LegScene::moveNieZi(KVTouchableSprite* tweezers) {
    // Set while a hair is being pulled out, so that one cannot be caught on top of another.
    if (toolBusy[kTweezersStep])
        return;
    const Vec2 tip = inBody(tweezers);
    const engine::Size& size = tweezers->getContentSize();
    // The whole size of the tweezers, centred on their position, which is right because their
    // anchor is the middle. Of several hairs touched, the first in the array is taken.
    const engine::Rect reach(tip.x - size.width / 2, tip.y - size.height / 2, size.width, size.height);
    for (engine::Ref* object : *hairs) {
        auto* hair = static_cast<GR_Element*>(object);
        if (hair->getShow() && hair->getBoundingBox().intersectsRect(reach)) {
            pluck(tweezers, hair);
            return;
        }
    }
}

// Swaps the tweezers for a sprite that reacts to shaking the device. The tweezers are put at the
// hair and hidden, and the shake sprite fades in on the hair as its child, so it later flies off
// together with the hair. The tweezers come back in afterNieZiMoveToCallBack.
void GR_LegScene::pluck(KVTouchableSprite* tweezers, GR_Element* hair) {
    toolBusy[kTweezersStep] = true;
    ++toolStepCounts[kTweezersStep];
    hair->removeChildByTag(kFirstHintTag, true);
    tweezers->setPosition(ownPoint(hair, kHairGripPoint, tweezers->getParent()));
    tweezers->setTouchEnabled(false);
    tweezers->setVisible(false);
    shakeSprite = KVShakeAccelerateSprite::spriteWithFileName(kShakePicture);
    if (!shakeSprite)
        return;
    shakeSprite->setDelegate(this);
    shakeSprite->setTouchEnabled(false);
    // Shaking counts only once the tip is on screen; beginShakeAction turns it on.
    shakeSprite->setAccelerometerEnabled(false);
    shakeSprite->setAnchorPoint(kShakeAnchor);
    // The tweezers' place is read as a point of toolLayer.
    shakeSprite->setPosition(ownPoint(toolLayer, tweezers->getPosition(), hair));
    hair->addChild(shakeSprite, kShakeSpriteZ);
    hair->setShow(false);
    // The old tip has to leave the tweezers first. addTweezersTip replaces the handle, and a tip
    // still hanging there could no longer be found.
    dropTweezersTip();
    addTweezersTip(shakeSprite);
    shakeSprite->setOpacity(0);
    shakeSprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateTo::create(kSnapTime, hair->getRotation()),
                              engine::FadeIn::create(kSnapTime)),
        engine::CallFunc::create(this, call_selector(GR_LegScene::leghairAnimation)),
        engine::CallFunc::create(this, call_selector(GR_LegScene::beginShakeAction)), nullptr));
}

void GR_LegScene::leghairAnimation() {
    if (!shakeSprite || !shakeSprite->getParent())
        return;
    engine::Animation* plucked = engine::Animation::create();
    plucked->addSpriteFrameWithFile(kHairPicture);
    plucked->addSpriteFrameWithFile("leg_problem_ctm_1.png");
    plucked->setDelayPerUnit(kPluckFrameTime);
    // Runs on the hair, which is the shake sprite's parent. The second picture stays after the 0.6
    // s.
    shakeSprite->getParent()->runAction(engine::Animate::create(plucked));
    playSurpriseAnimation();
}

void GR_LegScene::beginShakeAction() {
    TQUI::TQPopLayer* modal = TQUI::TQPopLayer::create();
    shakeLayer->addChild(modal);
    // The tip must not close at a touch: startOrResumeShakeOutFlour takes it away once the device
    // has been shaken.
    modal->setIsSelfDismiss(false);
    Vec2 tipAt(winSize.width / 2, winSize.height / 2);
    float tipHeight = 0;
    if (engine::Sprite* shake = addPicture(modal, "common/tip1.png", 0)) {
        shake->setPosition(tipAt);
        tipHeight = shake->getContentSize().height;
        beginShakeCallBack(shake);
    }
    // Above the tip by 0.8 of its height. Without the tip's picture the height is 0 and the
    // caption goes to the middle.
    if (engine::Sprite* caption = addPicture(modal, "common/tip2.png", 0))
        caption->setPosition(Vec2(tipAt.x, tipAt.y + tipHeight * kCaptionRise));
    if (shakeSprite)
        shakeSprite->setAccelerometerEnabled(true);
}

// Up a quarter, down a half and up a quarter of the height ends where it began: for 200 that is
// +50, -50 and 0, in 1 s. The last action calls this method again, which keeps the bob going until
// the node is removed with cleanup.
void GR_LegScene::beginShakeCallBack(engine::Node* node) {
    if (!node)
        return;
    const float height = node->getContentSize().height;
    node->runAction(engine::Sequence::create(engine::MoveBy::create(kBobQuarter, Vec2(0, height / 4)),
                                             engine::MoveBy::create(kBobHalf, Vec2(0, -height / 2)),
                                             engine::MoveBy::create(kBobQuarter, Vec2(0, height / 4)),
                                             callBack(this, &GR_LegScene::beginShakeCallBack), nullptr));
}

// Called by the shake sprite when the device is shaken. Clearing shakeLayer removes the tip and
// ends its bob, and the accelerometer goes off so that further shaking does not start the flight
// again. The hair then leaves with the shake sprite on it.
void GR_LegScene::startOrResumeShakeOutFlour(KVShakeAccelerateSprite* sprite) {
    shakeLayer->removeAllChildrenWithCleanup(true);
    if (shakeSprite)
        shakeSprite->setAccelerometerEnabled(false);
    engine::Node* hair = sprite ? sprite->getParent() : nullptr;
    if (!hair)
        return;
    const Vec2 away(widthTimes(kHairFlightX), static_cast<float>(kHairFlightY * winSize.height));
    hair->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapTime, away),
                                             callBack(this, &GR_LegScene::afterNieZiMoveToCallBack),
                                             nullptr));
}

void GR_LegScene::afterNieZiMoveToCallBack(engine::Node*) {
    if (shakeSprite)
        shakeSprite->setVisible(false);
    if (tweezersTool) {
        tweezersTool->setVisible(true);
        if (shakeSprite)
            tweezersTool->setPosition(shakeSprite->getPosition());
        tweezersTool->runAction(engine::MoveTo::create(kSnapTime, toolHomePositions[kTweezersStep]));
    }
    if (shakeSprite) {
        shakeSprite->removeFromParentAndCleanup(true);
        // Set to null because the removal may have been what kept the sprite alive; other methods
        // test this pointer.
        shakeSprite = nullptr;
    }
    toolBusy[kTweezersStep] = false;
    spriteEndTexture(tweezersTool);
    // pluck has counted this hair already, so 5 ends the step. That is the number of places in
    // kHairPoints; change the two together. Page two then opens the cream on arrival, so
    // afterToolMoveToTarget is not called here.
    if (toolStepCounts[kTweezersStep] > 4) {
        toolFinished[kTweezersStep] = true;
        moveInPageTool(2);
    } else if (tweezersTool) {
        tweezersTool->setTouchEnabled(true);
    }
    restartBlink();
}

// ---- wax strip -----------------------------------------------------------------------------

void GR_LegScene::moveTieZhi(KVTouchableSprite* waxStrip) {
    const Vec2 point = ownPoint(waxStrip->getParent(), waxStrip->getPosition(), toolLayer);
    // The busy flag stays set from the landing to the end of the tear, so the strip cannot be laid
    // on twice. The target below is read before the hint is removed.
    if (!prompt1 || toolBusy[kWaxStripStep] || !prompt1->getBoundingBox().containsPoint(point))
        return;
    toolBusy[kWaxStripStep] = true;
    waxStrip->setTouchEnabled(false);
    const Vec2 spot = ownPoint(prompt1->getParent(), prompt1->getPosition(), waxStrip->getParent());
    waxStrip->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapTime, spot),
                                                 engine::DelayTime::create(kStickTime),
                                                 callBack(this, &GR_LegScene::afterMoveTool), nullptr));
    removeHint(prompt1);
}

// The strip now lies on the leg. The grip is its child and starts unseen; pullMove makes it show
// more with every move. The phase is set before showPrompt so that the finger and not the arrow is
// chosen.
void GR_LegScene::armGrip() {
    if (engine::Sprite* grip = addPicture(waxStripTool, kGripPicture, kGripZ)) {
        grip->setTag(kGripTag);
        grip->setPosition(contentCentre(waxStripTool));
        grip->setOpacity(0);
    }
    waxPullPhase = 1;
    HomeChangePrompt(1, nullptr);
    showPrompt(waxStripTool);
}

engine::Rect GR_LegScene::gripRect() const {
    // Worked out in the space of the strip's parent, which is toolLayer, where the touches for the
    // pull are measured too.
    const Vec2 corner = ownPoint(waxStripTool, kGripCorner, waxStripTool->getParent());
    return engine::Rect(corner.x, corner.y, kGripWidth, kGripHeight);
}

void GR_LegScene::pullMove(const Vec2& point) {
    // The finger has to stay on the grip and be more than 10 above or below where it started. A
    // start at y = 200 counts from beyond 210 or 190.
    if (!gripRect().containsPoint(point) || std::fabs(point.y - pullStart.y) <= kPullThreshold)
        return;
    engine::Node* grip = waxStripTool->getChildByTag(kGripTag);
    if (!grip || stripPulled)
        return;
    const double drawn = static_cast<double>(gripOpacity) + kPullStep;
    if (gripOpacity < 255 && drawn < 255) {
        gripOpacity = static_cast<float>(drawn);
        grip->setOpacity(static_cast<uint8_t>(gripOpacity));
        return;
    }
    // Keeps further moves of the same drag from tearing the strip a second time.
    stripPulled = true;
    grip->setOpacity(255);
    afterTouchMove();
}

void GR_LegScene::afterTouchMove() {
    removeHint(prompt1);
    waxStripTool->removeChildByTag(kGripTag, true);
    swapTexture(waxStripTool, kGripPicture);
    engine::Animation* tear = engine::Animation::create();
    for (const char* frame : {kGripPicture, "leg_tool_qmt_3.png", "leg_tool_qmt_4.png"})
        tear->addSpriteFrameWithFile(frame);
    tear->setDelayPerUnit(kTearFrameTime);
    // Three frames of 0.15 s and a rest of 0.3 s, so the strip is put away after 0.75 s.
    waxStripTool->runAction(
        engine::Sequence::create(engine::Animate::create(tear), engine::DelayTime::create(kStickTime),
                                 callBack(this, &GR_LegScene::afterTouchMoveCallBack), nullptr));
    // Uses the count before it goes up, so the pulls are numbered 0 to 7. The raised count then
    // chooses the place of the next arrow.
    changeSpotPictures(toolStepCounts[kWaxStripStep]);
    ++toolStepCounts[kWaxStripStep];
    playSurpriseAnimation();
    GR_RoadParts::playSound("ouch.mp3");
}

// Four pulls a spot: the red mark shows at the first and deepens, the hair and the cream thin
// out and go at the fourth.
void GR_LegScene::changeSpotPictures(int pull) {
    if (pull < 0 || pull >= 2 * kPullsPerSpot)
        return;
    // Pull 5 gives spot 2 and stage 1: the red mark changes to leg_problem_hz_2_2.png, and hair
    // and cream to the pictures numbered 2_3. Pull 7 is stage 3, where the mark gets 2_4 and the
    // other two are hidden.
    const int spot = pull / kPullsPerSpot + 1;
    const int stage = pull % kPullsPerSpot;
    GR_Element* redMark = spot == 1 ? redMark1 : redMark2;
    engine::Sprite* hairPatch = spot == 1 ? hairPatch1 : hairPatch2;
    GR_Element* creamPatch = spot == 1 ? creamPatch1 : creamPatch2;
    if (redMark) {
        // The mark already has picture 1 of its spot, so the first pull only has to make it
        // visible.
        if (stage == 0)
            redMark->setOpacity(255);
        else
            swapTexture(redMark,
                        GR_RoadParts::pictureName("leg_problem_hz_%d_%d.png", spot, stage + 1).c_str());
    }
    for (engine::Sprite* patch : {hairPatch, static_cast<engine::Sprite*>(creamPatch)}) {
        if (!patch)
            continue;
        if (stage == kPullsPerSpot - 1) {
            patch->setVisible(false);
            continue;
        }
        const char* format = patch == hairPatch ? "leg_problem_dm_%d_%d.png" : "leg_problem_jd_%d_%d.png";
        swapTexture(patch, GR_RoadParts::pictureName(format, spot, stage + 2).c_str());
    }
}

void GR_LegScene::afterTouchMoveCallBack(engine::Node* node) {
    if (!node || node != waxStripTool)
        return;
    waxStripTool->setOpacity(0);
    // Goes home without a flight, since it cannot be seen.
    waxStripTool->setPosition(toolHomePositions[kWaxStripStep]);
    // More than 7 means all eight pulls are done and the ointment is next. Otherwise the strip is
    // opened again with phase 0, which makes showPrompt set the arrow on the next place.
    if (toolStepCounts[kWaxStripStep] > 2 * kPullsPerSpot - 1) {
        toolFinished[kWaxStripStep] = true;
        afterToolMoveToTarget(waxStripTool);
        showPrompt(ointmentTool);
    } else {
        waxStripTool->setTouchEnabled(true);
        waxPullPhase = 0;
        showPrompt(waxStripTool);
        toolBusy[kWaxStripStep] = false;
    }
    // Reset for the next strip, whose grip starts unseen again.
    gripOpacity = 0;
    stripPulled = false;
    restartBlink();
}

// ---- spot taps -----------------------------------------------------------------------------

bool GR_LegScene::tapOintment(const Vec2& bodyPoint) {
    // The count says which mark is being treated: 0 for the first, 1 for the second. Any other
    // count is refused.
    const int mark = toolStepCounts[kOintmentStep];
    if (mark < 0 || mark > 1)
        return false;
    GR_Element* redMark = mark == 0 ? redMark1 : redMark2;
    if (!redMark)
        return false;
    // The corner is carried from the mark to the leg, as the tap is given in legBody's space. For
    // the first mark the area is 30 wide and 210 high.
    const Vec2 corner = ownPoint(redMark, mark == 0 ? kFirstMarkCorner : kSecondMarkCorner, legBody);
    const engine::Size reach = mark == 0 ? kFirstMarkReach : kSecondMarkReach;
    if (!engine::Rect(corner.x, corner.y, reach.width, reach.height).containsPoint(bodyPoint))
        return false;
    ++toolStepCounts[kOintmentStep];
    // Phase 2 shuts out further taps until finishOrReapply has run.
    ointmentPhase = 2;
    HomeChangePrompt(1, nullptr);
    spreadBlob(kOintmentBlobTag, kOintmentBlobFadeOut);
    if (engine::Sprite* spread =
            addPicture(legBody, mark == 0 ? "leg_tool_yg_1.png" : "leg_tool_yg_2.png", kSpreadZ)) {
        spread->setPosition(mark == 0 ? fromTop(kFirstSpotX, kFirstSheenY)
                                      : fromTop(kSecondSpotX, kSecondSheenY));
        spread->setOpacity(0);
        // The picture fades out from 2.1 s to 2.4 s, and the red mark below fades over the same
        // stretch, so both vanish together. The callback follows at 2.4 s. Keep the two sequences
        // equal in length.
        spread->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f), engine::FadeIn::create(1.5f), engine::DelayTime::create(0.3f),
            engine::FadeOut::create(0.3f), nullptr));
    }
    redMark->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.1f), engine::FadeOut::create(0.3f),
                                 callBack(this, &GR_LegScene::hongYinFinishCallBack), nullptr));
    restartBlink();
    return true;
}

void GR_LegScene::tapLotion(const Vec2& bodyPoint) {
    const int spot = toolStepCounts[kLotionStep];
    if (spot < 0 || spot > 1)
        return;
    engine::Node* blob = legBody->getChildByTag(kLotionBlobTag);
    if (!blob) {
        engine::log("GR_LegScene: no lotion on the leg to spread; the tap does nothing");
        return;
    }
    // The lotion is rubbed where its blob lies, so the area follows the blob and not a fixed mark.
    const Vec2 at = blob->getPosition();
    const engine::Rect reach(at.x - kLotionReachWidth / 2, at.y - kLotionReachHeight / 2, kLotionReachWidth,
                             kLotionReachHeight);
    if (!reach.containsPoint(bodyPoint))
        return;
    ++toolStepCounts[kLotionStep];
    lotionPhase = 2;
    HomeChangePrompt(1, nullptr);
    spreadBlob(kLotionBlobTag, spot == 0 ? kFirstLotionFadeOut : kSecondLotionFadeOut);
    if (engine::Sprite* rub = addPicture(legBody, "leg_tool_rfs_3.png", kSpreadZ)) {
        rub->setPosition(at);
        rub->setOpacity(0);
        rub->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(0.5f),
                                                engine::ScaleTo::create(0.2f, kBlobSpread),
                                                engine::DelayTime::create(0.2f),
                                                engine::FadeOut::create(0.4f), nullptr));
    }
    if (engine::Sprite* sheen =
            addPicture(legBody, spot == 0 ? "leg_tool_rfss_2.png" : "leg_tool_rfss_1.png", kSpreadZ)) {
        sheen->setPosition(spot == 0 ? fromTop(kFirstSpotX, kFirstSheenY)
                                     : fromTop(kSecondSpotX, kSecondSheenY));
        sheen->setOpacity(0);
        // The sheen lasts 3.1 s and the rubbed blob above 1.6 s. The longer one carries the
        // callback, so nothing is still playing when the step moves on.
        sheen->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.2f), engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f),
            engine::FadeOut::create(0.4f), callBack(this, &GR_LegScene::ruiFuFinishCallBack), nullptr));
    }
    restartBlink();
}

// Grows the blob to 1.3 while it fades. It stays in the tree unseen; after the first spot
// finishOrReapply removes it. Without a blob nothing happens.
void GR_LegScene::spreadBlob(int tag, float fadeOut) {
    if (engine::Node* blob = legBody->getChildByTag(tag))
        blob->runAction(engine::Spawn::create(engine::ScaleTo::create(0.2f, kBlobSpread),
                                              engine::FadeOut::create(fadeOut)));
}

void GR_LegScene::hongYinFinishCallBack(engine::Node*) {
    finishOrReapply(kOintmentStep, kOintmentBlobTag, ointmentPhase, maskTool);
}

void GR_LegScene::ruiFuFinishCallBack(engine::Node*) {
    finishOrReapply(kLotionStep, kLotionBlobTag, lotionPhase, nullptr);
}

// After the second spot the step hands over (and hints `next`); after the first the tool is
// applied once more.
void GR_LegScene::finishOrReapply(int step, int blobTag, int& phase, KVTouchableSprite* next) {
    // The tap has counted the spot already, so 2 means both are done.
    KVTouchableSprite* tool = toolArray[step];
    if (toolStepCounts[step] > 1) {
        toolFinished[step] = true;
        afterToolMoveToTarget(tool);
        if (next)
            showPrompt(next);
        return;
    }
    // Has to go before the next application. The new blob gets the same tag, and a search by tag
    // would find the old one first.
    legBody->removeChildByTag(blobTag, true);
    // Back to 0 before showPrompt, so that the arrow row is chosen. With the count at 1 it points
    // at the second spot.
    phase = 0;
    if (tool)
        tool->setTouchEnabled(true);
    toolBusy[step] = false;
    showPrompt(tool);
}

// ---- members nothing calls -----------------------------------------------------------------

void GR_LegScene::dropsAppears() {
    // Each drop gets a tag 10 above the last one, so that dropsDisAppear finds the newest.
    dropTag += kDropTagStep;
    GR_Element* drop = addElement(legBody, "shuizi.png", kSpareDropZ);
    if (!drop)
        return;
    drop->setTag(dropTag);
    drop->setAnchorPoint(Vec2(0, 1));
    drop->setPosition(kSpareDropPoint);
    drop->setOpacity(0);
    drop->runAction(
        engine::Spawn::create(engine::FadeIn::create(0.8f), engine::MoveBy::create(0.8f, Vec2(0, -3))));
    waterDrops->addObject(drop);
}

void GR_LegScene::dropsDisAppear() {
    auto* drop = dynamic_cast<GR_Element*>(legBody->getChildByTag(dropTag));
    if (drop && drop->getShow())
        drop->runAction(engine::FadeOut::create(kDropFade));
}

void GR_LegScene::setSpriteTexture(engine::Node* node) {
    showWholePicture(node, "muyulu2.png");
}

void GR_LegScene::reSetSpriteTexture(engine::Node* node) {
    showWholePicture(node, "muyulu1.png");
}

void GR_LegScene::showWholePicture(engine::Node* node, const char* picture) {
    if (!node || node != soapTool)
        return;
    // Fits the sprite to the new picture's size as well; swapTexture changes the picture alone.
    if (engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture))
        soapTool->setTextureAndResetRect(texture);
}

void GR_LegScene::moveInTool() {
    const float away = -widthTimes(kOffPageFactor);
    // Steps 0 to 4, soap to cream, leave to the left, each at its own height.
    for (int step = kSoapStep; step <= kCreamStep; ++step) {
        if (toolArray[step])
            slideTo(toolArray[step], Vec2(away, toolArray[step]->getPositionY()));
    }
    slideTo(waxStripTool, toolHomePositions[kWaxStripStep]);
    slideTo(lotionTool, toolHomePositions[kLotionStep]);
}

void GR_LegScene::removeSp() {}

void GR_LegScene::playTieZhiAnimation() {}

void GR_LegScene::swapTexture(engine::Sprite* sprite, const char* picture) {
    // The cache names a picture it cannot load.
    if (engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture))
        sprite->setTexture(texture);
}

// ---- small helpers ---------------------------------------------------------------------------

int GR_LegScene::toolIndex(const engine::Node* tool) const {
    // Needed because toolArray holds null for a tool that did not load: searching for null would
    // give that tool's step.
    if (!tool)
        return -1;
    const auto found = std::find(toolArray.begin(), toolArray.end(), tool);
    return found == toolArray.end() ? -1 : static_cast<int>(found - toolArray.begin());
}

bool GR_LegScene::hasLockBadge() const {
    return lotionTool && lotionTool->getChildByTag(kLockBadgeTag);
}

// Turns a place measured down from the leg's upper edge into its own upward space. On a leg 800
// high, (184, 514) becomes (184, 286). legBody must exist by then.
Vec2 GR_LegScene::fromTop(float x, float y) const {
    return Vec2(x, legBody->getContentSize().height - y);
}

// Multiplied as double and narrowed once at the end.
float GR_LegScene::widthTimes(double factor) const {
    return static_cast<float>(factor * static_cast<double>(winSize.width));
}
