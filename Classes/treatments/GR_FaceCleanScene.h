#pragma once

#include <array>
#include <initializer_list>
#include <string>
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

class GR_Element;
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

// The face-cleaning treatment, stage 3. The customer's face stands at the bottom centre; a
// tray of nine tools, shown in three pages, lies along the bottom, and the player drags them
// onto the face in step order: cleanser, shower, towel, depilatory cream, wax strip, ointment,
// pimple tool, mask brush, shower again, toner. Then a celebration plays, the stage pass is
// stored and the result scene takes the treated face.
//
//   engine::Director::getInstance()->replaceScene(GR_FaceCleanScene::scene());   // may be null
//
// The scene is built in layers (body, tools, gift button, ui, top) that the scene factory adds
// next to the scene layer; the scene layer's own touch handler sees only touches no live tool
// claimed (the lock badge and the wax-strip pull). The stage stays locked behind its tip until
// its mini game is won or a video is watched; the mask brush carries a badge that opens it for
// this visit only.
//
// Ownership: the layers are retained from init until the scene factory hands them to the scene;
// the element arrays and the hint slots hold their own references until the scene dies. Face
// coordinates are faceBody's own node space. The state fields are public for inspection; only
// the scene changes them.
class GR_FaceCleanScene : public TQIAPScene,
                          public KVTouchableSpriteDelegate,
                          public UI_CheerfulBalloonDelegate,
                          public UI_GoToMiniGameTipLayerDelegate,
                          public GR_WelcomePeopleTalkDelegate,
                          public UI_GoToUnlockToolTipLayerDelegate {
public:
    // Indices into toolArray and every per-tool list: the step order.
    enum ToolIndex {
        kCleanser = 0,
        kShower,
        kTowel,
        kCream,
        kWax,
        kOintment,
        kPimple,
        kBrush,
        kToner,
        kToolCount
    };
    static constexpr int kHintSlotCount = 8;
    static constexpr int kPimpleTag = 6010;
    static constexpr int kLockBadgeTag = 2050;
    static constexpr int kHintChildTag = 2010;
    static constexpr int kPaintDabTag = 2030;
    static constexpr int kPeelShadeTag = 2040;
    static constexpr int kPulseActionTag = 7001;

    // A new autoreleased scene; null (logged) when the face picture cannot be loaded.
    static engine::Scene* scene();
    static GR_FaceCleanScene* create();
    ~GR_FaceCleanScene() override;
    bool init() override;
    void onEnter() override;

    void CheerfulBalloonActionEnd() override;
    void didStartMovingSprite(KVTouchableSprite* tool) override;
    void didMoveSprite(KVTouchableSprite* tool) override;
    void didEndMovingSprite(KVTouchableSprite* tool) override;
    void closeLevelTipAlert() override;
    void unlockStageSucceeded() override;
    void unlockToolSucceeded(engine::Node* target) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Set-up.
    void initTool();
    // False when the face picture cannot be loaded.
    bool initBody();
    void initIll();
    void addLock(engine::Sprite* sprite);
    void addMiniGameTipLayer();
    // A whole number in [a, b) drawn by scaling the uniform draw by b; a when b <= a.
    int getRandom(int a, int b);

    // The tool cycle.
    void spriteEndTexture(engine::Node* tool);
    void removeIconPicture();
    void replaceIconPicture(engine::Sprite* sprite);
    void setToolStatus(KVTouchableSprite* tool);
    void afterToolMoveToTarget(engine::Node* tool);
    void playToolAnimation(engine::Sprite* sprite);
    void moveInTool();
    void moveInPenTou();
    void moveOutPenTou();
    void setSpriteTouchEnable(engine::Node* node);
    void playShowerMusic(float dt);
    void waterEffect();

    // The steps.
    void moveXiMianNai(KVTouchableSprite* tool);
    void moveSpawer(KVTouchableSprite* tool);
    void moveMaoJin(KVTouchableSprite* tool);
    void moveJiaoShui(KVTouchableSprite* tool);
    void moveBiTie(KVTouchableSprite* tool);
    void moveYaoGao(KVTouchableSprite* tool);
    void moveChuDouQi(KVTouchableSprite* tool);
    void moveShuaZi(KVTouchableSprite* tool);
    void moveShuangFuShui(KVTouchableSprite* tool);
    void afterMoveToTarget(engine::Node* tool);
    void aftereMoveToTargetCallBack(engine::Node* tool);
    void dropsAppears();
    void dropsDisAppear();
    void afterTouchMove();
    void afterTouchMoveCallBack(engine::Node* node);
    void xiangShuiEffect();
    void scheduleXiangshuiSound(float dt);
    void afterMoveBiTie() {}
    void afterRuiFuLu(engine::Node*) {}
    void afterQuDou(engine::Node* node);
    void afterPlayVideo(engine::Ref* sender);
    void unlockFuncCallBack();

    // Hints and expressions.
    void showPrompt(int index);
    void changePrompt(int which, engine::Node* node = nullptr);
    void playZhaYanAnimation(float dt);
    void playBoyBiYan();
    void playSurpriseAnimation();
    void playSmileAnimation();
    void playZhengYan();
    // The eyelash sprites it would animate are never created.
    void jiemaoAnimation() {}

    engine::Layer* bodyLayer = nullptr;
    engine::Layer* miniGameButtonLayer = nullptr;
    engine::Layer* uiLayer = nullptr;
    engine::Layer* toolLayer = nullptr;
    engine::Layer* topLayer = nullptr;
    engine::Sprite* adStrip = nullptr;
    engine::Sprite* iconPicture = nullptr;
    engine::Size winSize;
    engine::Node* faceNode = nullptr;
    engine::Sprite* faceBody = nullptr;
    engine::Sprite* faceExpression = nullptr;
    KVTouchableSprite* cleanserTool = nullptr;
    KVTouchableSprite* showerTool = nullptr;
    KVTouchableSprite* towelTool = nullptr;
    engine::Sprite* waxIcon = nullptr;
    KVTouchableSprite* waxTool = nullptr;
    KVTouchableSprite* ointmentTool = nullptr;
    KVTouchableSprite* creamTool = nullptr;
    KVTouchableSprite* pimpleTool = nullptr;
    engine::Sprite* maskIcon = nullptr;
    KVTouchableSprite* brushTool = nullptr;
    KVTouchableSprite* tonerTool = nullptr;
    // In step order; a tool whose picture is missing is null here.
    std::array<KVTouchableSprite*, kToolCount> toolArray{};
    std::array<engine::Vec2, kToolCount> toolHomePositions{};
    std::array<bool, kToolCount> toolFinished{};
    std::array<bool, kToolCount> toolFirstPickUp{};
    std::array<bool, kToolCount> toolBusy{};
    engine::Sprite* sprayPicture = nullptr;
    engine::MenuItemImage* miniGameButton = nullptr;
    unsigned int tonerSoundId = 0;
    // Slot k + 1 is entry k; each holds its own reference.
    std::array<GR_PromptSp*, kHintSlotCount> hintSlots{};
    engine::Array* hintArrows = nullptr;
    engine::Array* foamBubbles = nullptr;
    std::array<int, kToolCount> toolStepCounts{};
    engine::ParticleSystem* waterParticle = nullptr;
    unsigned int showerSoundId = 0;
    int dropTagBase = 0;
    engine::Array* maskPatches = nullptr;
    engine::Array* lipHairs = nullptr;
    engine::Array* rednessMarks = nullptr;
    engine::Array* waterDrops = nullptr;
    engine::Array* creamBlobs = nullptr;
    engine::MenuItemImage* doneButton = nullptr;
    engine::Sprite* doneArrow = nullptr;
    int trayPage = 0;
    engine::Sprite* waxStrip = nullptr;
    int stripReady = 0;
    engine::Vec2 touchStart;
    engine::Vec2 touchLast;
    float pullAlpha = 0.0f;
    bool stripPulled = false;
    GR_Element* currentTarget = nullptr;
    engine::ProgressTimer* ointmentBar = nullptr;
    // Every id a sound loop started, so a stop silences earlier plays still sounding too.
    std::vector<unsigned int> showerSoundIds;
    std::vector<unsigned int> tonerSoundIds;

protected:
    GR_FaceCleanScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void createLayers();
    void releaseLayers();
    void createArrays();
    void addAdStrip();
    void addGiftButton();
    void addDoneButton();
    void startBlink();
    void restartBlink();
    // One blink now, then one every whole number of seconds drawn from [fewestSeconds, 5].
    void blinkNowAndEvery(int fewestSeconds);
    KVTouchableSprite* addTool(int index, const engine::Vec2& createdAt, const engine::Vec2& home);
    GR_Element* addElement(const std::string& picture, int z, const engine::Vec2& fromTop);

    int indexOfTool(const engine::Node* node) const;
    KVTouchableSprite* toolAt(int index) const;
    bool isLocked() const;
    // Full-size picture change of a tool; a missing picture keeps the current one.
    void showToolPicture(engine::Sprite* tool, const char* picture);
    void showExpression(const char* picture);
    void runExpressionFrames(std::initializer_list<const char*> pictures, float delay);
    // A point of `node`'s parent space (its position) or own space, in face coordinates.
    engine::Vec2 positionInFace(const engine::Node* node) const;
    engine::Vec2 ownPointInFace(const engine::Node* node, const engine::Vec2& point) const;
    engine::Vec2 faceToToolLayer(const engine::Vec2& facePoint) const;
    engine::Vec2 ownPointInToolLayer(const engine::Node* node, const engine::Vec2& point) const;
    engine::Rect toolRectInFace(const engine::Node* tool) const;
    engine::Vec2 fromTop(float x, float y) const;

    void stopShowerSounds();
    void removeWaterParticle();
    void dropTool(KVTouchableSprite* tool);
    void afterShowerDrop();
    void runAfterOneSecond(void (GR_FaceCleanScene::*step)(engine::Node*), engine::Node* tool);
    bool anyVisible(const engine::Array* elements) const;
    bool anyVisibleDrop() const;
    bool anyVisiblePimple() const;
    void lather(KVTouchableSprite* cleanser);
    void layWaxStrip();
    void spreadOintment();
    void paintPatch();
    void startSpray();
    void endSpray();
    void openCelebration();
    // One sideways rub: the peel shade darkens by 10, or the strip comes off.
    void rubStrip();
    bool touchOnStrip(const engine::Vec2& facePoint) const;
    void setFingerVisible(bool visible);

    GR_PromptSp* addArrow(engine::Node* parent, const engine::Vec2& position, float scale, int tag);
    GR_PromptSp* addArrowAtCentre(engine::Node* target, float scaleX, float scaleY, int tag);
    void holdInSlot(int slot, GR_PromptSp* hint);
    bool slotHeld(int slot) const { return hintSlots[slot - 1] != nullptr; }
    void clearSlot(int slot);
    void showWaxFinger();

    void playEffectInto(const char* file, std::vector<unsigned int>& ids, unsigned int& lastId);
    static void stopEffects(std::vector<unsigned int>& ids);
};
