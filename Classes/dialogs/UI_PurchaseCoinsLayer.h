#pragma once

#include "sceneframework/TQIAPScene.h"

class UI_PurchaseCoinsDelegate;

namespace engine {
class Array;
}

namespace TQUI {
class TQPopLayer;
}

// The coin shop: coins for watching a rewarded video. It is built as a plain layer, so none of
// its base's key handling runs (no back key). The video button asks for the second network's
// video with reward kind 2 (100 coins, paid when the video completes) and leaves the shop open;
// closing tells the delegate coinsChanged, then purchaseCoinsClosed.
//
//   if (auto* shop = UI_PurchaseCoinsLayer::create(this)) scene->addChild(shop, 110);
//
// Null without its panel. The delegate may be null and is not owned; the shop holds an (empty)
// array of item buttons, retained for its life.
class UI_PurchaseCoinsLayer : public TQIAPScene {
public:
    UI_PurchaseCoinsLayer() = default;
    ~UI_PurchaseCoinsLayer() override;
    static UI_PurchaseCoinsLayer* create(UI_PurchaseCoinsDelegate* delegate);
    virtual bool init(UI_PurchaseCoinsDelegate* delegate);

    void clickGetByVideoCallback(engine::Ref* sender);
    // The same as the video button; no button calls it.
    void clickGetByMiniGameCallback(engine::Ref* sender);
    void setAllMenuItemEnable(bool enable);
    void goBack(engine::Ref* sender);
    void loadCB(float) {}

private:
    TQUI::TQPopLayer* popLayer = nullptr;
    engine::Array* shopItems = nullptr;
    UI_PurchaseCoinsDelegate* delegate = nullptr;
};
