/*
 * Shows the coins-not-enough message and leads on to the coin shop if that was offered at
 * creation. The offer decides two things: which message picture the panel carries and what the
 * main button does after closing the dialog. A missing panel makes init fail, while a missing
 * picture or button is left out.
 */
#include "dialogs/UI_NotEnoughDialog.h"

#include "core/GameDataService.h"
#include "dialogs/UI_DialogFrame.h"
#include "dialogs/UI_PurchaseCoinsLayer.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

UI_NotEnoughDialog* UI_NotEnoughDialog::create(bool offerShop) {
    return engine::createAutoreleased<UI_NotEnoughDialog>(offerShop);
}

bool UI_NotEnoughDialog::init(bool shopOffered) {
    if (!Layer::init())
        return false;
    // Has to be stored before the panel is built, since the message picture is chosen by it.
    offerShop = shopOffered;
    currentCoins = GameDataService::getGameInstance()->getCurrentCoins();
    return showCoinsNotEnoughDialog();
}

bool UI_NotEnoughDialog::showCoinsNotEnoughDialog() {
    engine::Sprite* panel =
        UI_DialogFrame::build(this, "ui_jbuz_1.png", UI_DialogFrame::windowBackdrop(), &popLayer);
    if (!panel)
        return false;
    const float middle = panel->getContentSize().width / 2;
    UI_DialogFrame::addPicture(panel, "ui_jbuz_6.png", engine::Vec2(middle, 474));
    UI_DialogFrame::addPicture(panel, offerShop ? "ui_wz_1.png" : "ui_wz_2.png", engine::Vec2(middle, 324));
    engine::Menu* menu = UI_DialogFrame::addMenu(panel);
    UI_DialogFrame::addButton(menu, "ui_tcba_5.png", "ui_tcba_6.png", this,
                              menu_handler(UI_NotEnoughDialog::clickGetCoins), engine::Vec2(middle, 108));
    UI_DialogFrame::addButton(menu, "ui_gban_1.png", "ui_gban_2.png", this,
                              menu_handler(UI_NotEnoughDialog::clickClose), engine::Vec2(530, 496));
    return true;
}

void UI_NotEnoughDialog::clickGetCoins(engine::Ref*) {
    clickClose(this);
    if (!offerShop)
        return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // No delegate is passed, so the shop closes without reporting to anyone.
    UI_PurchaseCoinsLayer* shop = UI_PurchaseCoinsLayer::create(nullptr);
    // With no running scene, or a shop that could not be made, the tap ends with this dialog
    // closed and nothing in its place.
    if (running && shop)
        running->addChild(shop, kShopZ);
}

void UI_NotEnoughDialog::clickClose(engine::Ref*) {
    UI_DialogFrame::close(this);
}
