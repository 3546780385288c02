/*
 * Builds the panel the coin offers share and settles a tap on the buy button against the stored
 * balance. A subclass enters through initOffer, which notes the price, has UI_DialogFrame raise
 * the panel and then fills it in the panel's own coordinates. From there the buttons drive it: a
 * covered price leads to the subclass's purchase(), a price above the balance to
 * showShortOfCoins(). The price has to be set before the content is built, since the label is made
 * from it.
 */
#include "dialogs/UI_CoinOfferDialog.h"

#include <string>

#include "core/GameDataService.h"
#include "dialogs/UI_DialogFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVImageLabelSpriteFormated.h"

namespace {

constexpr const char* kPanel = "qvo_ui_tckt.png";
constexpr const char* kCoin = "qvo_ui_gold.png";
constexpr const char* kBuyNormal = "qvo_ui_get_1.png";
constexpr const char* kBuySelected = "qvo_ui_get_2.png";
constexpr const char* kCloseNormal = "qvo_ui_gbbtn_1.png";
constexpr const char* kCloseSelected = "qvo_ui_gbbtn_2.png";
constexpr float kTitleTop = 580;
constexpr float kCoinX = 220;
constexpr float kBuyY = 83;
const engine::Vec2 kClosePlace(532, 659);
const engine::Vec2 kGlyphAnchor(0.0f, 0.5f);

GameDataService* playerData() {
    return GameDataService::getGameInstance();
}

}  // namespace

KVImageLabelSpriteFormated* UI_CoinOfferDialog::fontCoinsNumber(KVImageLabelSpriteFileType fileType,
                                                                KVImageLabelSpriteTextAlignment alignment,
                                                                unsigned maxLength, unsigned remainder) {
    return TQUtilities::digitLabel(fileType, alignment, maxLength, remainder, "qvo_ui_szl_", 1);
}

bool UI_CoinOfferDialog::initOffer(const Offer& offer, int offerPrice) {
    if (!Layer::init())
        return false;
    // Multiplies the fixed coordinates and the Offer's heights; the panel's middle is measured
    // from the panel itself and pictureScale is applied as given, so neither is multiplied.
    layoutScale = 1.0f;
    price = offerPrice;
    currentCoins = playerData()->getCurrentCoins();
    engine::Sprite* panel = UI_DialogFrame::build(this, kPanel, UI_DialogFrame::windowBackdrop(), &popLayer);
    if (!panel)
        return false;
    addContent(panel, offer);
    return true;
}

void UI_CoinOfferDialog::addContent(engine::Node* panel, const Offer& offer) {
    const float middle = panel->getContentSize().width / 2;
    // Added at zero first because its height is needed to place it by its top edge: a title 60
    // high gets its centre at 580 − 30 = 550.
    if (engine::Sprite* title = UI_DialogFrame::addPicture(panel, offer.title, engine::Vec2::ZERO))
        title->setPosition(middle, (kTitleTop - title->getContentSize().height / 2) * layoutScale);
    // A picture that cannot be loaded only leaves a gap; the price and the buttons are still
    // built.
    if (engine::Sprite* picture = UI_DialogFrame::addPicture(
            panel, offer.picture, engine::Vec2(middle, offer.pictureY * layoutScale)))
        picture->setScale(offer.pictureScale);
    addPrice(panel, scaled(kCoinX, offer.coinY));
    engine::Menu* menu = UI_DialogFrame::addMenu(panel);
    UI_DialogFrame::addButton(menu, kBuyNormal, kBuySelected, this,
                              menu_handler(UI_CoinOfferDialog::clickGetCoins),
                              engine::Vec2(middle, kBuyY * layoutScale));
    UI_DialogFrame::addButton(menu, kCloseNormal, kCloseSelected, this,
                              menu_handler(UI_CoinOfferDialog::clickClose),
                              scaled(kClosePlace.x, kClosePlace.y));
}

// The digits start at the coin's right edge, each centred on its height.
void UI_CoinOfferDialog::addPrice(engine::Node* panel, const engine::Vec2& coinPlace) {
    engine::Sprite* coin = UI_DialogFrame::addPicture(panel, kCoin, coinPlace);
    KVImageLabelSpriteFormated* label =
        fontCoinsNumber(kKVImageLabelSpriteFileTypeImage, kKVImageLabelSpriteTextAlignmentLeft, 0, 0);
    if (!label)
        return;
    // A coin 60 wide at x 220 puts the first digit at 250. Without the coin picture the digits
    // start at 220, where its centre would have been.
    const float coinHalfWidth = coin ? coin->getContentSize().width / 2 : 0.0f;
    label->setAnchorPoint(kGlyphAnchor);
    label->setText(std::to_string(price).c_str());
    label->setPosition(coinPlace.x + coinHalfWidth, coinPlace.y);
    panel->addChild(label);
}

// Judged by the balance stored now: coins paid in while the dialog was open count, and a
// purchase never writes back a stale balance.
void UI_CoinOfferDialog::clickGetCoins(engine::Ref*) {
    const int balance = playerData()->getCurrentCoins();
    // Strictly greater, so an exact balance buys: at a price of 300, 300 coins go on to the
    // purchase and 299 do not.
    if (price > balance) {
        showShortOfCoins();
        return;
    }
    // Hands on the balance just judged, so that takeCoins subtracts from the same figure the check
    // passed.
    purchase(balance);
}

void UI_CoinOfferDialog::clickClose(engine::Ref*) {
    UI_DialogFrame::close(this);
}

void UI_CoinOfferDialog::showShortOfCoins() {
    // Closing can drop the last reference to this dialog, so the step after it is a static call
    // with a constant and touches no member.
    clickClose(this);
    UI_DialogFrame::openNotEnoughDialog(kNotEnoughZ);
}

void UI_CoinOfferDialog::takeCoins(int balance) const {
    // Makes no check of its own: the caller passes a balance of at least the price, or a negative
    // amount is stored. From 500 coins a price of 300 leaves 200.
    playerData()->setCurrentCoins(balance - price);
}
