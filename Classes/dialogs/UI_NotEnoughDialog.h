#pragma once

#include "engine/ui/Layer.h"

namespace TQUI {
class TQPopLayer;
}

// "Not enough coins": a message and a button that, when the shop is offered, swaps this dialog
// for the coin shop (on the running scene at z 110).
//
//   if (auto* notEnough = UI_NotEnoughDialog::create(true)) scene->addChild(notEnough, 110);
//
// Null without its panel. It lives while its parent holds it and removes itself on either button.
class UI_NotEnoughDialog : public engine::Layer {
public:
    static constexpr int kShopZ = 110;

    UI_NotEnoughDialog() = default;
    static UI_NotEnoughDialog* create(bool offerShop);
    virtual bool init(bool offerShop);
    // The panel and its content; false without the panel.
    bool showCoinsNotEnoughDialog();

    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender);
    void loadCB(float) {}

private:
    TQUI::TQPopLayer* popLayer = nullptr;
    int currentCoins = 0;
    bool offerShop = false;
};
