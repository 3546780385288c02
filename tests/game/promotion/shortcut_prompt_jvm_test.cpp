/*
 * Steps a test host frame by frame through the shortcut prompt while JvmHost records the Java
 * calls it causes. One fixture starts a bare scene and drives TQAddShortcut directly or by taps;
 * the other starts SalonApp, so launches and returns to the foreground produce the asks. An ask
 * only requests the dialog: the next step builds it under the notification node and the entrance
 * runs over later steps, so exact step counts matter. The counter and the acceptance flag live in
 * the host's store, which some tests reload to tell flushed values from those in memory.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <csignal>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "game/core/CoreTestSupport.h"
#include "game/promotion/PromotionTestSupport.h"
#include "promotion/TQAddShortcut.h"
#include "promotion/TQAddShortcutLayer.h"
#include "promotion/TQAddShortcutSprite.h"
#include "sceneframework/TQPopLayer.h"
#include "support/NodeFinder.h"

using promotiontest::flurryEvents;
using promotiontest::SceneButton;
using testsupport::JvmHost;
using testsupport::NodeFinder;
using testsupport::TestHost;

// The add-to-home-screen prompt: every fifth counted ask, or a tap on the shortcut button,
// brings up the modal dialog; once the player accepts, the buttons shrink away and nothing
// asks again.
namespace {

constexpr const char* ASKS = "UDK_RESUME_APP_NUM";
constexpr const char* ACCEPTED = "UDK_HAS_ZOLTA_SHORTCUT";
// Twelve frames at 60 a second are 0.2 s. The first step after the build still shows scale 0, so
// waits use 1 + ENTRANCE_FRAMES.
constexpr int ENTRANCE_FRAMES = 12;
const engine::Vec2 SHORTCUT_BUTTON(100, 100);
const engine::Vec2 OUTSIDE_THE_PANEL(540, 100);

class ShortcutPrompt : public testing::Test {
protected:
    void SetUp() override {
        scene = promotiontest::launchBareScene(host);
        window = host.director()->getWinSize();
        jvm.clearRecordedCalls();
    }

    int asks() const { return host.store()->getIntegerForKey(ASKS); }
    TQAddShortcutLayer* dialog() const { return host.findFirst<TQAddShortcutLayer>(); }
    engine::Vec2 panelCentre() const { return engine::Vec2(window.width / 2, window.height / 2); }
    // Offsets are from the centre of the panel at full scale, so wait for the entrance to end
    // before tapping here.
    engine::Vec2 doneButton() const { return panelCentre() + engine::Vec2(0, -165); }
    engine::Vec2 closeButton() const { return panelCentre() + engine::Vec2(236, 268); }
    // Steps until the dialog stands at full size; false if it never came.
    bool dialogUp() {
        const bool built = host.stepUntil([&] { return dialog() != nullptr; }, 2);
        host.step(1 + ENTRANCE_FRAMES);
        return built;
    }
    TQAddShortcutSprite* placeShortcutButton() {
        TQAddShortcutSprite* button = TQAddShortcutSprite::create();
        button->setPosition(SHORTCUT_BUTTON);
        host.runningScene()->addChild(button);
        return button;
    }
    static engine::MenuItemImage* itemOf(TQAddShortcutSprite* button) {
        return NodeFinder::allOfType<engine::MenuItemImage>(button).front();
    }
    // The step delivers the tap but also moves running animations on by one frame, which the frame
    // counts in the tests include.
    void tap(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }

    JvmHost& jvm = JvmHost::start();
    TestHost host;
    engine::Scene* scene = nullptr;
    engine::Size window;
};

TEST_F(ShortcutPrompt, AsksBeforeTheBuildAreAllCountedAndBuildOneDialog) {
    struct Case {
        int countBefore;
        std::vector<bool> manual;
        int countAfter;
        bool shown;
        std::vector<std::string> events;
    };
    // From 3, two asks count 4 and 5; 5 is a multiple of five, so the automatic event is logged,
    // and a manual ask on the way there adds no second dialog. From 5, two manual asks reach 7 and
    // show the dialog without an event.
    const std::vector<Case> cases = {
        {0, {false}, 1, false, {}},
        {3, {false, false}, 5, true, {"AutoDisplayzoltaInterstitial"}},
        {3, {true, false}, 5, true, {"AutoDisplayzoltaInterstitial"}},
        {5, {true, true}, 7, true, {}},
        {9, {false}, 10, true, {"AutoDisplayzoltaInterstitial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countBefore);
        host.store()->setIntegerForKey(ASKS, c.countBefore);
        jvm.clearRecordedCalls();
        for (bool manual : c.manual)
            TQAddShortcut::getInstance()->showDialog(manual);
        EXPECT_EQ(asks(), c.countAfter);
        EXPECT_EQ(flurryEvents(jvm), c.events);
        EXPECT_EQ(dialog(), nullptr) << "built at the next frame";
        host.step();
        EXPECT_EQ(host.notificationNode()->getChildrenCount(), c.shown ? 1u : 0u);
        if (c.shown)
            TQAddShortcut::getInstance()->onRemoveDialog();
    }
}

TEST_F(ShortcutPrompt, TheDialogFadesInOverTheSceneAndSwallowsEveryTapBelowIt) {
    SceneButton below(scene, OUTSIDE_THE_PANEL);
    TQAddShortcut::getInstance()->showDialog(true);
    host.step();
    ASSERT_NE(dialog(), nullptr);
    engine::Node* holder = dialog()->getParent();
    EXPECT_EQ(holder->getParent(), host.notificationNode());
    EXPECT_TRUE(dialog()->isRunning());
    EXPECT_EQ(dialog()->getGlobalZOrder(), FLT_MAX);
    engine::LayerColor* backdrop = nullptr;
    // A TQPopLayer can also turn up as a LayerColor, so the cast skips it and leaves the plain
    // backdrop.
    for (engine::LayerColor* layer : NodeFinder::allOfType<engine::LayerColor>(dialog())) {
        if (!dynamic_cast<TQUI::TQPopLayer*>(layer))
            backdrop = layer;
    }
    ASSERT_NE(backdrop, nullptr);
    engine::Sprite* panel = host.findByPicture("shortcut/ui_tkt.png").at(0);

    // This step stands at progress zero; eleven more stay short of the end, and the twelfth
    // reaches opacity 150 and scale 1 exactly.
    host.step();
    EXPECT_EQ(backdrop->getOpacity(), 0);
    EXPECT_EQ(panel->getScale(), 0.0f);
    host.step(ENTRANCE_FRAMES - 1);
    EXPECT_LT(backdrop->getOpacity(), 150);
    host.step();
    EXPECT_EQ(backdrop->getOpacity(), 150);
    EXPECT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(promotiontest::centreOf(panel), panelCentre());

    for (const engine::Vec2& point : {OUTSIDE_THE_PANEL, panelCentre()})
        tap(point);
    EXPECT_EQ(below.activations, 0);
    EXPECT_NE(dialog(), nullptr);
    EXPECT_TRUE(jvm.recordedCalls().empty());

    TQAddShortcut::getInstance()->showDialog(false);
    EXPECT_EQ(asks(), 1) << "an ask while the dialog shows is not counted";
}

TEST_F(ShortcutPrompt, DoneRequestsTheShortcutHidesTheButtonsAndEndsAllAsking) {
    TQAddShortcutSprite* button = placeShortcutButton();
    host.step(60);
    TQAddShortcut::getInstance()->showDialog(true);
    ASSERT_TRUE(dialogUp());
    TQAddShortcutLayer* shown = dialog();
    // The test's own reference keeps the dialog alive after its removal, so the count can still be
    // read; release() balances it.
    shown->retain();
    jvm.clearRecordedCalls();

    tap(doneButton());
    const uint64_t tapped = host.frame();
    EXPECT_EQ(promotiontest::javaMethods(jvm),
              (std::vector<std::string>{"logFlurryEvent \"ClickzoltaOK\"", "addToScreen"}));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host.notificationNode()->getChildrenCount(), 0u);
    EXPECT_EQ(shown->getReferenceCount(), 1u) << "only the test holds the dialog";
    shown->release();

    engine::MenuItemImage* item = itemOf(button);
    // The shrink ends 18 frames, or 0.3 s, after the step that took the tap: still above 0 at 17,
    // exactly 0 at 18.
    host.step(17);
    EXPECT_GT(item->getScale(), 0.0f) << "frame " << tapped + 17;
    host.step();
    EXPECT_EQ(item->getScale(), 0.0f);
    // 300 frames exceed two pulse periods of 144 frames, so a pulse still running would have
    // lifted the scale above 0 again.
    host.step(300);
    EXPECT_EQ(item->getScale(), 0.0f) << "the pulse stopped";

    host.store()->reloadFromDisk();
    EXPECT_TRUE(host.store()->getBoolForKey(ACCEPTED));
    const int counted = asks();
    // Five automatic asks in a row would pass a multiple of five from any starting count, so no
    // dialog means that acceptance stopped them.
    for (bool manual : {false, false, false, false, false, true})
        TQAddShortcut::getInstance()->showDialog(manual);
    tap(SHORTCUT_BUTTON);
    host.step(2);
    EXPECT_EQ(asks(), counted);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(itemOf(placeShortcutButton())->isVisible());
}

TEST_F(ShortcutPrompt, ATapOnTheButtonCountsAndShowsTheDialogAndCloseStoresNothing) {
    host.store()->setIntegerForKey(ASKS, 3);
    placeShortcutButton();
    host.step(60);
    jvm.clearRecordedCalls();

    tap(SHORTCUT_BUTTON);
    EXPECT_EQ(promotiontest::effectsPlayed(), std::vector<std::string>{"sub_button.mp3"});
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"DisplayzoltaInterstitial"});
    EXPECT_EQ(asks(), 4);
    EXPECT_EQ(dialog(), nullptr);
    host.step();
    ASSERT_NE(dialog(), nullptr);
    host.step(1 + ENTRANCE_FRAMES);

    const std::vector<std::string> keys = host.store()->keys();
    jvm.clearRecordedCalls();
    tap(closeButton());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(jvm.recordedCalls().empty());
    EXPECT_EQ(promotiontest::effectsPlayed(), std::vector<std::string>{"sub_button.mp3"})
        << "close makes no sound";
    EXPECT_EQ(host.store()->keys(), keys);
    EXPECT_EQ(asks(), 4);
    EXPECT_FALSE(host.store()->getBoolForKey(ACCEPTED));

    // The count goes from 4 to 5, so an automatic ask shows the dialog again: closing it does not
    // end the asking.
    TQAddShortcut::getInstance()->showDialog(false);
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"AutoDisplayzoltaInterstitial"});
    host.step();
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(ShortcutPrompt, TheButtonEntersThenPulsesEvery2Point4Seconds) {
    struct Moment {
        double seconds;
        float scale;
    };
    // The entrance overshoots to 1.1 and settles at 1; the pulse peaks at 1.2, dips to 0.8 and is
    // back at 1 after 2.4 s. The last row is the first peak one period later, 2.1 + 2.4 = 4.5.
    // Times must rise, because the wait is an unsigned difference from the current frame.
    const std::vector<Moment> moments = {{0.5, 0.0f}, {0.7, 1.1f}, {0.9, 1.0f}, {2.1, 1.2f},
                                         {2.3, 0.8f}, {2.4, 1.0f}, {4.5, 1.2f}};
    TQAddShortcutSprite* button = placeShortcutButton();
    const uint64_t placed = host.frame();
    engine::MenuItemImage* item = itemOf(button);
    EXPECT_EQ(button->getContentSize(), item->getContentSize());
    EXPECT_EQ(promotiontest::centreOf(item), SHORTCUT_BUTTON);
    for (const Moment& moment : moments) {
        // The extra 1 is the step on which the animation starts at time zero. Adding 0.5 rounds
        // the product, so 0.7 s is 42 frames and lands on placed + 43.
        const uint64_t frame = placed + 1 + static_cast<uint64_t>(moment.seconds * 60 + 0.5);
        host.step(static_cast<int>(frame - host.frame()));
        SCOPED_TRACE(moment.seconds);
        EXPECT_NEAR(item->getScale(), moment.scale, 1e-4);
    }
}

TEST_F(ShortcutPrompt, ACountedAskIsOnDiskAtOnceAndSurvivesAKill) {
    // The relaunched process runs this same test and takes this branch. SIGKILL leaves it no
    // chance to write later, so only a flush during showDialog can save the count.
    if (TestHost::relaunchStep() == "ask, then be killed") {
        TQAddShortcut::getInstance()->showDialog(false);
        ::raise(SIGKILL);
    }
    host.store()->setIntegerForKey(ASKS, 2);
    ASSERT_TRUE(host.store()->flush());
    // A death by signal is reported as 128 plus its number, 137 for SIGKILL. This process still
    // holds 2 in memory until it reloads.
    EXPECT_EQ(host.relaunch("ask, then be killed"), 128 + SIGKILL);
    host.store()->reloadFromDisk();
    EXPECT_EQ(asks(), 3);
}

TEST_F(ShortcutPrompt, TurningTheShortcutOffIsNotFlushed) {
    TQAddShortcut::getInstance()->turnoffShortcut();
    EXPECT_TRUE(TQAddShortcut::getInstance()->hasShortcut());
    // Memory said true but the disk does not: turnoffShortcut() alone does not save, so a caller
    // that needs the flag to last must flush the store.
    host.store()->reloadFromDisk();
    EXPECT_FALSE(TQAddShortcut::getInstance()->hasShortcut());
}

TEST_F(ShortcutPrompt, AButtonStopsObservingWhenItDies) {
    TQAddShortcutSprite::create();
    EXPECT_EQ(
        engine::NotificationCenter::getInstance()->observerCount("NOTIFICATION_HIDE_ADD_SHORTCURT_MENU"), 1u);
    host.step();
    EXPECT_EQ(
        engine::NotificationCenter::getInstance()->observerCount("NOTIFICATION_HIDE_ADD_SHORTCURT_MENU"), 0u);
    // The button is gone by now, so a registration left behind would send this to a dead object.
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_HIDE_ADD_SHORTCURT_MENU");
}

TEST_F(ShortcutPrompt, TheOfferBarComesAboveTheDialogAndTakesTheTapOnPlay) {
    TQAddShortcut::getInstance()->showDialog(true);
    ASSERT_TRUE(dialogUp());
    promotiontest::callFromJavaThread(jvm, "showWarnVideo", "()V");
    host.step(2 + 24 + 1);
    engine::Sprite* bar = host.findByPicture("awv/bar.png").at(0);
    // The dialog already has the global order FLT_MAX, which no finite value exceeds, so the check
    // is on what is drawn last.
    EXPECT_TRUE(promotiontest::isDrawnLast(bar));

    jvm.clearRecordedCalls();
    tap(engine::Vec2(window.width - 76, window.height / 2));
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"ClickAutoVideoButton"});
    EXPECT_NE(dialog(), nullptr);
}

// Starts and returns to the foreground, counted by the real application.
class ShortcutPromptByCounters : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        scene = engine::Scene::create();
        host.director()->replaceScene(scene);
        host.step();
        jvm.clearRecordedCalls();
    }
    // Returns the frame of the return.
    uint64_t returnAfter(int64_t secondsAway) {
        // The wall clock moves while the app is in the background, so the return sees the full
        // time away. The test below pins the limit: 45 s is not counted, 46 s is.
        host.enterBackground();
        host.step();
        host.advanceWallClock(secondsAway);
        host.enterForeground();
        host.step();
        return host.frame();
    }
    int asks() const { return host.store()->getIntegerForKey(ASKS); }
    TQAddShortcutLayer* dialog() const { return host.findFirst<TQAddShortcutLayer>(); }

    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
    engine::Scene* scene = nullptr;
};

TEST_F(ShortcutPromptByCounters, EveryFifthStartOrReturnShowsTheDialog) {
    SceneButton below(scene, OUTSIDE_THE_PANEL);
    EXPECT_EQ(asks(), 1);
    for (int count = 2; count <= 4; ++count) {
        returnAfter(46);
        host.step();
        EXPECT_EQ(asks(), count);
        EXPECT_EQ(dialog(), nullptr);
    }
    EXPECT_TRUE(flurryEvents(jvm).empty());

    returnAfter(46);
    EXPECT_EQ(asks(), 5);
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"AutoDisplayzoltaInterstitial"});
    EXPECT_EQ(dialog(), nullptr);
    host.step();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(host.runningScene(), scene);
    host.step(1 + ENTRANCE_FRAMES);
    host.input().tap(OUTSIDE_THE_PANEL);
    host.step();
    EXPECT_EQ(below.activations, 0);

    // With the dialog open, even a long absence leaves the count at 5. Once it is removed, 45 s
    // still does not count, so that result comes from the short absence alone.
    returnAfter(46);
    EXPECT_EQ(asks(), 5);
    TQAddShortcut::getInstance()->onRemoveDialog();
    returnAfter(45);
    EXPECT_EQ(asks(), 5);
    // Counts 6 to 9 bring no dialog; 10 is the next multiple of five.
    for (int count = 6; count <= 9; ++count)
        returnAfter(46);
    host.step();
    EXPECT_EQ(dialog(), nullptr);
    returnAfter(46);
    host.step();
    EXPECT_EQ(asks(), 10);
    EXPECT_NE(dialog(), nullptr);
}

}  // namespace
