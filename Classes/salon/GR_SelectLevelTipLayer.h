#pragma once

#include "engine/base/RefFactory.h"
#include "sceneframework/TQIAPScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

// The stage intro between the stage map and a treatment: the customer asks for the chosen
// stage (1 leg, 2 underarm, 3 face, 4 foot) in a speech bubble, beside the stage's picture and
// title. Start leads, 0.6 s after the tap, to that stage's treatment; back returns to the map
// and stays live meanwhile.
//
//   engine::Director::getInstance()->replaceScene(GR_SelectLevelTipLayer::scene(2));
//
// Any other stage number builds the screen from that number's pictures (those that exist) and
// its start leads nowhere. The one-shots run on this layer, so they die with it.
class GR_SelectLevelTipLayer : public TQIAPScene {
public:
    // A new autoreleased scene: this layer at z 1, then the customer and button layers at z 2.
    // Null (with a log line) when the intro cannot be built.
    static engine::Scene* scene(int stage);
    static GR_SelectLevelTipLayer* create(int stage);

    virtual bool init(int stage);

    void clickStart(engine::Ref* sender);
    void goStart(float);
    void goBack();
    // Asks the Java side to load an interstitial; scheduled once, 0.6 s after the intro entered.
    void loadCB(float);
    void showAlert();

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_SelectLevelTipLayer() = default;
    using TQIAPScene::init;

private:
    void addBackground();
    void addPortrait();
    void addTopBar();
    void addSpeechBubble();
    void addStagePicture();
    void addStageTitle();
    void addStartButton();
    void addBackButton();
    // On the buttons' row at the top, so it needs the start button's height.
    void placeStageTitle();

    int stage = 0;
    int peopleIndex = 1;
    engine::Layer* customerLayer = nullptr;
    engine::Layer* buttonLayer = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* portraitSprite = nullptr;
    engine::Sprite* stageTitleSprite = nullptr;
    engine::MenuItemImage* startItem = nullptr;
};
