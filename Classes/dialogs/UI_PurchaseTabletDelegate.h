#pragma once

// Told by the tablet dialog (UI_PurchaseTabletDialog) after it has taken the tablet's coins.
class UI_PurchaseTabletDelegate {
public:
    virtual void tabletPurchased() = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_PurchaseTabletDelegate() = default;
};
