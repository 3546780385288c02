/*
 * Builds the tool unlock dialog and settles its purchase. init keeps the tool node and the price,
 * then fills the panel with a menu of two buttons and a title carrying the level badge. A tap on
 * the buy button reads the balance afresh and ends in clickClose whether or not the coins suffice.
 * Missing title or button pictures leave out just their own part, but a missing panel makes init
 * fail.
 */
#include "dialogs/UI_UnlockToolDialog.h"

#include <string>

#include "core/GameDataService.h"
#include "dialogs/UI_DialogFrame.h"
#include "dialogs/UI_ToolPurchaseDelegate.h"
#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr float kLoadDelay = 0.6f;
// The close button's centre sits this share of its size in from the panel's corner.
constexpr float kCloseInset = 0.35f;
constexpr float kInsideButtonY = 54;
constexpr float kBadgeScale = 0.8f;
const engine::Vec2 kBadgeOnTitle(232, 150);

// "My_Coins" as stored now.
int storedCoins() {
    return GameDataService::getGameInstance()->getCurrentCoins();
}

}  // namespace

UI_UnlockToolDialog::~UI_UnlockToolDialog() {
    if (tool)
        tool->release();
}

UI_UnlockToolDialog* UI_UnlockToolDialog::create(engine::Node* tool, int price, int unlockLevel) {
    return engine::createAutoreleased<UI_UnlockToolDialog>(tool, price, unlockLevel);
}

bool UI_UnlockToolDialog::init(engine::Node* toolNode, int toolPrice, int unlockLevel) {
    if (!Layer::init())
        return false;
    // The node is retained before the panel is built, so the destructor's release has its match
    // even when init goes on to return false. A null tool is accepted and reaches the delegate as
    // null.
    tool = toolNode;
    if (tool)
        tool->retain();
    price = toolPrice;
    currentCoins = storedCoins();
    scheduleOnce(timer_selector(UI_UnlockToolDialog::loadCB), kLoadDelay);
    engine::Sprite* panel =
        UI_DialogFrame::build(this, "ui_gmdk.png", UI_DialogFrame::designWidthBackdrop(), &popLayer);
    if (!panel)
        return false;
    addButtons(panel);
    addTitle(panel, unlockLevel);
    return true;
}

void UI_UnlockToolDialog::addButtons(engine::Node* panel) {
    const engine::Size& panelSize = panel->getContentSize();
    engine::Menu* menu = UI_DialogFrame::addMenu(panel);
    if (engine::MenuItemImage* buy = UI_DialogFrame::addButton(menu, "ui_gmdj_1.png", "ui_gmdj_2.png", this,
                                                               menu_handler(UI_UnlockToolDialog::clickUnlock),
                                                               engine::Vec2(panelSize.width / 2, 120)))
        addPriceTo(buy);
    if (engine::MenuItemImage* close =
            UI_DialogFrame::addButton(menu, "qvo_ui_gbbtn_1.png", "qvo_ui_gbbtn_2.png", this,
                                      menu_handler(UI_UnlockToolDialog::clickClose), engine::Vec2::ZERO)) {
        // The button's size is known only once it exists, so it is made at zero and moved here. On
        // a 600 by 500 panel an 80 by 80 button gets its centre at 572, 472.
        const engine::Size& size = close->getContentSize();
        close->setPosition(panelSize.width - kCloseInset * size.width,
                           panelSize.height - kCloseInset * size.height);
    }
}

// Children of the button, so drawn above its pictures.
void UI_UnlockToolDialog::addPriceTo(engine::Node* button) {
    const engine::Size& size = button->getContentSize();
    // The coin is placed after loading because its x depends on its own width: a coin 40 wide on a
    // button 200 wide stands at x 160.
    if (engine::Sprite* coin = UI_DialogFrame::addPicture(button, "ui_gold.png", engine::Vec2::ZERO))
        coin->setPosition(size.width - coin->getContentSize().width, kInsideButtonY);
    engine::Label* priceLabel =
        engine::Label::createWithBMFont("bmfonts/ui_gmdj_sz.fnt", std::to_string(price));
    priceLabel->setPosition(size.width / 2, kInsideButtonY);
    button->addChild(priceLabel);
}

void UI_UnlockToolDialog::addTitle(engine::Node* panel, int unlockLevel) {
    engine::Sprite* title = UI_DialogFrame::addPicture(panel, "ui_gmwz_1.png",
                                                       engine::Vec2(panel->getContentSize().width / 2, 410));
    if (!title)
        return;
    if (engine::Sprite* badge = UI_DialogFrame::addPicture(title, "ui_xsts_gk_11.png", kBadgeOnTitle))
        badge->setScale(kBadgeScale);
    // The number takes the badge's point and scale so that it sits on the badge; it is added even
    // when the badge picture is missing.
    engine::Label* level =
        engine::Label::createWithBMFont("bmfonts/ui_xsts_gk.fnt", std::to_string(unlockLevel));
    level->setScale(kBadgeScale);
    level->setPosition(kBadgeOnTitle);
    title->addChild(level);
}

void UI_UnlockToolDialog::clickUnlock(engine::Ref*) {
    const int balance = storedCoins();
    // An exact balance is enough: 300 coins buy a tool at 300 and leave 0.
    if (price > balance) {
        // After the close no instance member is read: the not-enough dialog needs only the static
        // z value.
        clickClose(this);
        UI_DialogFrame::openNotEnoughDialog(kNotEnoughZ);
        return;
    }
    // The new balance is stored before the delegate is told, so a delegate that reads the coins
    // sees them already reduced.
    GameDataService::getGameInstance()->setCurrentCoins(balance - price);
    // The delegate is called before the close, since closing can end this dialog and with it the
    // hold on the tool node.
    if (delegate)
        delegate->toolPurchased(tool);
    clickClose(this);
}

void UI_UnlockToolDialog::clickClose(engine::Ref*) {
    UI_DialogFrame::close(this);
}
