/*
 * Shows the coin shop, which offers coins for a video ad, and reports to its delegate on closing.
 * A tap on the get button pays nothing here: it records the kind of reward in the shared service
 * and starts the ad. The delegate hears of a possible change when the shop closes, whether or not
 * a video was watched, so it should read the balance afresh.
 */
#include "dialogs/UI_PurchaseCoinsLayer.h"

#include "core/GameSharedService.h"
#include "dialogs/UI_DialogFrame.h"
#include "dialogs/UI_PurchaseCoinsDelegate.h"
#include "engine/base/Array.h"
#include "engine/base/RefFactory.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "platform/KMAD.h"

namespace {

constexpr float kLoadDelay = 1.0f;

}  // namespace

UI_PurchaseCoinsLayer::~UI_PurchaseCoinsLayer() {
    // Null when init failed before the array was made; the destructor runs in that case too.
    if (shopItems)
        shopItems->release();
}

UI_PurchaseCoinsLayer* UI_PurchaseCoinsLayer::create(UI_PurchaseCoinsDelegate* delegate) {
    return engine::createAutoreleased<UI_PurchaseCoinsLayer>(delegate);
}

bool UI_PurchaseCoinsLayer::init(UI_PurchaseCoinsDelegate* shopDelegate) {
    if (!engine::Layer::init())
        return false;
    delegate = shopDelegate;
    shopItems = engine::Array::create();
    // Gives the shop its own reference to the array, which the destructor gives back; the two
    // belong together.
    shopItems->retain();
    scheduleOnce(timer_selector(UI_PurchaseCoinsLayer::loadCB), kLoadDelay);
    engine::Sprite* panel =
        UI_DialogFrame::build(this, "ui_azjmb.png", UI_DialogFrame::windowBackdrop(), &popLayer);
    if (!panel)
        return false;
    const float middle = panel->getContentSize().width / 2;
    UI_DialogFrame::addButton(UI_DialogFrame::addMenu(panel), "ui_gban_1.png", "ui_gban_2.png", this,
                              menu_handler(UI_PurchaseCoinsLayer::goBack), engine::Vec2(535, 505));
    UI_DialogFrame::addPicture(panel, "ui_azwz.png", engine::Vec2(middle, 342));
    UI_DialogFrame::addButton(UI_DialogFrame::addMenu(panel), "ui_get_1.png", "ui_get_2.png", this,
                              menu_handler(UI_PurchaseCoinsLayer::clickGetByVideoCallback),
                              engine::Vec2(middle, 128));
    return true;
}

void UI_PurchaseCoinsLayer::clickGetByVideoCallback(engine::Ref*) {
    UI_DialogFrame::playClick();
    // Set before the ad is started, so the kind is already in place for whatever the ad sets off.
    // The field is shared, so the latest request decides.
    GameSharedService::getGameInstance()->unityAdsRewardKind = GameSharedService::kUnityAdsRewardCoins;
    KMAD::showUnityAds();
}

void UI_PurchaseCoinsLayer::clickGetByMiniGameCallback(engine::Ref* sender) {
    clickGetByVideoCallback(sender);
}

void UI_PurchaseCoinsLayer::setAllMenuItemEnable(bool enable) {
    // Needs init to have made the array, as it is not checked for null here.
    for (engine::Ref* object : *shopItems) {
        // The array holds plain Refs; objects that are not menu items are passed over.
        if (auto* item = dynamic_cast<engine::MenuItem*>(object))
            item->setEnabled(enable);
    }
}

void UI_PurchaseCoinsLayer::goBack(engine::Ref*) {
    UI_DialogFrame::playClick();
    if (delegate) {
        // Both reports come before the removal, while the shop is still in the tree, and the coins
        // come first so that the closing handler can rely on refreshed figures.
        delegate->coinsChanged();
        delegate->purchaseCoinsClosed();
    }
    removeFromParentAndCleanup(true);
}
