#pragma once

#include "engine/base/RefFactory.h"
#include "sceneframework/TQKeyPadScence.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

// Base layer of every salon scene and of the lock tips, with the stock corner buttons: the
// gift that opens the mini-game hub, the battery button and the privacy-policy button. Each
// builder adds a one-item menu at the parent's origin and returns the item for the caller to
// place; a tap calls the matching virtual operation, so subclasses may override it.
//
//   bool TitleLayer::init() {
//       if (!TQIAPScene::init()) return false;
//       engine::MenuItemImage* battery = addBatteryButton(this);
//       battery->setPosition(...);
//       return true;
//   }
class TQIAPScene : public TQKeyPadScence {
public:
    static TQIAPScene* create();
    bool init() override;
    void onEnter() override;

    virtual void showPrivacyPolicy();
    // Not pulsing.
    virtual engine::MenuItemImage* addPrivacyPolicyButton(engine::Node* parent);
    // Pulsing; building it stops every sound effect.
    virtual engine::MenuItemImage* addMiniGameButton(engine::Node* parent);
    // Pushes the mini-game hub over this scene.
    virtual void showMiniGames(engine::Ref* sender);
    // Pulsing.
    virtual engine::MenuItemImage* addBatteryButton(engine::Node* parent);
    virtual void showBatteryAlert(engine::Ref* sender);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQIAPScene() = default;

private:
    void onPrivacyPolicyTapped(engine::Ref* sender);
};
