/*
 * Runs the coin-spending dialogs on a test host and judges each purchase from outside: by the
 * coins on disk, the nodes still showing, the click count and the calls the delegate recorded. A
 * test stores a balance, opens an offer through SpendDialog and calls buy(). openOffer() has to
 * come first, because it fills the fields that buy() and the later checks read. SpendRule and
 * BalanceAtTheTap feed the same fixture from parameter tables, while the plain tests cover single
 * paths and the layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "dialogs/UI_EnergyNotEnoughDialog.h"
#include "dialogs/UI_NotEnoughDialog.h"
#include "dialogs/UI_PurchaseCoinsLayer.h"
#include "dialogs/UI_PurchasePotionDialog.h"
#include "dialogs/UI_PurchaseTabletDialog.h"
#include "dialogs/UI_UnlockFoodDialog.h"
#include "dialogs/UI_UnlockToolDialog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/dialogs/DialogTestSupport.h"

using engine::Vec2;

// The coin-spending dialogs: modal frame, the spend rule, the balance judged at the tap, and
// where their pieces sit.
namespace {

// The energy dialog is created without a price, so the shared checks fit it only while this equals
// its own. The balances 299 and 300 and the label text "300" below depend on the value too.
constexpr int kPrice = 300;
// Buttons are found by their picture. Energy, potion and tablet share this one, and the tool
// dialog has its own.
constexpr const char* kBuy = "qvo_ui_get_1.png";
constexpr const char* kToolBuy = "ui_gmdj_1.png";
constexpr const char* kToolPicture = "ui_smtr_1.png";
constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";

// Potion and OtherPotion open the same dialog class and differ in the flag passed to create(),
// which the delegate gets back as "true" or "false".
enum class Offer { Energy, Potion, OtherPotion, Tablet, Tool, Food };

const char* nameOf(Offer offer) {
    switch (offer) {
        case Offer::Energy:
            return "energy";
        case Offer::Potion:
            return "potion";
        case Offer::OtherPotion:
            return "other potion";
        case Offer::Tablet:
            return "tablet";
        case Offer::Tool:
            return "tool";
        case Offer::Food:
            return "food";
    }
    return "";
}

// gtest finds this by argument-dependent lookup, so it must stay in Offer's namespace.
// BalanceAtTheTap has no name generator, and its failures show the offer's name through this
// function.
void PrintTo(Offer offer, std::ostream* out) {
    *out << nameOf(offer);
}

class SpendDialog : public dialogtest::DialogTest {
protected:
    // Opens the offer for kPrice (the energy refill's own price) and waits out the pop-in.
    engine::Node* openOffer(Offer offer, bool withDelegate) {
        // Set together with dialog: buy() picks its route, and the type it casts dialog to, from
        // this value.
        offered = offer;
        dialog = open<engine::Node>([&]() -> engine::Node* { return make(offer, withDelegate); });
        stepToFrame(12);
        return dialog;
    }
    // Runs inside open(), so the delegate is in place before the dialog is handed over. Each
    // dialog has its own setter, which is why the cases can't share one call.
    engine::Node* make(Offer offer, bool withDelegate) {
        switch (offer) {
            case Offer::Energy:
                // No delegate is set here, so withDelegate makes no difference to the energy
                // offer.
                return UI_EnergyNotEnoughDialog::create();
            case Offer::Potion:
            case Offer::OtherPotion: {
                auto* potion = UI_PurchasePotionDialog::create(kPrice, offer == Offer::Potion);
                if (withDelegate)
                    potion->setPurchasePotionDelegate(caller);
                return potion;
            }
            case Offer::Tablet: {
                auto* tablet = UI_PurchaseTabletDialog::create(kPrice);
                if (withDelegate)
                    tablet->setPurchaseTabletDelegate(caller);
                return tablet;
            }
            case Offer::Tool: {
                tool = engine::Sprite::create(kToolPicture);
                // The sprite gets a parent of its own so that a test can later take it away from
                // there while the dialog is open.
                caller->addChild(tool);
                auto* unlock = UI_UnlockToolDialog::create(tool, kPrice, 7);
                if (withDelegate)
                    unlock->setToolPurchaseDelegate(caller);
                return unlock;
            }
            case Offer::Food: {
                auto* food = UI_UnlockFoodDialog::create(kPrice);
                if (withDelegate)
                    food->setFoodPurchaseDelegate(caller);
                return food;
            }
        }
        return nullptr;
    }
    // The buy button's tap; the food dialog has none, so its operation runs in an input phase.
    void buy() {
        if (offered == Offer::Food) {
            auto* food = static_cast<UI_UnlockFoodDialog*>(dialog);
            // Queued for the coming frame's input phase and run by the step below, so the
            // operation happens at the point of a frame where a tap would be handled.
            host.atFrame(host.frame() + 1, engine::FramePhase::Input, [food] { food->clickUnlock(food); });
            host.step();
            return;
        }
        tapButton(offered == Offer::Tool ? kToolBuy : kBuy);
    }
    // Leaves the not-enough dialog out, so zero means that the offer itself has closed, whatever
    // opened in its place.
    std::size_t spendDialogsShowing() const {
        return showing<UI_EnergyNotEnoughDialog>() + showing<UI_PurchasePotionDialog>() +
               showing<UI_PurchaseTabletDialog>() + showing<UI_UnlockToolDialog>() +
               showing<UI_UnlockFoodDialog>();
    }
    // Accepts the dialog only as a direct child of the running scene; one hanging under another
    // node gives null. It looks at the first match alone, so a duplicate has to be caught by
    // counting with showing().
    UI_NotEnoughDialog* notEnoughOnScene() const {
        auto* found = host.findFirst<UI_NotEnoughDialog>();
        return found && found->getParent() == host.runningScene() ? found : nullptr;
    }

    Offer offered = Offer::Energy;
    engine::Node* dialog = nullptr;
    // Stays null unless the offer is Tool. The tests use it to compare identity and to detach the
    // sprite.
    engine::Sprite* tool = nullptr;
};

// Opens the dialog directly because openOffer() steps to frame 12, by which time the panel has
// left its starting scale of 0.3.
TEST_F(SpendDialog, TheEnergyOfferIsModalAndAShortBalanceLeadsToTheShop) {
    storeCoins(299);
    auto* energy = open<UI_EnergyNotEnoughDialog>([] { return UI_EnergyNotEnoughDialog::create(); });
    ASSERT_NE(energy, nullptr);
    engine::Sprite* panel = picture("qvo_ui_tckt.png");
    engine::LayerColor* backdrop = backdropOf(energy);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.3f);
    stepToFrame(12);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    stepToFrame(18);
    EXPECT_EQ(backdrop->getOpacity(), 150);

    // None of these touches may close the dialog, make a click or reach what lies beneath, whether
    // they land on the panel or beside it.
    for (const Vec2 outside : {Vec2(20, 20), Vec2(320, 480), Vec2(600, 900), Vec2(320, 300), Vec2(100, 700)})
        tap(outside);
    EXPECT_EQ(showing<UI_EnergyNotEnoughDialog>(), 1u);
    EXPECT_EQ(touchesBeneath(), 0u);
    EXPECT_EQ(clicks(), 0u);

    tapButton(kBuy);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(showing<UI_EnergyNotEnoughDialog>(), 0u);
    UI_NotEnoughDialog* notEnough = notEnoughOnScene();
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->getLocalZOrder(), 110);
    EXPECT_NE(picture("ui_wz_1.png"), nullptr);

    // The not-enough dialog gets frames of its own before its button is tapped.
    host.step(12);
    tapButton("ui_tcba_5.png");
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), 0u);
    auto* shop = host.findFirst<UI_PurchaseCoinsLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), host.runningScene());
    EXPECT_EQ(shop->getLocalZOrder(), 110);
    EXPECT_EQ(coinsOnDisk(), 299);
}

// A balance equal to the price counts as enough. The energy dialog takes nothing itself, so the
// 300 coins must still be there afterwards.
TEST_F(SpendDialog, EnoughForTheEnergyRefillOnlyClosesIt) {
    storeCoins(300);
    openOffer(Offer::Energy, false);
    buy();
    EXPECT_EQ(spendDialogsShowing(), 0u);
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), 0u);
    EXPECT_EQ(coinsOnDisk(), 300);
}

// The spend rule over every offer, a balance below, at and above the price, with and without
// a delegate.
using RuleCase = std::tuple<Offer, int, bool>;

class SpendRule : public SpendDialog, public testing::WithParamInterface<RuleCase> {};

TEST_P(SpendRule, ShortOpensTheNotEnoughDialogAndEnoughPaysAsTheOfferSays) {
    const auto [offer, balance, withDelegate] = GetParam();
    storeCoins(balance);
    // Created after the balance is stored, so it records only what is sent from the opening of the
    // offer onwards.
    coretest::NotificationRecorder coinsChanged{kCoinsChanged};
    ASSERT_NE(openOffer(offer, withDelegate), nullptr);
    if (offer == Offer::Potion || offer == Offer::OtherPotion || offer == Offer::Tablet) {
        const char* title = offer == Offer::Potion   ? "qvo_ui_wz_1.png"
                            : offer == Offer::Tablet ? "qvo_ui_wz_4.png"
                                                     : "qvo_ui_wz_3.png";
        EXPECT_NE(picture(title), nullptr) << title;
    }

    buy();

    const bool isShort = balance < kPrice;
    // The tool dialog pays even with nobody to tell, while potion and tablet pay only with a
    // delegate. With 1000 coins a told potion leaves 700 and an untold one leaves 1000. Energy and
    // food never take coins here.
    const bool pays = !isShort && (offer == Offer::Tool ||
                                   (withDelegate && offer != Offer::Energy && offer != Offer::Food));
    EXPECT_EQ(coinsOnDisk(), pays ? balance - kPrice : balance);
    EXPECT_EQ(coinsChanged.frames.size(), pays ? 1u : 0u);
    // The food operation is called without a button, so a sufficient balance makes no click, yet a
    // short one still counts one.
    EXPECT_EQ(clicks(), !isShort && offer == Offer::Food ? 0u : 1u);
    // Only the food dialog stays after a purchase; a short balance leaves the not-enough dialog.
    EXPECT_EQ(spendDialogsShowing(), !isShort && offer == Offer::Food ? 1u : 0u);
    UI_NotEnoughDialog* notEnough = notEnoughOnScene();
    EXPECT_EQ(notEnough != nullptr, isShort);
    // The count would reveal a second not-enough dialog, which the pointer above can't show.
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), isShort ? 1u : 0u);
    if (notEnough) {
        EXPECT_EQ(notEnough->getLocalZOrder(), offer == Offer::Tool || offer == Offer::Food ? 140 : 110);
    }

    // An untold tool purchase pays without a call, so paying alone doesn't mean that a call was
    // recorded.
    const bool told = pays && withDelegate;
    ASSERT_EQ(caller->calls().size(), told ? 1u : 0u);
    if (!told)
        return;
    const testsupport::DialogHost::Call& call = caller->calls().front();
    switch (offer) {
        case Offer::Potion:
        case Offer::OtherPotion:
            EXPECT_EQ(call.operation, "potionPurchased");
            EXPECT_EQ(call.argument, offer == Offer::Potion ? "true" : "false");
            break;
        case Offer::Tablet:
            EXPECT_EQ(call.operation, "tabletPurchased");
            break;
        // Only Tool gets here, since energy and food never pay and have returned above.
        default:
            EXPECT_EQ(call.operation, "toolPurchased");
            EXPECT_EQ(call.node, tool);
            break;
    }
}

// gtest allows only letters, digits and underscores in these names and needs them unique.
// {OtherPotion, 299, true} first gives "other potion_299_told", then the loop turns the space into
// an underscore.
std::string ruleName(const testing::TestParamInfo<RuleCase>& info) {
    std::string name = nameOf(std::get<0>(info.param));
    name += "_" + std::to_string(std::get<1>(info.param)) + (std::get<2>(info.param) ? "_told" : "_untold");
    for (char& c : name)
        c = c == ' ' ? '_' : c;
    return name;
}

// Six offers, three balances and two delegate settings make 36 cases; 299 and 300 stand on either
// side of the price limit.
INSTANTIATE_TEST_SUITE_P(Offers, SpendRule,
                         testing::Combine(testing::Values(Offer::Energy, Offer::Potion, Offer::OtherPotion,
                                                          Offer::Tablet, Offer::Tool, Offer::Food),
                                          testing::Values(299, 300, 1000), testing::Bool()),
                         ruleName);

// Opened with exactly the price, then the stored balance changes before the tap.
using LaterBalance = std::tuple<Offer, int>;

class BalanceAtTheTap : public SpendDialog, public testing::WithParamInterface<LaterBalance> {};

// Starting from 300, a later 1000 must end at 700; paying from the balance seen at opening would
// leave 0. A later 100 must stay 100 and bring up the not-enough dialog.
TEST_P(BalanceAtTheTap, TheStoredBalanceIsJudgedAndNeverOverwritten) {
    const auto [offer, later] = GetParam();
    storeCoins(kPrice);
    openOffer(offer, true);
    storeCoins(later);

    buy();

    const bool isShort = later < kPrice;
    EXPECT_EQ(notEnoughOnScene() != nullptr, isShort);
    EXPECT_EQ(spendDialogsShowing(), 0u);
    EXPECT_EQ(coinsOnDisk(), isShort || offer == Offer::Energy ? later : later - kPrice);
}

// Food doesn't fit this table: with enough coins it stays open and takes nothing, while the test
// expects no offer showing and the price gone.
INSTANTIATE_TEST_SUITE_P(Offers, BalanceAtTheTap,
                         testing::Combine(testing::Values(Offer::Energy, Offer::Potion, Offer::Tablet),
                                          testing::Values(1000, 100)));

TEST_F(SpendDialog, TheToolDialogJudgesTheBalanceAtTheTap) {
    storeCoins(500);
    openOffer(Offer::Tool, true);
    storeCoins(100);
    buy();
    UI_NotEnoughDialog* notEnough = notEnoughOnScene();
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->getLocalZOrder(), 140);
    EXPECT_EQ(coinsOnDisk(), 100);
}

TEST_F(SpendDialog, AToolThatLeftItsParentStillReachesTheDelegateAlive) {
    storeCoins(500);
    openOffer(Offer::Tool, true);
    // A whole frame runs between the removal and the tap, so the purchase takes place with the
    // sprite already detached.
    tool->removeFromParentAndCleanup(true);
    host.step();
    buy();
    ASSERT_EQ(caller->callsTo("toolPurchased"), 1u);
    // The caller looked at the node during the call: alive, without a parent.
    EXPECT_EQ(caller->calls().front().node, tool);
    EXPECT_EQ(caller->calls().front().argument,
              std::string("Sprite \"") + kToolPicture + "\" without a parent");
    EXPECT_EQ(coinsOnDisk(), 200);
}

TEST_F(SpendDialog, ThePriceStartsAtTheCoinsRightEdgeOnItsHeight) {
    auto* energy = open<UI_EnergyNotEnoughDialog>([] { return UI_EnergyNotEnoughDialog::create(); });
    stepToFrame(12);
    engine::Sprite* panel = picture("qvo_ui_tckt.png");
    engine::Sprite* coin = picture("qvo_ui_gold.png");
    engine::Sprite* title = picture("qvo_ui_wz_6.png");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(coin->getPosition(), Vec2(220, 226));
    // Puts the title's top edge at 580 whatever its picture's height: one 60 high has its centre
    // at 550.
    EXPECT_EQ(title->getPosition(),
              Vec2(panel->getContentSize().width / 2, 580 - title->getContentSize().height / 2));

    // The coin is centred on x 220, so half its width leads to its right edge: a coin 40 wide puts
    // the first digit at 240.
    float left = 220 + coin->getContentSize().width / 2;
    for (const char* digit : {"qvo_ui_szl_4.png", "qvo_ui_szl_1.png", "qvo_ui_szl_1.png"}) {
        SCOPED_TRACE(digit);
        ASSERT_FALSE(host.findByPicture(digit).empty());
    }
    // Searches the panel's subtree alone; rfind with position 0 tests whether the name begins with
    // the prefix.
    const auto glyphs = testsupport::NodeFinder::where(panel, [](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTextureName().rfind("qvo_ui_szl_", 0) == 0;
    });
    ASSERT_EQ(glyphs.size(), 3u);
    // The price 300 in glyph pictures: the number in the name is one above the digit, so 3 uses
    // picture 4 and 0 uses picture 1.
    const char* expected[] = {"qvo_ui_szl_4.png", "qvo_ui_szl_1.png", "qvo_ui_szl_1.png"};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        auto* glyph = static_cast<engine::Sprite*>(glyphs[i]);
        EXPECT_EQ(glyph->getTextureName(), expected[i]);
        const engine::Size& size = glyph->getContentSize();
        // Going through world space gives the glyph's left edge in panel coordinates, whichever
        // node is its parent. Each glyph must start exactly where the one before it ended.
        const Vec2 leftMiddle =
            panel->convertToNodeSpace(glyph->convertToWorldSpace(Vec2(0, size.height / 2)));
        EXPECT_NEAR(leftMiddle.x, left, 1e-3);
        EXPECT_NEAR(leftMiddle.y, 226, 1e-3);
        left += size.width;
    }
}

TEST_F(SpendDialog, TheToolDialogShowsTheLevelOnItsBadgeAndThePriceInItsButton) {
    openOffer(Offer::Tool, true);
    engine::Sprite* panel = picture("ui_gmdk.png");
    engine::Sprite* badge = picture("ui_xsts_gk_11.png");
    engine::Sprite* coin = picture("ui_gold.png");
    engine::MenuItemImage* buyItem = button(kToolBuy);
    engine::MenuItemImage* close = button("qvo_ui_gbbtn_1.png");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(buyItem, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(badge->getPosition(), Vec2(232, 150));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.8f);

    engine::Label* level = nullptr;
    engine::Label* price = nullptr;
    // Any label that doesn't read "7" is taken as the price, so its text is checked separately
    // below.
    for (engine::Label* label : host.findAll<engine::Label>())
        (label->getString() == "7" ? level : price) = label;
    ASSERT_NE(level, nullptr);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "300");
    EXPECT_FLOAT_EQ(level->getScale(), 0.8f);
    const Vec2 levelCentre = dialogtest::centreOf(level);
    const Vec2 badgeCentre = dialogtest::centreOf(badge);
    EXPECT_NEAR(levelCentre.x, badgeCentre.x, 1e-3);
    EXPECT_NEAR(levelCentre.y, badgeCentre.y, 1e-3);

    // Coin and price are children of the button, above its pictures.
    const engine::Size& buttonSize = buyItem->getContentSize();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getParent(), buyItem);
    EXPECT_EQ(coin->getPosition(), Vec2(buttonSize.width - coin->getContentSize().width, 54));
    EXPECT_EQ(price->getParent(), buyItem);
    EXPECT_EQ(price->getPosition(), Vec2(buttonSize.width / 2, 54));
    EXPECT_GT(coin->getLocalZOrder(), engine::MenuItemImage::PICTURE_Z_ORDER);
    EXPECT_GT(price->getLocalZOrder(), engine::MenuItemImage::PICTURE_Z_ORDER);

    const engine::Size& panelSize = panel->getContentSize();
    const engine::Size& closeSize = close->getContentSize();
    // The button sits 0.35 of its own size in from the top right corner: one 100 wide is placed 35
    // inside the panel's right edge.
    EXPECT_EQ(close->getPosition(),
              Vec2(panelSize.width - 0.35f * closeSize.width, panelSize.height - 0.35f * closeSize.height));
}

// The same button that leads to the shop in the energy test must only close the dialog here.
TEST_F(SpendDialog, WithoutTheShopOfferTheMessageSaysSo) {
    ASSERT_NE(open<UI_NotEnoughDialog>([] { return UI_NotEnoughDialog::create(false); }), nullptr);
    EXPECT_NE(picture("ui_wz_2.png"), nullptr);
    EXPECT_EQ(picture("ui_wz_1.png"), nullptr);
    stepToFrame(12);
    tapButton("ui_tcba_5.png");
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), 0u);
    EXPECT_EQ(showing<UI_PurchaseCoinsLayer>(), 0u);
}

}  // namespace
