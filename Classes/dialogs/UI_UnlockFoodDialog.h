#pragma once

#include "engine/ui/Layer.h"

class UI_foodPurchaseDelegate;

// The food unlock: an empty layer that keeps its price. Its unlock judges "My_Coins" at the
// tap; short, it closes and opens the not-enough dialog at z 140; enough does nothing yet, and
// the delegate is only stored.
class UI_UnlockFoodDialog : public engine::Layer {
public:
    static constexpr int kNotEnoughZ = 140;

    UI_UnlockFoodDialog() = default;
    static UI_UnlockFoodDialog* create(int price);
    virtual bool init(int price);
    void setFoodPurchaseDelegate(UI_foodPurchaseDelegate* newDelegate) { delegate = newDelegate; }

    void clickUnlock(engine::Ref* sender);
    void clickClose(engine::Ref* sender);
    void loadCB(float) {}

private:
    int price = 0;
    UI_foodPurchaseDelegate* delegate = nullptr;
};
