#pragma once

#include "engine/ui/Layer.h"

class UI_ToolPurchaseDelegate;

namespace TQUI {
class TQPopLayer;
}

// Unlocks a tool for coins: a title with the unlock level on a badge, and a buy button showing
// the price. Buying judges "My_Coins" at the tap; short, it closes and opens the not-enough
// dialog at z 140; enough, it takes the coins (with or without a delegate), tells the
// delegate with the tool node and closes.
//
//   auto* unlock = UI_UnlockToolDialog::create(toolSprite, 300, 7);
//   unlock->setToolPurchaseDelegate(this);
//   scene->addChild(unlock, 130);
//
// Null without its panel. The tool node is retained for the dialog's life, so the delegate
// always gets a live node; the delegate is not owned.
class UI_UnlockToolDialog : public engine::Layer {
public:
    static constexpr int kNotEnoughZ = 140;

    UI_UnlockToolDialog() = default;
    ~UI_UnlockToolDialog() override;
    static UI_UnlockToolDialog* create(engine::Node* tool, int price, int unlockLevel);
    virtual bool init(engine::Node* tool, int price, int unlockLevel);
    void setToolPurchaseDelegate(UI_ToolPurchaseDelegate* newDelegate) { delegate = newDelegate; }

    void clickUnlock(engine::Ref* sender);
    void clickClose(engine::Ref* sender);
    void loadCB(float) {}

private:
    void addButtons(engine::Node* panel);
    void addPriceTo(engine::Node* button);
    void addTitle(engine::Node* panel, int unlockLevel);

    TQUI::TQPopLayer* popLayer = nullptr;
    int currentCoins = 0;
    engine::Node* tool = nullptr;
    int price = 0;
    UI_ToolPurchaseDelegate* delegate = nullptr;
};
