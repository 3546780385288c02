/*
 * Keeps a food price and compares it with the stored coins when unlock is tapped.
 */
#include "dialogs/UI_UnlockFoodDialog.h"

#include "core/GameDataService.h"
#include "dialogs/UI_DialogFrame.h"
#include "engine/base/RefFactory.h"

UI_UnlockFoodDialog* UI_UnlockFoodDialog::create(int price) {
    return engine::createAutoreleased<UI_UnlockFoodDialog>(price);
}

bool UI_UnlockFoodDialog::init(int foodPrice) {
    if (!Layer::init())
        return false;
    price = foodPrice;
    return true;
}

void UI_UnlockFoodDialog::clickUnlock(engine::Ref*) {
    // A price equal to the balance counts as affordable: at price 200, 200 coins return here,
    // while 199 go on to the not-enough dialog.
    if (price <= GameDataService::getGameInstance()->getCurrentCoins())
        return;
    clickClose(this);
    UI_DialogFrame::openNotEnoughDialog(kNotEnoughZ);
}

void UI_UnlockFoodDialog::clickClose(engine::Ref*) {
    UI_DialogFrame::close(this);
}
