#pragma once

#include <cstdint>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Array;
class Layer;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine

class LadderProp;

// Game 1, jump the ladder: a figure climbs a diagonal ladder of clouds one or two steps a jump;
// a step is a point, a bomb cloud ends the game, and so does the 45-second clock. After the
// first jump the world scrolls instead of the figure, so the figure keeps its place.
//
//   director->replaceScene(MiniGameJumpLadderScene::scene());
//
// Ownership: the scene node owns this layer and the button and scenery layers; this layer holds
// them until it goes, and owns the ladder layer (its child). `propArray` and `daojuBeijing` are
// retained arrays of nodes that are also children of the ladder layer.
class MiniGameJumpLadderScene : public MiniGameContract {
public:
    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create();
    ~MiniGameJumpLadderScene() override;

    bool init() override;
    void update(float dt) override;

    void oneGridItemClick(engine::Ref* sender);
    void twoGridItemClick(engine::Ref* sender);
    void jumpOneGridEndCallBack(engine::Node* sender);
    void jumpTwoGridEndCallBack(engine::Node* sender);
    void moveBg(int steps);
    void updateBeiJingDaoju(int steps);
    void ChangePropArray(int steps);
    void InitPropArray();
    void SortInitOneActor(int i);
    void initDaojuBeijing();
    void addPropActor();
    void GameTimeUpdate();
    void hitBombProcess();
    void propBombRunAction();

    // The decoration's x and y offsets from a draw r: (5 r) mod 10 and (10 r) mod 4, with the
    // products wrapped to 32 bits as the game has always had them, but without overflow.
    static int decorationOffsetX(int r);
    static int decorationOffsetY(int r);

    engine::Layer* getLadderLayer() const { return ladderLayer; }
    engine::Layer* getButtonLayer() const { return buttonLayer; }
    engine::Layer* getSceneryLayer() const { return sceneryLayer; }
    engine::Array* getPropArray() const { return propArray; }
    engine::Array* getDaojuBeijing() const { return daojuBeijing; }
    engine::Sprite* getPlayerSprite() const { return playerSprite; }
    engine::Sprite* getZhongjingSprite() const { return zhongjingSprite; }
    engine::MenuItemImage* getOneGridItem() const { return oneGridItem; }
    engine::MenuItemImage* getTwoGridItem() const { return twoGridItem; }
    int getCurrentIndex() const { return currentIndex; }
    int getSafeCount() const { return safeCount; }
    void setSafeCount(int count) { safeCount = count; }
    bool getIsBombHit() const { return isBombHit; }
    int getBombFrames() const { return bombFrames; }

protected:
    MiniGameJumpLadderScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void jump(int steps);
    void land(int steps, const char* callBackName);
    void setButtonsEnabled(bool enabled);
    void addButtons();
    void addScenery();
    // The cloud, or an empty stand-in of the same kind when its picture cannot be loaded, so
    // every later landing keeps its index.
    LadderProp* makeCloud(bool isBomb, int itemFlag);
    engine::Sprite* makeDecoration();
    void addCloud(LadderProp* cloud, const engine::Vec2& position);
    engine::Vec2 step(int steps) const;

    engine::Layer* ladderLayer = nullptr;
    engine::Layer* buttonLayer = nullptr;
    engine::Layer* sceneryLayer = nullptr;
    engine::Array* propArray = nullptr;
    engine::Array* daojuBeijing = nullptr;
    engine::Size gameSize;
    float designScale = 2.0f;
    engine::Sprite* playerSprite = nullptr;
    bool isFirstJump = true;
    engine::MenuItemImage* oneGridItem = nullptr;
    engine::MenuItemImage* twoGridItem = nullptr;
    int currentIndex = 0;
    int safeCount = 0;
    engine::Sprite* zhongjingSprite = nullptr;
    int bombFrames = 0;
    bool isBombHit = false;
};
