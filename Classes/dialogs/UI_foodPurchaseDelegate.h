#pragma once

// Stored by the food unlock dialog (UI_UnlockFoodDialog) and never called: the dialog has nothing to report
// yet.
class UI_foodPurchaseDelegate {
protected:
    // The owner is never deleted through this interface.
    ~UI_foodPurchaseDelegate() = default;
};
