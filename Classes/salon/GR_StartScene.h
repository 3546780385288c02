#pragma once

#include "engine/base/RefFactory.h"
#include "sceneframework/TQIAPScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine

class TQBgLayer;

// The title scene, the first scene of every launch: the game's title over a background, the
// start button that slides in from the right and leads to the stage map, the mini-games
// button (the hub is pushed over the title), the music toggle, the portal banner, the
// add-to-home-screen button and the battery and privacy corner buttons.
//
//   engine::Director::getInstance()->runWithScene(GR_StartScene::scene());
//
// The music flag lives in the shared game state, so it survives scene changes (not a relaunch).
class GR_StartScene : public TQIAPScene {
public:
    // A new autoreleased scene: background (z 0), this layer (z 1), then the music (z 2), menu
    // (z 1), title (z 3) and start (z 3) layers. Null (with a log line) when the title cannot
    // be built.
    static engine::Scene* scene();
    static GR_StartScene* create();

    bool init() override;

    void toStart(engine::Ref* sender);
    void toMini(engine::Ref* sender);
    void toMusic(engine::Ref* sender);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_StartScene() = default;

private:
    void placeBatteryButton();
    void addTitle();
    // The height of the mini-games button, 0 when it is left out.
    float addMiniGamesButton();
    void addStartButton();
    void addMusicToggle();
    // Level with the mini-games button, in the bottom-right corner; null when left out.
    engine::Node* addPortalBanner(float miniGamesHeight);
    void placePrivacyButton();
    // 140 to the left of the portal banner.
    void addShortcutButton(engine::Node* portal);
    // Shows the music flag's pictures on the toggle.
    void showMusicPictures(bool on);

    TQBgLayer* backgroundLayer = nullptr;
    engine::Layer* titleLayer = nullptr;
    engine::Layer* musicLayer = nullptr;
    engine::Layer* menuLayer = nullptr;
    engine::Layer* startLayer = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::MenuItemImage* startItem = nullptr;
    engine::MenuItemImage* musicItem = nullptr;
};
