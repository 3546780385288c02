/*
 * Runs the dialogs with a picture taken out of the assets, and counts live objects around a full
 * open and close. Picture tests remove their parameter before launch, then check whether create
 * returns null or carries on, what the log names, and whether the dialog still closes. A separate
 * test loads the picture names through the texture cache. The lifetime tests take a factory and a
 * way of closing from a table, run the same round twice and compare the object counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "dialogs/UI_EnergyNotEnoughDialog.h"
#include "dialogs/UI_LevelUpDialog.h"
#include "dialogs/UI_NotEnoughDialog.h"
#include "dialogs/UI_PauseMenuLayer.h"
#include "dialogs/UI_PurchaseCoinsLayer.h"
#include "dialogs/UI_PurchasePotionDialog.h"
#include "dialogs/UI_PurchaseTabletDialog.h"
#include "dialogs/UI_SimpleLevelUpDialog.h"
#include "dialogs/UI_UnlockToolDialog.h"
#include "dialogs/UI_WelcomePeopleTalk.h"
#include "engine/render/TextureCache.h"
#include "game/dialogs/DialogTestSupport.h"

using engine::Vec2;

// Missing pictures, and what every dialog leaves behind when it has closed itself.
namespace {

// Launches the game without the picture named by the test parameter. The empty classes derived
// from it give each picture its own suite, so that tests written for one missing picture are not
// run with another.
class MissingPicture : public dialogtest::DialogTest, public testing::WithParamInterface<const char*> {
protected:
    // Set before the launch, so the picture is already absent when the game first looks for it.
    void beforeLaunch() override { useAssetsWithout({GetParam()}); }
    // Game lines (not the engine's own) naming the picture.
    std::size_t linesNaming(const std::string& picture) {
        std::size_t count = 0;
        // The quotes are part of the search text, so "ui_gold.png" does not match a line naming
        // "qvo_ui_gold.png". A line counts 0 when it begins with "engine: ", since rfind from
        // position 0 can match at the start alone.
        for (const engine::LogLine& line : host.logs().linesContaining("\"" + picture + "\""))
            count += line.text.rfind("engine: ", 0) == 0 ? 0 : 1;
        return count;
    }
};

class WithoutTheOfferPanel : public MissingPicture {};

TEST_P(WithoutTheOfferPanel, NoDialogIsMadeAndTheScreenStaysFree) {
    EXPECT_EQ(UI_EnergyNotEnoughDialog::create(), nullptr);
    // Counted before the second create below, whose own log lines could otherwise be added in.
    EXPECT_EQ(linesNaming(GetParam()), 1u);
    EXPECT_EQ(UI_PurchasePotionDialog::create(300, true), nullptr);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Panel, WithoutTheOfferPanel, testing::Values("qvo_ui_tckt.png"));

class WithoutTheNotEnoughPanel : public MissingPicture {};

TEST_P(WithoutTheNotEnoughPanel, AShortBuyStillClosesAndAddsNothing) {
    // 10 coins against a price of 300: the buy falls short, and the dialog that would say so
    // cannot be built because its panel is missing. The offer must still close, and the balance
    // stay at 10.
    storeCoins(10);
    open<UI_PurchasePotionDialog>([] { return UI_PurchasePotionDialog::create(300, true); });
    stepToFrame(12);
    tapButton("qvo_ui_get_1.png");
    EXPECT_EQ(showing<UI_PurchasePotionDialog>(), 0u);
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), 0u);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_GE(linesNaming(GetParam()), 1u);
    EXPECT_EQ(coinsOnDisk(), 10);
}

INSTANTIATE_TEST_SUITE_P(Panel, WithoutTheNotEnoughPanel, testing::Values("ui_jbuz_1.png"));

class WithoutTheTitle : public MissingPicture {};

TEST_P(WithoutTheTitle, TheDialogBuildsWithoutItAndStillSells) {
    storeCoins(300);
    auto* energy = open<UI_EnergyNotEnoughDialog>([] { return UI_EnergyNotEnoughDialog::create(); });
    ASSERT_NE(energy, nullptr);
    // The missing title is logged once, yet create still returns a dialog, unlike the missing
    // offer panel, which makes it return null.
    EXPECT_EQ(linesNaming(GetParam()), 1u);
    stepToFrame(12);
    tapButton("qvo_ui_get_1.png");
    EXPECT_EQ(showing<UI_EnergyNotEnoughDialog>(), 0u);
    EXPECT_EQ(showing<UI_NotEnoughDialog>(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Title, WithoutTheTitle, testing::Values("qvo_ui_wz_6.png"));

class DialogPictures : public dialogtest::DialogTest {};

TEST_F(DialogPictures, EveryPictureTheDialogsNameResolves) {
    engine::TextureCache* cache = host.director()->getTextureCache();
    std::vector<std::string> names = {"qvo_ui_tckt.png",
                                      "qvo_ui_wz_6.png",
                                      "qvo_ui_wz_1.png",
                                      "qvo_ui_wz_3.png",
                                      "qvo_ui_wz_4.png",
                                      "qvo_ui_sys.png",
                                      "qvo_ui_yst.png",
                                      "qvo_ui_gold.png",
                                      "qvo_ui_get_1.png",
                                      "qvo_ui_get_2.png",
                                      "qvo_ui_gbbtn_1.png",
                                      "qvo_ui_gbbtn_2.png",
                                      "ui_gmdk.png",
                                      "ui_gmwz_1.png",
                                      "ui_xsts_gk_11.png",
                                      "ui_gold.png",
                                      "ui_gmdj_1.png",
                                      "ui_gmdj_2.png",
                                      "ui_jbuz_1.png",
                                      "ui_jbuz_6.png",
                                      "ui_wz_1.png",
                                      "ui_wz_2.png",
                                      "ui_tcba_5.png",
                                      "ui_tcba_6.png",
                                      "ui_gban_1.png",
                                      "ui_gban_2.png",
                                      "ui_azjmb.png",
                                      "ui_azwz.png",
                                      "ui_get_1.png",
                                      "ui_get_2.png",
                                      "ui_tk_mbk.png",
                                      "ui_tk_home_1.png",
                                      "ui_tk_home_2.png",
                                      "ui_tk_share_1.png",
                                      "ui_tk_share_2.png",
                                      "ui_xzg.png",
                                      "ui_update_1.png",
                                      "ui_smtr_1.png",
                                      "MiniGameTip/ui_dhk.png",
                                      "MiniGameTip/ui_dhnr1.png",
                                      "MiniGameTip/ui_dhnr2.png",
                                      "MiniGameTip/ui_dhnr3.png"};
    // Two sets of digit pictures are numbered from 1 and one from 0: the first pass adds
    // qvo_ui_szl_1.png and ui_xsts_gk_1.png, but ui_sz_0.png. The last pass adds numbers 10, 10
    // and 9.
    for (int digit = 0; digit <= 9; ++digit) {
        names.push_back("qvo_ui_szl_" + std::to_string(digit + 1) + ".png");
        names.push_back("ui_xsts_gk_" + std::to_string(digit + 1) + ".png");
        names.push_back("ui_sz_" + std::to_string(digit) + ".png");
    }
    for (const std::string& name : names)
        EXPECT_NE(cache->addImage(name), nullptr) << name;
}

// Each dialog opened and closed from its own callback, twice: the second round leaves the
// live-object count where it found it (the first fills the caches).
struct Lifetime {
    const char* name;
    // Gets the caller so that a dialog with a delegate can be tied to it; the result is not yet in
    // the scene, as open() adds it.
    std::function<engine::Node*(testsupport::DialogHost*)> make;
    // The button that closes it from its own callback; "tap" for a tap anywhere, null when it
    // closes itself.
    const char* closeButton;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on failure; a struct
// without a printer is shown as raw bytes.
void PrintTo(const Lifetime& lifetime, std::ostream* out) {
    *out << lifetime.name;
}

class DialogLifetime : public dialogtest::DialogTest, public testing::WithParamInterface<Lifetime> {
protected:
    void openAndClose() {
        const Lifetime& lifetime = GetParam();
        engine::Node* dialog = open<engine::Node>([&] { return lifetime.make(caller); });
        ASSERT_NE(dialog, nullptr);
        // Frame 40 comes well before the banner's own end at frame 138. A null closeButton
        // therefore waits on to frame 150, while the other entries are closed by a tap here.
        stepToFrame(40);
        if (!lifetime.closeButton)
            stepToFrame(150);
        else if (lifetime.closeButton == std::string("tap"))
            tap(Vec2(320, 480));
        else
            tapButton(lifetime.closeButton);
        host.step(2);
        // The dialog may already be freed here, so its pointer is compared with the nodes in the
        // scene and must not be followed.
        EXPECT_EQ(testsupport::NodeFinder::where(host.runningScene(),
                                                 [&](engine::Node* node) { return node == dialog; })
                      .size(),
                  0u);
    }
};

TEST_P(DialogLifetime, ClosedFromItsOwnCallbackItLeavesNothingAlive) {
    openAndClose();
    host.step(2);
    // The baseline comes after one whole round. If a dialog left one object behind a round, the
    // count below would be before + 1.
    const std::size_t before = engine::Ref::liveCount();
    openAndClose();
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

template <class Dialog>
engine::Node* made(Dialog* dialog) {
    return dialog;
}

// Factories that need no delegate take auto* and ignore the caller. The last lambda turns the
// names into test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLifetime,
    testing::Values(
        Lifetime{"Energy", [](auto*) { return made(UI_EnergyNotEnoughDialog::create()); },
                 "qvo_ui_gbbtn_1.png"},
        Lifetime{"Potion",
                 [](testsupport::DialogHost* caller) {
                     auto* potion = UI_PurchasePotionDialog::create(300, false);
                     potion->setPurchasePotionDelegate(caller);
                     return made(potion);
                 },
                 "qvo_ui_gbbtn_1.png"},
        Lifetime{"Tablet", [](auto*) { return made(UI_PurchaseTabletDialog::create(300)); },
                 "qvo_ui_gbbtn_1.png"},
        Lifetime{"Tool",
                 [](auto*) { return made(UI_UnlockToolDialog::create(engine::Node::create(), 300, 7)); },
                 "qvo_ui_gbbtn_1.png"},
        Lifetime{"NotEnough", [](auto*) { return made(UI_NotEnoughDialog::create(true)); }, "ui_gban_1.png"},
        Lifetime{"CoinShop",
                 [](testsupport::DialogHost* caller) { return made(UI_PurchaseCoinsLayer::create(caller)); },
                 "ui_gban_1.png"},
        Lifetime{"PauseMenu",
                 [](testsupport::DialogHost* caller) { return made(UI_PauseMenuLayer::create(caller)); },
                 "ui_gban_1.png"},
        Lifetime{"Banner", [](auto*) { return made(UI_SimpleLevelUpDialog::create()); }, nullptr},
        Lifetime{"Talk", [](auto*) { return made(UI_WelcomePeopleTalk::create(1, true, false)); }, "tap"}),
    [](const testing::TestParamInfo<Lifetime>& info) { return std::string(info.param.name); });

}  // namespace
