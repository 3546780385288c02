#pragma once

// Told by the potion dialog (UI_PurchasePotionDialog) after it has taken the potion's coins.
class UI_PurchasePotionDelegate {
public:
    virtual void potionPurchased(bool potionKind) = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_PurchasePotionDelegate() = default;
};
