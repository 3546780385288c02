#pragma once

#include "dialogs/UI_CoinOfferDialog.h"

class UI_PurchasePotionDelegate;

// A potion offered for coins; the kind picks the title and goes back to the delegate. Without
// a delegate a purchase takes nothing. Short of coins it opens the not-enough dialog before it
// closes.
//
//   auto* offer = UI_PurchasePotionDialog::create(300, true);
//   offer->setPurchasePotionDelegate(this);
//   scene->addChild(offer, 100);
//
// The delegate is not owned.
class UI_PurchasePotionDialog : public UI_CoinOfferDialog {
public:
    UI_PurchasePotionDialog() = default;
    static UI_PurchasePotionDialog* create(int price, bool potionKind);
    virtual bool init(int price, bool potionKind);
    virtual UI_PurchasePotionDelegate* getPurchasePotionDelegate() const { return delegate; }
    virtual void setPurchasePotionDelegate(UI_PurchasePotionDelegate* newDelegate) { delegate = newDelegate; }

protected:
    void purchase(int balance) override;
    void showShortOfCoins() override;

private:
    UI_PurchasePotionDelegate* delegate = nullptr;
    bool potionKind = false;
};
