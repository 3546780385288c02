#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Array;
class Menu;
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

// The prize box of a passed practice game with a prize record: one to three closed boxes, one
// of them the winner. The chosen box opens; a won box shows the record's picture and stores its
// key as true. Done pops the game (and, when won, the hub under it).
//
//   gameScene->addChild(MiniGameBoxScene::scene(1), 10);
//
// The box answers no back key. Its states advance by per-frame updates: 30 frames opening,
// 30 opened, 120 showing the outcome, then done works.
class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    enum BoxState { kChoosing = 0, kOpening, kOpened, kShowingOutcome, kDone };

    // A new autoreleased scene node holding the box layer at z 0.
    static engine::Scene* scene(int boxCount);
    static MiniGameBoxScene* create();
    ~MiniGameBoxScene() override;
    bool init() override;
    void update(float dt) override;

    // Lays out `boxCount` boxes and draws the winner; call once, after setting the count.
    void InitBox();
    void OpenBox(engine::Ref* sender);
    void DoneProcess(engine::Ref* sender);

    void setBoxCount(int count) { boxCount = count; }
    int getBoxState() const { return boxState; }
    int getWinnerTag() const { return winnerTag; }
    engine::Menu* getDoneMenu() const { return doneMenu; }
    engine::Sprite* getPanel() const { return panel; }

    std::string getDescription() const override;

protected:
    MiniGameBoxScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addDoneButton();
    void playOpening();
    void showOutcome();
    void showPrize();
    int drawWinner() const;

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    engine::Menu* doneMenu = nullptr;
    engine::Menu* boxMenu = nullptr;
    engine::Sprite* openedBox = nullptr;
    int winnerTag = 0;
    bool won = false;
    engine::Sprite* panel = nullptr;
    int boxState = kChoosing;
    int frameCounter = 0;
    engine::Size panelSize;
    engine::Array* boxItems = nullptr;
    int boxCount = 1;
};
