#pragma once

#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "salon/GR_WelcomePeopleTalkDelegate.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "salon/UI_GoToMiniGameTipLayerDelegate.h"
#include "salon/UI_GoToUnlockToolTipLayerDelegate.h"
#include "sceneframework/TQIAPScene.h"
#include "spritekit/KVShakeAccelerateSpriteDelegate.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

class GR_Element;
class GR_PromptSp;
class KVShakeAccelerateSprite;
class KVTouchableSprite;

namespace engine {
class Array;
class FiniteTimeAction;
class Layer;
class MenuItemImage;
class Node;
class ParticleSystem;
class Rect;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The leg treatment, stage 1: the customer on the bed with her leg in close-up, and a tray of
// ten tools on three pages, used in a fixed order. Only the current tool is touchable; it is
// white and pulses, the waiting ones are tinted. The lotion, the last tool, wears a lock badge
// (tag 2050) until its tool lock tip opens it for this visit. After the lotion the celebration
// plays, the stage-1 pass is stored and the result scene takes the leg over.
//
//   engine::Scene* leg = GR_LegScene::scene();     // null (with a log line) when it cannot be built
//   if (leg) engine::Director::getInstance()->replaceScene(leg);
//
// Layers of the engine scene: the background, this layer at z 1 (its own touch listener, for
// touches no tool takes), then bodyLayer 2, toolLayer 3, miniGameLayer 4, uiLayer 5, the spare
// layers 8 and 9 and shakeLayer 10. init keeps one reference to each sub-layer until scene()
// has added it; afterwards the scene graph owns them and the fields are plain pointers, as are
// the sprites (owned by their parents). The arrays are retained by this layer.
//
// The fields are the treatment's own state; they are public so that tests can set up the
// states that the tool steps produce.
class GR_LegScene : public TQIAPScene,
                    public KVTouchableSpriteDelegate,
                    public UI_CheerfulBalloonDelegate,
                    public UI_GoToMiniGameTipLayerDelegate,
                    public GR_WelcomePeopleTalkDelegate,
                    public KVShakeAccelerateSpriteDelegate,
                    public UI_GoToUnlockToolTipLayerDelegate {
public:
    static constexpr int kToolCount = 10;
    static constexpr int kLockBadgeTag = 2050;
    static constexpr int kFirstHintTag = 2040;
    static constexpr int kSecondHintTag = 2041;
    static constexpr int kHintZ = 30;
    static constexpr int kCelebrationZ = 160;
    static constexpr int kToolTipZ = 130;
    static constexpr int kGripTag = 2050;
    static constexpr int kOintmentBlobTag = 1000;
    static constexpr int kLotionBlobTag = 2012;
    static constexpr int kPickedUpZ = 5;
    // Steps, in toolArray order.
    enum Step {
        kSoapStep,
        kShowerStep,
        kTowelStep,
        kTweezersStep,
        kCreamStep,
        kWaxStripStep,
        kOintmentStep,
        kMaskStep,
        kSecondShowerStep,
        kLotionStep,
    };

    static engine::Scene* scene();
    static GR_LegScene* create();
    ~GR_LegScene() override;
    // False when the base fails or the bed or the leg cannot be loaded.
    bool init() override;
    // Every return to the scene asks for the banner again.
    void onEnter() override;

    // The scene's own listener, for touches no tool took: the tap on the locked lotion, the
    // wax pull, and the ointment's and the lotion's spot taps.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Pick-up: z 5, no actions (the pulse ends for good), scale 1, the drag picture.
    void didStartMovingSprite(KVTouchableSprite* tool) override;
    // Routes each move to the tool's step.
    void didMoveSprite(KVTouchableSprite* tool) override;
    // Flies the tool home in 0.2 s to rest; the showers and the towel test their step there.
    void didEndMovingSprite(KVTouchableSprite* tool) override;
    // Stores the pass and replaces the scene by the result scene with bodyLayer.
    void CheerfulBalloonActionEnd() override;
    // Shows the talk pop-up; the leg scene opens no stage tip, so nothing calls it.
    void unlockStageSucceeded() override;
    // Takes the badge off the lotion; `target` is not used.
    void unlockToolSucceeded(engine::Node* target) override;
    void closeLevelTipAlert() override;
    // The phone was shaken: the pop-up goes and the plucked hair flies away.
    void startOrResumeShakeOutFlour(KVShakeAccelerateSprite* sprite) override;
    void afterNieZiMoveToCallBack(engine::Node* hair);

    void initBody();
    void initIll();
    void initTool();
    // The four drops the shower leaves, fading in over 0.2, 0.3 or 0.4 s each.
    void initWater();
    void addLock(KVTouchableSprite* tool);
    // Never reached: the done item stays hidden.
    void doneItemCallBack(engine::Ref* sender);

    // Hints of the current tool and sub-step.
    void showPrompt(KVTouchableSprite* tool);
    // all != 0: every hint; else `hint` when it is in a slot, or every slot when it is null.
    void HomeChangePrompt(int all, GR_PromptSp* hint);
    // Hides the marked hair arrows.
    void changePrompt(int);

    void playZhaYanAnimation(float);
    // One blink now, and the timer again with a newly drawn interval.
    void restartBlink();
    void playSmileAnimation();
    void playSurpriseAnimation();
    void playCloseEyeAnimation();

    // 2 slides page 2 in; any other page is page 3.
    void moveInPageTool(int page);
    void moveInPageCallBack(engine::Node* node);
    void unlockFuncCallBack();
    void addMiniGameTipLayer(float);
    void afterPlayVideo(engine::Ref* sender);

    // The hand-over, once the tool's step is finished.
    void afterToolMoveToTarget(KVTouchableSprite* tool);
    void setToolStatus(KVTouchableSprite* tool);
    // Pulse and burst.
    void playToolAnimation(engine::Node* target);
    void traversalNode(engine::Node* node);

    // The ten steps' move handlers: a hit test, and on a hit the start of the step's action.
    void moveXiangZao(KVTouchableSprite* soap);
    void moveSpawer(KVTouchableSprite* shower);
    void moveMaoJin(KVTouchableSprite* towel);
    void moveNieZi(KVTouchableSprite* tweezers);
    void moveJiaoShuiBang(KVTouchableSprite* cream);
    void moveTieZhi(KVTouchableSprite* waxStrip);
    void moveYaoGao(KVTouchableSprite* ointment);
    void moveMianMo(KVTouchableSprite* mask);
    void movePenTou1(KVTouchableSprite* shower);
    void moveGanLanYou(KVTouchableSprite* lotion);
    // End of a step's action; only the soap, cream stick, wax strip, ointment, mask and lotion
    // react.
    void afterMoveTool(engine::Node* node);
    // End of the soap's, the ointment's and the lotion's flight home.
    void afterMoveToolCallBack(engine::Node* node);
    // Replaces the spray the scene holds by a new one on `shower`.
    void waterEffect(KVTouchableSprite* shower);
    void playShowerMusic(float);
    // The rest picture and the tool's clean-up; the second shower's step ends here.
    void spriteEndTexture(engine::Node* node);

    void leghairAnimation();
    void beginShakeAction();
    void beginShakeCallBack(engine::Node* node);
    // One wax pull, and its end.
    void afterTouchMove();
    void afterTouchMoveCallBack(engine::Node* node);
    // The strip's grip, in toolLayer space, from where the strip is now.
    engine::Rect gripRect() const;
    // Ends of the ointment's and the lotion's spot taps.
    void hongYinFinishCallBack(engine::Node* node);
    void ruiFuFinishCallBack(engine::Node* node);

    // Members nothing calls.
    void dropsAppears();
    void dropsDisAppear();
    void setSpriteTexture(engine::Node* node);
    void reSetSpriteTexture(engine::Node* node);
    void moveInTool();
    void removeSp();
    void playTieZhiAnimation();

    // Index in toolArray; -1 for anything else.
    int toolIndex(const engine::Node* tool) const;

    engine::Layer* bodyLayer = nullptr;
    engine::Layer* miniGameLayer = nullptr;
    engine::Layer* uiLayer = nullptr;
    engine::Layer* toolLayer = nullptr;
    engine::Layer* shakeLayer = nullptr;
    engine::Layer* spareLayer1 = nullptr;
    engine::Layer* spareLayer2 = nullptr;
    engine::Size winSize;
    engine::Sprite* adStrip = nullptr;
    engine::Node* bodyRoot = nullptr;
    engine::MenuItemImage* miniGameButton = nullptr;
    engine::MenuItemImage* doneItem = nullptr;
    engine::Sprite* doneArrow = nullptr;
    int peopleIndex = 0;
    engine::Sprite* legBody = nullptr;
    engine::Sprite* customerFace = nullptr;
    engine::Sprite* trayBar = nullptr;
    engine::Sprite* hairPatch1 = nullptr;
    engine::Sprite* hairPatch2 = nullptr;
    engine::Sprite* soapTrayIcon = nullptr;
    KVTouchableSprite* soapTool = nullptr;
    KVTouchableSprite* showerTool = nullptr;
    KVTouchableSprite* towelTool = nullptr;
    KVTouchableSprite* tweezersTool = nullptr;
    KVTouchableSprite* creamTool = nullptr;
    engine::Sprite* waxTrayIcon = nullptr;
    KVTouchableSprite* waxStripTool = nullptr;
    KVTouchableSprite* ointmentTool = nullptr;
    engine::Sprite* maskTrayIcon = nullptr;
    KVTouchableSprite* maskTool = nullptr;
    engine::Sprite* maskToolTip = nullptr;
    KVTouchableSprite* secondShowerTool = nullptr;
    KVTouchableSprite* lotionTool = nullptr;
    // Step order; null where a tool's picture could not be loaded. The tools are children of
    // toolLayer for the scene's whole life.
    std::vector<KVTouchableSprite*> toolArray;
    std::vector<engine::Vec2> toolHomePositions;
    std::vector<bool> toolFinished;
    std::vector<bool> toolBusy;
    std::vector<int> toolStepCounts;
    engine::Array* foamBubbles = nullptr;
    engine::Array* promptArray = nullptr;
    engine::Array* waterDrops = nullptr;
    engine::Array* hairs = nullptr;
    engine::Array* redMarks = nullptr;
    engine::Array* creamPatches = nullptr;
    GR_PromptSp* prompt1 = nullptr;
    GR_PromptSp* prompt2 = nullptr;
    GR_PromptSp* prompt3 = nullptr;
    GR_PromptSp* prompt4 = nullptr;
    int waxPullPhase = 0;
    int ointmentPhase = 0;
    int lotionPhase = 0;
    GR_Element* creamPatch1 = nullptr;
    GR_Element* creamPatch2 = nullptr;
    GR_Element* redMark1 = nullptr;
    GR_Element* redMark2 = nullptr;
    GR_Element* maskPatch1 = nullptr;
    GR_Element* maskPatch2 = nullptr;
    // Held so that their parents' removal cannot leave these pointers dangling.
    engine::RefPtr<engine::Sprite> tweezersTip;
    engine::RefPtr<engine::ParticleSystem> waterParticle;
    int showerSoundId = -1;
    // A child of the plucked hair while it waits for the shake.
    KVShakeAccelerateSprite* shakeSprite = nullptr;
    engine::Vec2 pullStart;
    float gripOpacity = 0.0f;
    bool stripPulled = false;
    int dropTag = 0;

protected:
    GR_LegScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&& initialise);

private:
    struct HintRow;
    static const std::vector<HintRow>& hintRows();

    void createSubLayersAndArrays();
    // For an init that fails after the sub-layers were made: scene() will never take them.
    void dropSubLayers();
    void listenForTouches();
    void addAdStrip();
    void addGiftButton();
    void addDoneButton();
    bool addBedAndLeg();
    void addFaceAndHairPatches();
    void addTrayTools();
    // A point given from the top of the leg picture, in its own space.
    engine::Vec2 fromTop(float x, float y) const;
    // W × factor, the product rounded to float.
    float widthTimes(double factor) const;
    bool hasLockBadge() const;
    void addBurst(engine::Node* target);
    void showFace(const char* picture);

    void showHintRow(const HintRow& row);
    void addTargetArrows(engine::Array* targets, bool onTarget, bool marked);
    GR_PromptSp* addHint(const char* picture, engine::Node* parent, float scale, const engine::Vec2& anchor,
                         const engine::Vec2& position, int tag);
    void removeHint(GR_PromptSp*& slot);
    int phaseOf(int step) const;

    void slideTo(engine::Node* node, const engine::Vec2& destination, bool reportsArrival = false);

    // Tool steps.
    engine::Vec2 inBody(const engine::Node* tool) const;
    GR_PromptSp* shownPromptHolding(const engine::Vec2& bodyPoint) const;
    GR_PromptSp* landOnSpot(KVTouchableSprite* tool);
    void fadeInPatch(engine::Node* patch);
    void rubSpot(KVTouchableSprite* tool, GR_PromptSp* hint);
    void addMaskPatch(bool first);
    void snapOntoFirstPrompt(KVTouchableSprite* tool, float angle, const engine::Vec2& offset);
    void flyHomeAndReport(KVTouchableSprite* tool, engine::FiniteTimeAction* before);
    void makeFoam();
    void clampHose(KVTouchableSprite* shower);
    void stopShowerSound();
    void removeSpray();
    void startCarryingShower(KVTouchableSprite* shower);
    void endShowerStep();
    void endTowelStep();
    void addTweezersTip(engine::Node* holder);
    void dropTweezersTip();
    void pluck(KVTouchableSprite* tweezers, GR_Element* hair);
    void armGrip();
    void pullMove(const engine::Vec2& point);
    void changeSpotPictures(int pull);
    bool tapOintment(const engine::Vec2& bodyPoint);
    void tapLotion(const engine::Vec2& bodyPoint);
    void spreadBlob(int tag, float fadeOut);
    void finishOrReapply(int step, int blobTag, int& phase, KVTouchableSprite* next);
    void showWholePicture(engine::Node* node, const char* picture);
    // Texture-only swap; a picture that cannot be loaded leaves the sprite as it was.
    static void swapTexture(engine::Sprite* sprite, const char* picture);
    void slidePageTwoIn();
    void slidePageThreeIn();
};
