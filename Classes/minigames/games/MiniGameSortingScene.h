#pragma once

#include <array>
#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Array;
class Layer;
class Scene;
class Touch;
}  // namespace engine

class SortActor;

// Sorting: a stack of four pictures, the front one in a frame; a sideways swipe sends the front
// picture into the box on that side that collects it (a point) or makes it blink. Two more
// boxes, with their pictures, open at 6 and 12 sorted pictures. The clock runs 45 seconds.
//
//   director->replaceScene(MiniGameSortingScene::scene());
//
// Ownership: the scene node owns the layer; the layer retains its picture layer and its stack
// array and releases both when it dies.
class MiniGameSortingScene : public MiniGameContract {
public:
    static constexpr int kBoxCount = 4;
    static constexpr int kFirstBoxTag = 100;
    static constexpr int kStackSize = 4;
    static constexpr int kStepFrames = 15;

    static const MiniGameRow& row();
    static engine::Scene* scene();
    static MiniGameSortingScene* create();
    ~MiniGameSortingScene() override;

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void ConfirmActorId();
    int confirmNameId();
    void InitSortArray();
    void SortInitOneActor(int place);
    void ChangeSortArray();
    void GameTimeUpdate();

    engine::Layer* getSortLayer() const { return sortLayer; }
    engine::Array* getSortArray() const { return sortArray; }
    SortActor* actorAt(int index) const;
    int getNameCount() const { return nameCount; }
    int getBoxNameId(int box) const { return boxNameIds[box]; }
    const engine::Vec2& getBoxPosition(int box) const { return boxPositions[box]; }
    int getSortedCount() const { return sortedCount; }
    bool getIsBusy() const { return isBusy; }
    int getStepState() const { return stepState; }
    // The stack place p's position on the picture layer.
    engine::Vec2 placePosition(int place, float pictureHeight) const;

    std::string getDescription() const override;

protected:
    MiniGameSortingScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addFrameAndBoxes();
    // Judges the front picture for a swipe to the right or left; sets the fly target.
    bool judge(bool toTheRight);
    void startStep();
    void finishRightStep();
    void openBoxes();
    int drawBoxId(int boxesDrawn);

    engine::Layer* sortLayer = nullptr;
    engine::Array* sortArray = nullptr;
    engine::Size gameSize;
    int nameCount = 2;
    std::array<int, kBoxCount> boxNameIds{0, 0, 0, 0};
    int stepFrames = 0;
    bool isBusy = false;
    int stepState = 0;
    bool isRightSort = false;
    int sortedCount = 0;
    engine::Vec2 touchStart;
    engine::Vec2 flyTarget;
    std::array<engine::Vec2, kBoxCount> boxPositions;
    int lastNameId = 0;
    int sameNameRun = 0;
    bool isTouchLocked = false;
};
