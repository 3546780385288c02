/*
 * Sets up the tablet's coin offer and settles its purchase.
 */
#include "dialogs/UI_PurchaseTabletDialog.h"

#include "dialogs/UI_PurchaseTabletDelegate.h"
#include "engine/base/RefFactory.h"

UI_PurchaseTabletDialog* UI_PurchaseTabletDialog::create(int price) {
    return engine::createAutoreleased<UI_PurchaseTabletDialog>(price);
}

bool UI_PurchaseTabletDialog::init(int offerPrice) {
    return initOffer({"qvo_ui_wz_4.png", "qvo_ui_sys.png", 360, 1.0f, 226}, offerPrice);
}

void UI_PurchaseTabletDialog::purchase(int balance) {
    // The coins are taken before the delegate hears of it, and closing waits until this dialog's
    // members are no longer needed.
    if (delegate) {
        takeCoins(balance);
        delegate->tabletPurchased();
    }
    clickClose(this);
}
