/*
 * Fills the shared coin offer with the energy refill's pictures, heights and price, and closes
 * once the price is covered.
 */
#include "dialogs/UI_EnergyNotEnoughDialog.h"

#include "engine/base/RefFactory.h"

UI_EnergyNotEnoughDialog* UI_EnergyNotEnoughDialog::create() {
    return engine::createAutoreleased<UI_EnergyNotEnoughDialog>();
}

bool UI_EnergyNotEnoughDialog::init() {
    return initOffer({"qvo_ui_wz_6.png", "qvo_ui_sys.png", 360, 1.0f, 226}, kPrice);
}

void UI_EnergyNotEnoughDialog::purchase(int) {
    clickClose(this);
}
