#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "salon/GR_WelcomePeopleTalkDelegate.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "salon/UI_GoToMiniGameTipLayerDelegate.h"
#include "salon/UI_GoToUnlockToolTipLayerDelegate.h"
#include "sceneframework/TQIAPScene.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

class GR_PromptSp;
class KVTouchableSprite;

namespace engine {
class Array;
class Layer;
class MenuItemImage;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The foot treatment, stage 4. The foot stands on the background; a two-page tray along the
// bottom holds eight tools used in step order: soap, shower, towel, scissors, then (second
// page) depilatory cream, five wax strips pulled off by rubbing, ointment rubbed in and the
// hangnail tool, which carries a badge until its tip opens it for this visit. Then a
// celebration plays, the stage pass is stored and the result scene takes footLayer.
//
//   director->replaceScene(GR_FootSalonScene::createScene());   // null: stay where you are
//
// createScene adds the scene layer (z 4) and the four content layers: footLayer (z 2),
// trayLayer (z 3), toolLayer (z 7) and uiLayer (z 8). The scene layer listens without
// swallowing and sees only touches no live tool claimed: the lock tap and the rubs.
//
// Ownership: init creates and retains the four layers; createScene adds them and drops those
// references. The six arrays and currentHint hold their own references until the scene layer
// dies. Foot coordinates are footBody's own node space. The state fields are public for
// inspection; only the scene changes them.
class GR_FootSalonScene : public TQIAPScene,
                          public KVTouchableSpriteDelegate,
                          public UI_CheerfulBalloonDelegate,
                          public UI_GoToMiniGameTipLayerDelegate,
                          public GR_WelcomePeopleTalkDelegate,
                          public UI_GoToUnlockToolTipLayerDelegate {
public:
    // Indices into toolArray and the per-tool lists: the step order.
    enum ToolIndex { kSoap = 0, kShower, kTowel, kScissors, kCream, kWax, kOintment, kHangnail, kToolCount };
    static constexpr int kStripCount = 5;
    static constexpr int kHintTag = 6022;
    static constexpr int kPullShadeTag = 2050;

    // A new autoreleased scene; null (logged) when the foot picture cannot be loaded.
    static engine::Scene* createScene();
    static GR_FootSalonScene* create();
    ~GR_FootSalonScene() override;
    bool init() override;
    void onEnter() override;

    void didStartMovingSprite(KVTouchableSprite* tool) override;
    void didMoveSprite(KVTouchableSprite* tool) override;
    void didEndMovingSprite(KVTouchableSprite* tool) override;
    void closeLevelTipAlert() override;
    void unlockStageSucceeded() override;
    void unlockToolSucceeded(engine::Node* target) override;
    void CheerfulBalloonActionEnd() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Set-up.
    void initBgLayer();
    // False when the foot picture cannot be loaded.
    bool initFoot();
    void intTools();
    float calculateFillScaleTimes(const engine::Size& size) const;

    // The tool cycle and the hints.
    void showToolImageIcon(engine::Node* tool);
    void toolMoveBackDesk(engine::Node* tool);
    void playToolAnimation(engine::Node* sprite);
    void moveInTool();
    void showPromptSp(engine::Node* tool);
    void HomeChangePrompt();

    // The steps.
    void moveSoap(KVTouchableSprite* tool);
    void moveSpawer(KVTouchableSprite* tool);
    void moveTowel(KVTouchableSprite* tool);
    void moveJianDao(KVTouchableSprite* tool);
    void moveQuMaoJiao(KVTouchableSprite* tool);
    void moveQuMaoTie(KVTouchableSprite* tool);
    void moveYaoGao(KVTouchableSprite* tool);
    void moveMaoCi(KVTouchableSprite* tool);
    void afterMoveTool(engine::Node* tool);
    void afterMoveToolCallBack(engine::Node* tool);
    void waterPenShui();
    void playShowerMusic(float dt);
    void dropsAppears();
    void Tool_jiandao_ActionCallback(engine::Node* node);
    void Sound_jianzi_Callback();
    void afterTouchMove();
    void afterTouchMoveCallBack(engine::Node* node);
    void afterTouchMoveYaoGao();

    // Stage gate and end.
    void addMiniGameTipLayer();
    void doneItemCallBack(engine::Ref* sender);

    // Offered, called by nothing.
    void loadCB(float dt);
    void showDoneButton(bool show);
    void playPenTouSoundEffect(float dt);
    void videoUnlockSportTool(engine::Ref* sender);

    // Where the bubbles go when the random placement keeps missing the zone.
    static constexpr int kBubblePlacementTries = 100;

    engine::Layer* uiLayer = nullptr;
    engine::Layer* trayLayer = nullptr;
    engine::Layer* footLayer = nullptr;
    engine::Layer* toolLayer = nullptr;
    engine::Size winSize;
    engine::Sprite* adStrip = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Node* footNode = nullptr;
    engine::Sprite* footBody = nullptr;
    engine::Sprite* dirtSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* rednessSprite = nullptr;
    engine::Sprite* creamSmear = nullptr;
    engine::Sprite* ointmentSmear = nullptr;
    engine::Sprite* ointmentDab = nullptr;
    engine::Sprite* soapIcon = nullptr;
    engine::Sprite* waxIcon = nullptr;
    KVTouchableSprite* soapTool = nullptr;
    KVTouchableSprite* showerTool = nullptr;
    KVTouchableSprite* towelTool = nullptr;
    KVTouchableSprite* scissorsTool = nullptr;
    KVTouchableSprite* creamTool = nullptr;
    KVTouchableSprite* waxTool = nullptr;
    KVTouchableSprite* ointmentTool = nullptr;
    KVTouchableSprite* hangnailTool = nullptr;
    // The tools in step order; a tool whose picture is missing is left out.
    engine::Array* toolArray = nullptr;
    std::vector<engine::Vec2> toolHomePositions;
    std::vector<bool> toolFinished;
    int currentToolIndex = -1;
    engine::Array* foamBubbles = nullptr;
    engine::Array* waterDrops = nullptr;
    engine::Array* cutPieces = nullptr;
    engine::Array* hangnails = nullptr;
    engine::Array* hintArrows = nullptr;
    GR_PromptSp* currentHint = nullptr;
    engine::Sprite* lockBadge = nullptr;
    engine::ProgressTimer* waxStrip = nullptr;
    int waxStripIndex = 1;
    float pullAlpha = 0.0f;
    bool stripPulled = false;
    int stripReady = 0;
    bool rubReady = false;
    int ointmentPhase = 0;
    engine::Vec2 touchStart;
    engine::Vec2 touchLast;
    engine::ParticleSystem* waterParticle = nullptr;
    unsigned int showerSoundId = 0;
    // Every id the shower's sound loop started, so a drop silences earlier plays still sounding.
    std::vector<unsigned int> showerSoundIds;
    int dropsWiped = 0;
    int piecesCut = 0;
    int hangnailsRemoved = 0;
    bool scissorsBusy = false;
    engine::MenuItemImage* miniGameButton = nullptr;
    engine::MenuItemImage* doneButton = nullptr;

protected:
    GR_FootSalonScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void createLayersAndArrays();
    void releaseLayers();
    void addAdStrip();
    void addGiftButton();
    void addDoneButton();
    void addOverlays();
    KVTouchableSprite* addTool(int index, const char* picture, const engine::Vec2& home);

    int indexOfTool(const engine::Node* node) const;
    KVTouchableSprite* toolAt(int index) const;
    // A tool's new picture at its full size, hit rectangle included; a missing one keeps the old.
    void showToolPicture(engine::Sprite* tool, const char* picture);
    void runCallBackOn(KVTouchableSprite* tool);
    void stopShowerSounds();
    void removeWaterParticle();
    void finishMultiArrowStep(KVTouchableSprite* tool, const char* restPicture, int index);
    engine::Vec2 fromTop(float x, float y) const;
    engine::Vec2 positionInFoot(const engine::Node* node) const;
    engine::Vec2 ownPointInFoot(const engine::Node* node, const engine::Vec2& point) const;
    engine::Vec2 footToLayer(const engine::Vec2& footPoint, const engine::Node* layer) const;
    engine::Vec2 positionInSpaceOf(const engine::Node* node, const engine::Node* space) const;
    // Strip spot k (1 to 5); false out of range.
    bool stripSpot(int k, engine::Vec2& spot) const;
    bool placedOnHint(const engine::Node* tool) const;
    void placeBubble(engine::Sprite* bubble);
    void cutPiece(ssize_t index, engine::Node* arrow);
    void hideArrowAt(ssize_t index);
    void setCurrentHint(GR_PromptSp* hint);
    GR_PromptSp* addArrow(engine::Node* parent, const engine::Vec2& position, int z, int tag);
    void addFootLayerArrow(const engine::Vec2& footPoint, int z, int tag);
    void addFinger(const engine::Vec2& from, const engine::Vec2& to);
    void layWaxStrip(const engine::Vec2& spot);
    void rubStrip();
    void rubOintment();
    bool lockTapped(engine::Touch* touch) const;
};
