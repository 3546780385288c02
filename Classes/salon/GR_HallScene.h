#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "salon/GR_WelcomePeopleTalkDelegate.h"
#include "sceneframework/TQIAPScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The stage map: the current customer's four stages as buttons on a map picture. Stage k is
// open once the highest passed stage is at least k - 1, an arrow marks the first stage not yet
// passed, a stage button leads to that stage's intro and the back button to the title.
//
//   engine::Director::getInstance()->replaceScene(GR_HallScene::scene());
//
// The map is rebuilt from the stored passes on every visit. The stage buttons are children of
// the stretched map picture, so they stretch with it. On a customer's first visit the map can
// show her talk pop-up (initWelcomePeopleSp); while it shows, the map's touches and back button
// are off.
class GR_HallScene : public TQIAPScene, public GR_WelcomePeopleTalkDelegate {
public:
    static constexpr int kStageTagBase = 100;
    static constexpr int kStageCount = 4;

    // A new autoreleased scene: the map layer, the button layer (z 10), the ad layer (z 11) and
    // the talk layer (z 10). Null (with a log line) when the map cannot be built.
    static engine::Scene* scene();
    static GR_HallScene* create();

    bool init() override;
    void initMenu();
    void onEnter() override;

    // The highest stage of the current customer with a pass flag, 7 down to 1; 0 for none.
    int getMaxLevelPassed();
    // Whether the arrow belongs on `stage`: the first stage not yet passed, while some is
    // left. The first argument is not used.
    bool bMaxStagePlayed(int, int stage);

    // Shows the customer's line once, on her first visit; nothing calls it yet.
    void initWelcomePeopleSp();
    // The talk pop-up closed: marks the visit and turns the map's touches and back button on.
    void closeLevelTipAlert() override;

    void selectedLevel(engine::Ref* sender);
    void goToLevelScene();
    void leftMenuCallBack();

    // A number in [min, max], from one draw of the game's random source; min when min > max.
    static int createRandomInt(int min, int max);

    // Every touch is claimed, none swallowed: the menus in front of the map are asked first.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_HallScene() = default;

private:
    void addBackground();
    void addAdPlaceholder();
    void addStageButtons();
    void addArrow();
    void addBackButton();
    void enableTouchesWithoutSwallowing();
    void setBackEnabled(bool enabled);

    engine::Size designSize;
    int peopleIndex = -1;
    int storedPeopleIndex = 1;
    int stageCount = 0;
    int maxPassedStage = 0;
    int selectedStage = 0;
    bool talkShowing = false;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* arrowSprite = nullptr;
    engine::MenuItemImage* backItem = nullptr;
    engine::Sprite* adSprite = nullptr;
    engine::MenuItemImage* stageItems[kStageCount] = {};
    engine::Layer* buttonLayer = nullptr;
    engine::Layer* adLayer = nullptr;
    engine::Layer* talkLayer = nullptr;
};
