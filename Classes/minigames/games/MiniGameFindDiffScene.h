#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Array;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class Picture;

// Game 6, find the odd picture: a grid of equal pictures hides one that differs. Every tap on a
// cell fades the grid out and 40 frames later a new grid comes; a find scores 2, and the grid
// grows from 2 x 2 to 4 x 4 on the third, sixth, ninth and twelfth find. 45 seconds.
//
//   director->replaceScene(MiniGameFindDiffScene::scene());
//
// Ownership: the scene node owns this layer; this layer owns the cells (children, and held in
// `pictures`) and the marker.
class MiniGameFindDiffScene : public MiniGameContract {
public:
    static engine::Scene* scene();
    static MiniGameFindDiffScene* create();
    ~MiniGameFindDiffScene() override;

    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void GameTimeUpdate();
    void InitPicMatrix(int rows, int columns);
    void ChangMatrixStyle();
    void confirmRuleDifId();
    int getPairId();

    engine::Array* getPictures() const { return pictures; }
    engine::Sprite* getMarkSprite() const { return markSprite; }
    int getGridRows() const { return gridRows; }
    int getGridColumns() const { return gridColumns; }
    int getFoundCount() const { return foundCount; }
    int getOddIndex() const { return oddIndex; }
    int getLastPairId() const { return lastPairId; }
    bool isRebuildPending() const { return rebuildPending; }
    const engine::Size& getCellSize() const { return cellSize; }

protected:
    MiniGameFindDiffScene();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    // Index in `pictures` of the cell whose picture holds the point (edges included), or -1.
    int pictureAt(const engine::Vec2& point) const;
    void markTap(int index);
    void growGrid();
    void fadeOutGrid();
    void rebuildWhenDue();

    engine::Sprite* markSprite = nullptr;
    int gridRows = 2;
    int gridColumns = 2;
    int foundCount = 0;
    int oddRow = 0;
    int oddColumn = 0;
    int oddIndex = 0;
    int lastPairId = -1;
    engine::Array* pictures = nullptr;
    engine::Size sceneSize;
    engine::Size cellSize;
    int rebuildFrames = 0;
    bool rebuildPending = false;
};
