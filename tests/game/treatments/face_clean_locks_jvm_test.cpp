/*
 * Checks what holds the player back in the face treatment and what lets them go on. The mask brush
 * opens after a won mini game, and the whole stage opens by a game or by a video, after which a
 * welcome talk appears. Other tests push the mini game hub over the scene and return, checking
 * that sounds, emitters and the blink timer carry on, and count the exit dialogs asked for by the
 * back key. Fixtures choose in their constructors whether the stage starts open and whether SetUp
 * opens the scene.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/GameSharedService.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/ParticleSystem.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using facetest::Face;
using facetest::Step;

// The mask brush's lock for the visit, the stage gate with its two roads, the return from a
// pushed scene, and the back key.
namespace {

constexpr const char* kStageVideoButton = "unlock/ul1.png";
constexpr const char* kStageGameButton = "unlock/ul1.png";

class FaceCleanBrushLock : public facetest::FaceCleanTest {
protected:
    // The hub's close button; the hub pops 0.6 s after the tap.
    void closeHub() {
        // at(0) throws when the button is not on screen, so call this only while the hub is
        // showing.
        host.input().tap(
            salontest::centreOf(host.findByPicture(MiniGameUtil::getUICommonPath("guanbi1.png")).at(0)));
        // The 0.6 s wait is 36 frames, so 60 leaves some to spare. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        ASSERT_TRUE(host.stepUntil([&] { return face->isRunning(); }, 60));
    }
    GameSharedService* shared = GameSharedService::getGameInstance();
};

}  // namespace

TEST_F(FaceCleanBrushLock, ATapOnTheMaskIconOffersTheBrushsGameAndAWonGameOpensIt) {
    installTestGame(1);
    player->playUpTo(Step::Brush);
    ASSERT_TRUE(locked());
    host.input().tap(centreOfMaskIcon());
    host.step();
    auto* tip = host.findFirst<UI_GoToUnlockToolTipLayer>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), host.runningScene());
    EXPECT_EQ(tip->getLocalZOrder(), 130);
    EXPECT_TRUE(boardShows("unlock/h2.png"));

    host.step(salontest::framesFor(0.3));
    tapToolTipPlay();
    // These values are set by the tap on Play and read by the game; the checks after the game
    // confirm that it received the same ones.
    EXPECT_EQ(globle_GameId, 1);
    EXPECT_EQ(targetScore, 30);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), kUnlockOnPlayTool);
    EXPECT_FALSE(isMiniGamePractice);
    const GamePlayed game = playTestGame(true);
    EXPECT_EQ(game.gameId, 1);
    EXPECT_EQ(game.target, 30);
    EXPECT_FALSE(game.practice);
    // The same scene object must come back, since the rest of the test still works through its
    // face pointer.
    ASSERT_EQ(host.runningScene(), face->getParent());
    // The pair of checks fixes the moment: after 0.3 s the brush is still locked, and one frame
    // later it is open.
    host.step(salontest::framesFor(0.3));
    EXPECT_TRUE(locked()) << "until the tip has shrunk away";
    host.step();
    EXPECT_FALSE(locked());
    EXPECT_TRUE(player->live(Face::kBrush));
    // Painting a patch proves that the brush works, not merely that the lock has gone.
    player->paintPatch(0);
    EXPECT_EQ(face->toolStepCounts[Face::kBrush], 1);
}

TEST_F(FaceCleanBrushLock, OpenedBeforeThePimplesTheBrushWaitsForTheHandOver) {
    player->playUpTo(Step::Pimple);
    openBrushByGame();
    // The lock and the turn are separate: winning early removes the lock, but the brush takes
    // touches only once the pimples are done and it is handed the turn.
    EXPECT_FALSE(locked());
    EXPECT_FALSE(player->live(Face::kBrush));
    player->liftPimples();
    EXPECT_TRUE(host.stepUntil([&] { return player->live(Face::kBrush); }, 30));
}

namespace {

struct Refusal {
    const char* name;
    // True starts the game and leaves it without winning; false closes the tip before any game
    // starts.
    bool quitTheGame;
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class FaceCleanBrushRefused : public FaceCleanBrushLock, public testing::WithParamInterface<Refusal> {};

// The generator puts the name into the test's name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Ways, FaceCleanBrushRefused,
                         testing::Values(Refusal{"QuitGame", true}, Refusal{"TipClosed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(FaceCleanBrushRefused, LeavesTheBadgeAndTheBrushDead) {
    player->playUpTo(Step::Brush);
    host.input().tap(centreOfMaskIcon());
    host.step();
    host.step(salontest::framesFor(0.3));
    if (GetParam().quitTheGame) {
        installTestGame(1);
        tapToolTipPlay();
        playTestGame(false);
    } else {
        host.input().tap(closeButton());
        host.step();
    }
    // A further second gives a late unlock time to show before the lock is checked.
    host.step(salontest::framesFor(1.0));
    EXPECT_TRUE(locked());
    EXPECT_FALSE(player->live(Face::kBrush));
}

namespace {

class FaceCleanGate : public facetest::FaceCleanTest {
protected:
    // Constructors run before SetUp, so the flag is already down when the scene is opened.
    FaceCleanGate() { stageOpened = false; }
    // The board pops up a second after the tip.
    void waitForBoard() { host.step(salontest::framesFor(1.3)); }
    void closeTalk() {
        // The middle of the 640 by 960 design area.
        host.input().tap(Vec2(320, 480));
        host.step(2);
    }
};

}  // namespace

TEST_F(FaceCleanGate, TheGamesRoadOpensTheStageAndTheTalkFollows) {
    installTestGame(4);
    waitForBoard();
    host.input().tap(mainButton(kStageGameButton));
    host.step();
    auto* shared = GameSharedService::getGameInstance();
    EXPECT_EQ(globle_GameId, 4);
    EXPECT_EQ(targetScore, 40);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), 1);
    EXPECT_EQ(shared->getUnlockStateOnPlayMiniGames(), kUnlockOnPlayStage);
    EXPECT_FALSE(isMiniGamePractice);
    const GamePlayed game = playTestGame(true);
    EXPECT_EQ(game.gameId, 4);
    EXPECT_EQ(game.target, 40);
    EXPECT_FALSE(game.practice);
    EXPECT_TRUE(storedOnDisk(facetest::kStageOpenedKey));
    // The talk is looked for one frame after 0.6 s has passed. By then the unlock state must be
    // idle again, or the same win could be handled twice.
    host.step(salontest::framesFor(0.6) + 1);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockIdle);
    auto* talk = host.findFirst<GR_WelcomePeopleTalk>();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getParent(), face->topLayer);
    EXPECT_EQ(talk->getLocalZOrder(), 20);
    EXPECT_FALSE(host.findByPicture("MiniGameTip/ui_dhnr3.png").empty());
    EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);

    host.step(salontest::framesFor(1.0));
    closeTalk();
    EXPECT_EQ(host.findFirst<GR_WelcomePeopleTalk>(), nullptr);
    // A cleansed spot shows that neither the tip nor the talk still blocks touches.
    player->cleanseSpot(0);
    EXPECT_EQ(face->toolStepCounts[Face::kCleanser], 1);
}

namespace {

// The road is chosen when the tip is made, so the scene opens once a video is ready.
class FaceCleanGateByVideo : public FaceCleanGate {
protected:
    FaceCleanGateByVideo() { openOnSetUp = false; }
};

}  // namespace

TEST_F(FaceCleanGateByVideo, TheVideoRoadStoresTheKeyFromAJavaThreadAndTheTalkFollows) {
    // Must come before openFace: the tip settles on the video or the game road when it is made,
    // and a video that is ready later would not change it.
    videoReady(true);
    openFace();
    waitForBoard();
    EXPECT_TRUE(boardShows("unlock/h1.png"));
    host.input().tap(mainButton(kStageVideoButton));
    host.step();
    // The callback arrives off the game's thread, so the test steps frames before it looks for the
    // key.
    videoCompletedOnJavaThread();
    host.step(2);
    EXPECT_TRUE(storedOnDisk(facetest::kStageOpenedKey));
    EXPECT_TRUE(host.stepUntil([&] { return host.findFirst<GR_WelcomePeopleTalk>() != nullptr; }, 120));
    EXPECT_EQ(host.findFirst<GR_WelcomePeopleTalk>()->getParent(), face->topLayer);
}

TEST_F(FaceCleanGate, TheTipsCloseGoesToTheMapAndStoresNothing) {
    waitForBoard();
    host.input().tap(closeButton());
    host.step(2);
    EXPECT_NE(host.findFirst<GR_HallScene>(), nullptr);
    EXPECT_FALSE(storedOnDisk(facetest::kStageOpenedKey));
}

TEST_F(FaceCleanGate, TheBackKeyAsksForTheExitDialogTwiceWithTheTipOpenAndOnceWithout) {
    // Drops the calls recorded while the scene opened, leaving only those caused by the key.
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 2u);
}

TEST_F(FaceCleanBrushLock, TheBackKeyAsksForTheExitDialogOnce) {
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);
}

TEST_F(FaceCleanBrushLock, TheGiftPushesTheHubAndTheReturnGoesOnWhereItStopped) {
    player->cleanse();
    jvm->clearRecordedCalls();
    // Sounds are recorded from the start of the run, so the test compares with a count taken just
    // before the tap.
    const std::size_t stopsBefore = coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size();
    host.input().tap(salontest::centreOf(face->miniGameButton));
    host.step();
    EXPECT_EQ(coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size(), stopsBefore + 1);
    ASSERT_NE(host.findFirst<MiniGameMainPage>(), nullptr);
    host.step(100);
    closeHub();
    ASSERT_EQ(host.findFirst<GR_FaceCleanScene>(), face);
    EXPECT_EQ(javaCalls("showInmobi"), 1u);

    // Counts before and after the pick-up show that the shower starts a sound and an emitter as
    // usual once the scene has been covered and uncovered.
    const std::size_t showersBefore = salontest::effectsPlayed("shower.mp3");
    const std::size_t emittersBefore =
        testsupport::NodeFinder::allOfType<engine::ParticleSystem>(tool(Face::kShower)).size();
    player->hands().pickUp(tool(Face::kShower));
    EXPECT_EQ(salontest::effectsPlayed("shower.mp3"), showersBefore + 1);
    EXPECT_EQ(testsupport::NodeFinder::allOfType<engine::ParticleSystem>(tool(Face::kShower)).size(),
              emittersBefore + 1);
    player->hands().letGo();
}

TEST_F(FaceCleanBrushLock, TheBlinkTimerGoesOnWhereItStoppedUnderThePushedHub) {
    // A fresh scene whose blink comes every 3 s: random(2, 5) of a draw of 2.
    engine::RandomSource::getInstance().scriptValues({2});
    // SetUp has already opened a scene with its own random blink, so a second one is opened after
    // the draw is scripted.
    openFace();
    // Two seconds in, the next blink is due at frame 187, so 67 frames must still be left when the
    // scene returns.
    stepToSceneFrame(120);
    host.input().tap(salontest::centreOf(face->miniGameButton));
    host.step();
    const uint64_t pushed = host.frame();
    ASSERT_FALSE(face->isRunning());
    host.step(100);
    closeHub();
    // Time spent under the hub is added to the due frame. A timer that ran on while covered would
    // blink far too early.
    const uint64_t away = host.frame() - pushed;
    ASSERT_TRUE(host.stepUntil([&] { return expression() == "face_body_3.png"; }, 200));
    // Both values are made signed first, because an early blink would wrap round in an unsigned
    // subtraction.
    const int64_t late = static_cast<int64_t>(host.frame()) - static_cast<int64_t>(sceneFrame(187) + away);
    EXPECT_LE(std::abs(late), 2) << "the half-closed eyes came " << late << " frames off";
}
