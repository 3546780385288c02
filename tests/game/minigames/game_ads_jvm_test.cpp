/*
 * Counts the calls that reach the Java side while a test mini game runs: the banner shown and
 * hidden, the interstitial and the exit dialog. The game is installed under id 5, its scene is
 * pushed in an input phase, and taps, keys and finish() drive it from there. Recorded calls are
 * cleared before the part under test, so the counts cover what happens from that point on. The
 * parameterised test at the end repeats one back-key check at six moments of a game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/events/EventListenerKeyboard.h"
#include "game/salon/RoadTestSupport.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameContract.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "support/TestMiniGame.h"

using testsupport::TestMiniGame;

// The Java side around a running game: the banner shown by the bar and the count-down and hidden
// by the game over, the game over's interstitial, the pause page's banner, and the back key.
namespace {

class GameJvm : public roadtest::RoadJvmTest {
protected:
    void SetUp() override { launch(); }
    // The settings of the test game are static and would otherwise carry over into the next test.
    void TearDown() override { TestMiniGame::resetSettings(); }

    // Game 5 in the next frame's input phase; returns that frame.
    uint64_t startGame(const MiniGameRow& row, bool practice = true) {
        // The row and the globals are in place before createScene(5) runs, since the queued event
        // is not carried out until the step below.
        TestMiniGame::installUnder(5, row);
        globle_GameId = 5;
        isMiniGamePractice = practice;
        targetScore = 40;
        host.director()->queueInputEvent(
            [this] { host.director()->pushScene(MiniGameRegistry::createScene(5)); });
        host.step();
        return host.frame();
    }
    static MiniGameRow ungated() {
        MiniGameRow row = TestMiniGame::fishingRow();
        // Without a start gate there is no count-down to wait for, so a test can end the game
        // after a single step.
        row.gate = MiniGameStartGate::kNone;
        return row;
    }
    TestMiniGame* game() const { return find<TestMiniGame>(); }
    // The game ended in the next frame's input phase; returns that frame.
    uint64_t endGame() {
        TestMiniGame* running = game();
        host.director()->queueInputEvent([running] { running->finish(); });
        host.step();
        return host.frame();
    }
    std::size_t interstitials() const { return javaMethodCount("showADInterstritial"); }
};

TEST_F(GameJvm, TheBarAndTheCountDownShowTheBannerAndTheGameOverHidesIt) {
    // Drops the calls made during the launch, so the two counted below are one from the bar and
    // one from the count-down.
    jvm.clearRecordedCalls();
    startGame(TestMiniGame::fishingRow());
    EXPECT_EQ(javaCallCount("showAD(true)"), 2u);
    host.step(241);
    jvm.clearRecordedCalls();
    endGame();
    EXPECT_EQ(javaCallCount("showAD(false)"), 1u);
}

TEST_F(GameJvm, AnOkBeforeSevenTenthsOfASecondMeansNoInterstitial) {
    startGame(ungated());
    host.step();
    const uint64_t g = endGame();
    jvm.clearRecordedCalls();
    host.step(2);
    ASSERT_EQ(host.frame(), g + 2);
    tapButton(MiniGameUtil::getUICommonPath("ok1.png"));
    EXPECT_NE(find<MiniGameResult>(), nullptr);
    // At 60 frames a second 0.7 seconds are 42 frames, so 120 more go well past the moment at
    // which the request would have been made.
    host.step(120);
    EXPECT_EQ(interstitials(), 0u);
}

TEST_F(GameJvm, AnOkAfterItFindsExactlyOneInterstitialRequestedFortyTwoFramesIn) {
    startGame(ungated());
    host.step();
    const uint64_t g = endGame();
    jvm.clearRecordedCalls();
    // The bound at g + 60 makes a request that does not come fail the frame check below instead of
    // looping for ever.
    while (interstitials() == 0 && host.frame() < g + 60)
        host.step();
    EXPECT_EQ(host.frame(), g + 42);
    tapButton(MiniGameUtil::getUICommonPath("ok1.png"));
    host.step(60);
    EXPECT_EQ(interstitials(), 1u);
}

TEST_F(GameJvm, ThePausePageShowsTheBannerWhenItsClosePops) {
    startGame(ungated());
    host.step();
    tap(find<MiniGameCommomBgLayer>()->getPauseButton());
    jvm.clearRecordedCalls();
    tapButton(MiniGameUtil::getUICommonPath("x1.png"));
    const uint64_t closed = host.frame();
    // The page stays for 30 frames after the tap on its close button, and the banner is shown in
    // the frame that removes it.
    host.step(29);
    EXPECT_EQ(javaCallCount("showAD(true)"), 0u);
    host.step();
    EXPECT_EQ(host.frame(), closed + 30);
    EXPECT_EQ(javaCallCount("showAD(true)"), 1u);
    EXPECT_EQ(find<MiniGamePause>(), nullptr);
}

// Declared ahead because the function in Moment takes a GameBackKey, while GameBackKey is itself
// parameterised with Moment.
class GameBackKey;

struct Moment {
    const char* name;
    std::function<void(GameBackKey&)> reach;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same one as Moment. It makes a failure name the moment instead of printing the object's bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// The helpers are public because the lambdas that reach the moments stand outside the class, and
// startGame and ungated are protected in GameJvm.
class GameBackKey : public GameJvm, public testing::WithParamInterface<Moment> {
public:
    using GameJvm::startGame;
    using GameJvm::ungated;
    void playUntilOver(bool practice) {
        startGame(ungated(), practice);
        host.step();
        endGame();
        host.step(2);
    }
    void tapOk() { tapButton(MiniGameUtil::getUICommonPath("ok1.png")); }
    void pauseGame() {
        host.step();
        tap(find<MiniGameCommomBgLayer>()->getPauseButton());
    }
};

TEST_P(GameBackKey, OnePressAsksForTheExitDialogOnceAndTheMenuKeyNever) {
    GetParam().reach(*this);
    host.step(2);
    const std::size_t depth = host.sceneStack().size();
    jvm.clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_MENU);
    host.step();
    EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), 0u);
    for (std::size_t press = 1; press <= 2; ++press) {
        host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
        host.step(2);
        // The count is not cleared between the presses, so 1 and then 2 means one request for each
        // press: having asked once does not block the next.
        EXPECT_EQ(javaCallCount("showExitConfirmDlg()"), press);
    }
    EXPECT_EQ(host.sceneStack().size(), depth);
}

// Each lambda brings a fresh game to one moment, and the two result entries differ only in the
// practice flag. The function at the end makes the name part of the test's own name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, GameBackKey,
    testing::Values(Moment{"CountDown", [](GameBackKey& t) { t.startGame(TestMiniGame::fishingRow()); }},
                    Moment{"Play", [](GameBackKey& t) { t.startGame(GameBackKey::ungated()); }},
                    Moment{"GameOver", [](GameBackKey& t) { t.playUntilOver(true); }},
                    Moment{"PracticeResult",
                           [](GameBackKey& t) {
                               t.playUntilOver(true);
                               t.tapOk();
                           }},
                    Moment{"SalonResult",
                           [](GameBackKey& t) {
                               t.playUntilOver(false);
                               t.tapOk();
                           }},
                    Moment{"PausePage",
                           [](GameBackKey& t) {
                               t.startGame(GameBackKey::ungated());
                               t.pauseGame();
                           }}),
    [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
