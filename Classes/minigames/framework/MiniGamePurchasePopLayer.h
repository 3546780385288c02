#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class MenuItemImage;
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGamePurchaseFinishedDelegate;

// The gem pop-up: the "My_Gems" balance (read once) against a price; unlock spends the gems
// and tells the delegate, play opens the hub, close leaves. Every way out removes the whole
// pop-up, its scene node included. Nothing on the live paths opens it.
//
//   gameScene->addChild(MiniGamePurchasePopLayer::scene(300, gameLayer), 50);
//
// Ownership: the delegate is not owned and must outlive the pop-up.
class MiniGamePurchasePopLayer : public engine::Layer {
public:
    static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create();
    bool init() override;
    void initInfo();

    void closeCallback(engine::Ref* sender);
    void playCallback(engine::Ref* sender);
    void unlockCallback(engine::Ref* sender);
    void close();

    int getGems() const { return gems; }
    engine::MenuItemImage* getUnlockButton() const { return unlockButton; }

    std::string getDescription() const override;

protected:
    MiniGamePurchasePopLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addBalance(engine::Node* panel);
    void addButtons(engine::Node* panel);

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    int price = 0;
    int gems = 0;
    MiniGamePurchaseFinishedDelegate* delegate = nullptr;
    engine::MenuItemImage* unlockButton = nullptr;
};
