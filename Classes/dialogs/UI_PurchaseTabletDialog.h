#pragma once

#include "dialogs/UI_CoinOfferDialog.h"

class UI_PurchaseTabletDelegate;

// A tablet offered for coins. Without a delegate a purchase takes nothing.
//
//   auto* offer = UI_PurchaseTabletDialog::create(200);
//   offer->setPurchaseTabletDelegate(this);
//   scene->addChild(offer, 100);
//
// The delegate is not owned.
class UI_PurchaseTabletDialog : public UI_CoinOfferDialog {
public:
    UI_PurchaseTabletDialog() = default;
    static UI_PurchaseTabletDialog* create(int price);
    virtual bool init(int price);
    virtual UI_PurchaseTabletDelegate* getPurchaseTabletDelegate() const { return delegate; }
    virtual void setPurchaseTabletDelegate(UI_PurchaseTabletDelegate* newDelegate) { delegate = newDelegate; }

protected:
    void purchase(int balance) override;

private:
    UI_PurchaseTabletDelegate* delegate = nullptr;
};
