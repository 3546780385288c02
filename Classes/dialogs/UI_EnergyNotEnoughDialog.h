#pragma once

#include "dialogs/UI_CoinOfferDialog.h"

// The energy refill offer for 300 coins. Buying with enough coins only closes it: a refill
// grants nothing yet and takes nothing.
//
//   if (auto* refill = UI_EnergyNotEnoughDialog::create()) scene->addChild(refill, 100);
class UI_EnergyNotEnoughDialog : public UI_CoinOfferDialog {
public:
    static constexpr int kPrice = 300;

    UI_EnergyNotEnoughDialog() = default;
    static UI_EnergyNotEnoughDialog* create();
    bool init() override;

protected:
    void purchase(int balance) override;
};
