/*
 * Builds a coin offer whose title depends on the potion kind, and on purchase takes the coins,
 * reports the kind to the delegate and closes.
 */
#include "dialogs/UI_PurchasePotionDialog.h"

#include "dialogs/UI_DialogFrame.h"
#include "dialogs/UI_PurchasePotionDelegate.h"
#include "engine/base/RefFactory.h"

UI_PurchasePotionDialog* UI_PurchasePotionDialog::create(int price, bool potionKind) {
    return engine::createAutoreleased<UI_PurchasePotionDialog>(price, potionKind);
}

bool UI_PurchasePotionDialog::init(int offerPrice, bool kind) {
    potionKind = kind;
    const char* title = kind ? "qvo_ui_wz_1.png" : "qvo_ui_wz_3.png";
    return initOffer({title, "qvo_ui_yst.png", 340, 0.75f, 210}, offerPrice);
}

void UI_PurchasePotionDialog::purchase(int balance) {
    // The coins go before the delegate is told, so it already finds the reduced balance; closing
    // comes last because both steps use this dialog's members.
    if (delegate) {
        takeCoins(balance);
        delegate->potionPurchased(potionKind);
    }
    clickClose(this);
}

void UI_PurchasePotionDialog::showShortOfCoins() {
    UI_DialogFrame::openNotEnoughDialog(kNotEnoughZ);
    clickClose(this);
}
