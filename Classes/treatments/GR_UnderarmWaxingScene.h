#pragma once

#include <array>
#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "salon/GR_WelcomePeopleTalkDelegate.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "salon/UI_GoToMiniGameTipLayerDelegate.h"
#include "salon/UI_GoToUnlockToolTipLayerDelegate.h"
#include "sceneframework/TQIAPScene.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

class KVTouchableSprite;
class TQBgLayer;

namespace engine {
class Animate;
class Layer;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The underarm waxing treatment, stage 2: the customer's raised arm and a two-page tray of ten
// tools used in a fixed order by dragging each onto the armpit (bath brush, shower, towel,
// scissors, cream, four wax strips pulled off by rubbing, ointment rubbed in, razor, band-aid,
// perfume). The band-aid is locked until the tool tip opens it for this visit. After the
// perfume the celebration plays, the stage-2 pass is stored and the result scene takes over
// the arm with `backgroundLayer`.
//
//   director->replaceScene(GR_UnderarmWaxingScene::createScene());   // null: stay where you are
//
// The scene layer sits above the tool layer and listens to every touch without swallowing, so
// it sees each touch before the tools do, including the moves of the finger carrying a tool.
//
// Ownership: init creates and retains the six sub-layers; createScene adds them to the scene
// and drops those references, so the scene owns them. Every sprite field points to a node owned
// by its parent; a picture that cannot be loaded leaves its field null and is left out.
class GR_UnderarmWaxingScene : public TQIAPScene,
                               public KVTouchableSpriteDelegate,
                               public UI_CheerfulBalloonDelegate,
                               public UI_GoToMiniGameTipLayerDelegate,
                               public GR_WelcomePeopleTalkDelegate,
                               public UI_GoToUnlockToolTipLayerDelegate {
public:
    static constexpr int kToolCount = 10;
    static constexpr int kWaxSpotCount = 4;
    static constexpr int kSceneLayerZ = 4;
    // The tools' node tags, in step order from kBathBrushTag.
    enum ToolTag {
        kBathBrushTag = 100,
        kShowerTag,
        kTowelTag,
        kScissorsTag,
        kCreamTag,
        kWaxStripTag,
        kOintmentTag,
        kRazorTag,
        kBandAidTag,
        kPerfumeTag,
    };

    // A new autoreleased scene holding the treatment; null (with a log line) when it cannot be
    // built.
    static engine::Scene* createScene();
    static GR_UnderarmWaxingScene* create();
    bool init() override;
    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void didStartMovingSprite(KVTouchableSprite* sprite) override;
    void didMoveSprite(KVTouchableSprite* sprite) override;
    void didEndMovingSprite(KVTouchableSprite* sprite) override;
    void CheerfulBalloonActionEnd() override;
    void unlockStageSucceeded() override;
    void closeLevelTipAlert() override;
    void unlockToolSucceeded(engine::Node* target) override;

    void OnBody();
    void intTools();
    void PlayZhayanAnimation();
    void PlayJingyaAnimation();
    void playToolAnimation(engine::Node* sprite);

    void showToolTip(KVTouchableSprite* tool);
    void toolMoveBackDesk(engine::Node* tool);
    void showOtherTools();
    void showOtherToolsCallback(engine::Node* node);
    void Tool_pentou_MoveScope(engine::Node* shower);

    void Tool_muyushua_PaopaoActionCallback(engine::Node* brush);
    void Tool_pentou_ActionCallback(engine::Node* shower);
    void Tool_pentou_EndCallback(engine::Node* shower);
    void Tool_maojin_ActionCallback(engine::Node* towel);
    void Tool_jiandao_ActionCallback(engine::Node* scissors);
    void Tool_jiandao_EndCallback(engine::Node* blade);
    void Tool_jiandao_HairRemoveCallback(engine::Node* clipping);
    void Tool_hongzhongYaogao_Callback(engine::Node* ointment);
    void Tool_hongzhongYaogao_EndCallback(engine::Node* ointment);
    void Tool_chuangketie_Callback(engine::Node* bandAid);
    void Sound_jiandao_Schedule(float dt);
    void Sound_xiangshui_Schedule(float dt);

    void Tool_qumaotie_TumoCallback(engine::Node* node);
    void Tool_qumaotie_ShowHongzhongCallback(engine::Node* node);
    void Tool_qumaotie_EndCallback(engine::Node* node);

    void doneItemCallBack(engine::Ref* sender);
    // Stage 2 has no stage lock.
    void addMiniGameTipLayer(float);
    // Shows an interstitial; nothing schedules it.
    void loadCB(float);
    // Nothing calls it: the done button stays hidden.
    void showDoneButton(bool show);

    // Progress of the visit; tests may set them to start at a chosen step.
    bool sceneBusy = false;
    int currentToolIndex = -1;
    int waxSpotIndex = -1;
    bool stripPlaced = false;
    std::vector<bool> toolFinished;

protected:
    GR_UnderarmWaxingScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&& initialise);

private:
    struct TrayEntry;
    static const TrayEntry kTray[kToolCount];

    // The sprite of `file` on `parent` at `z`, or null (named in a log line) when it is missing.
    static engine::Sprite* addPicture(engine::Node* parent, const char* file, int z);
    static engine::Animate* frameAnimation(const std::vector<const char*>& frames, float delay);
    static void playEffect(const char* file);
    void listenForTouches();
    void releaseSubLayers();
    void addAdStrip();
    void addMiniGameMenu();
    void addDoneButton();
    void addArmPictures();
    void addTrayEntry(int index);
    // A point given from the arm picture's top edge, in its own space.
    engine::Vec2 fromArmTop(float x, float yFromTop) const;
    // A point of the cream overlay's space, in the arm picture's space.
    engine::Vec2 creamPointOnArm(const engine::Vec2& point) const;
    engine::Vec2 snapPoint() const;
    bool hitsTarget(const engine::Node* tool) const;
    bool touchInTarget(engine::Touch* touch) const;
    int indexOf(const engine::Node* tool) const;
    KVTouchableSprite* toolAt(int index) const;
    engine::Sprite* iconAt(int index) const;
    void markFinished(int index);
    // The bounds-checked mark of the step at currentToolIndex; false when it is out of range.
    bool markCurrentFinished();
    void flyHomeThenHandOver(engine::Node* tool, float duration);
    void startStep(KVTouchableSprite* tool);
    void placeWaxStrip();
    void rubOintmentIn();
    void openUnlockTip();
    bool lockTapped(engine::Touch* touch) const;
    bool pullHintShown() const;

    TQBgLayer* backgroundLayer = nullptr;
    engine::Layer* uiLayer = nullptr;
    engine::Layer* spareLayer1 = nullptr;
    engine::Layer* toolLayer = nullptr;
    engine::Layer* spareLayer2 = nullptr;
    engine::Layer* spareLayer3 = nullptr;
    engine::Size winSize;
    engine::Sprite* adStrip = nullptr;
    engine::MenuItemImage* doneItem = nullptr;
    engine::MenuItemImage* miniGameButton = nullptr;
    engine::Sprite* targetArrow = nullptr;
    engine::Sprite* lockBadge = nullptr;
    engine::Sprite* armBody = nullptr;
    engine::Sprite* customerFace = nullptr;
    engine::Sprite* rednessOverlay = nullptr;
    engine::Sprite* stubbleOverlay = nullptr;
    engine::Sprite* shortHairOverlay = nullptr;
    engine::Sprite* longHairOverlay = nullptr;
    engine::Sprite* cutOverlay = nullptr;
    std::array<engine::Sprite*, 3> waterDrops{};
    engine::Sprite* creamOverlay = nullptr;
    engine::Sprite* bodyBandAid = nullptr;
    engine::Sprite* bodyOintment = nullptr;
    std::array<engine::Sprite*, 3> foamBubbles{};
    std::array<KVTouchableSprite*, kToolCount> toolArray{};
    std::array<engine::Sprite*, kToolCount> trayIcons{};
    std::vector<engine::Vec2> toolHomePositions;
    engine::Sprite* scissorsBlade = nullptr;
    std::vector<engine::Vec2> waxSpots;
    engine::Sprite* pullHint = nullptr;
    engine::Sprite* placedStrip = nullptr;
    engine::Sprite* stripGrip = nullptr;
    engine::Sprite* rubHint = nullptr;
    int scissorsEffectId = -1;
    int perfumeEffectId = -1;
};
