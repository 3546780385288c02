#pragma once

// Told by the coin shop (UI_PurchaseCoinsLayer) as it closes: first coinsChanged, then
// purchaseCoinsClosed.
class UI_PurchaseCoinsDelegate {
public:
    virtual void coinsChanged() = 0;
    virtual void purchaseCoinsClosed() = 0;

protected:
    // The owner is never deleted through this interface.
    ~UI_PurchaseCoinsDelegate() = default;
};
