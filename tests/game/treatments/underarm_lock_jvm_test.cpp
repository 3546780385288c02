/*
 * Plays the underarm treatment with a Java side whose answers are scripted and whose calls are
 * recorded and counted. The band-aid needs two things before it becomes current, in either order:
 * the razor's step must be finished and the lock opened, by a won mini game or by a video. The
 * other tests cover the banner, the back key and the gift, which puts another scene on top and
 * must leave the running step paused until the pop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventListenerKeyboard.h"
#include "game/treatments/UnderarmTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "support/JvmHost.h"

using engine::Vec2;
using underarmtest::framesFor;
using underarmtest::Scene;

// The underarm treatment against the Java side: the banner, the back key, the band-aid's lock
// opened by a won mini game after the razor or by a video before it, and the gift's side trip.
namespace {

// White marks an icon whose turn has come, grey one that still waits.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(50, 50, 50);

class UnderarmJvm : public underarmtest::UnderarmTest {
protected:
    void beforeLaunch() override {
        // The Java side has to run before the launch, so that the calls made while the treatment
        // is entered are recorded too.
        jvm = &testsupport::JvmHost::start();
        // With no video ready, the tip's main button leads to a mini game; the video test changes
        // this answer.
        jvm->scriptBoolean("isCacheRewardedVideo", false);
    }
    // Empty arguments count every call of that name; otherwise the arguments must match exactly.
    std::size_t javaCalls(const std::string& name, const std::string& arguments = "") const {
        std::size_t count = 0;
        for (const auto& call : jvm->recordedCalls())
            count += call.name == name && (arguments.empty() || call.arguments == arguments) ? 1 : 0;
        return count;
    }
    std::size_t tips() const { return host.findAll<UI_GoToUnlockToolTipLayer>().size(); }
    // The colour alone is not enough: an icon can be white and still, so a running action is asked
    // for as well.
    bool bandAidIconPulses() const {
        engine::Sprite* bandAid = icon(indexOf(Scene::kBandAidTag));
        return bandAid->getColor() == kWhite && bandAid->getNumberOfRunningActions() > 0;
    }

    testsupport::JvmHost* jvm = nullptr;
};

TEST_F(UnderarmJvm, TheBannerShowsTwiceAndTheBackKeyAsksOnceOrTwiceWithTheTipOpen) {
    EXPECT_EQ(javaCalls("showInmobi", "true"), 2u);
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);

    // Before the second page slides in, the band-aid's spot on the tray is empty.
    host.input().tap(Vec2(0.7f * 640, 100));
    host.step();
    EXPECT_EQ(tips(), 0u);
    EXPECT_TRUE(underarmtest::playFrames("sub_button.mp3").empty());

    player.playUpTo(Scene::kWaxStripTag);
    ASSERT_FALSE(HasFatalFailure());
    player.tapBandAidIcon();
    ASSERT_EQ(tips(), 1u);
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    // One press had asked once before; with the tip open a single press asks twice, so the count
    // goes from 1 to 3.
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 3u);
}

TEST_F(UnderarmJvm, AfterTheRazorTheLockHoldsEveryToolUntilAWonGameOpensTheBandAid) {
    player.playUpTo(Scene::kRazorTag);
    ASSERT_FALSE(HasFatalFailure());
    engine::Sprite* face = dynamic_cast<engine::Sprite*>(player.arm()->getChildren().at(0));
    const uint64_t f = player.hit(Scene::kRazorTag);
    // Earlier steps may have played this sound, so the last entry is the one to compare with the
    // hit.
    EXPECT_EQ(underarmtest::playFrames("ouch.mp3").back(), f);
    stepTo(f + 9);
    EXPECT_EQ(face->getTextureName(), "face_body_5.png");
    // The razor's hand-over comes at +96. With the lock closed no tool becomes touchable, not even
    // the band-aid, though its icon already pulses to draw a tap.
    stepTo(f + 96);
    for (int tag = Scene::kBathBrushTag; tag <= Scene::kPerfumeTag; ++tag)
        EXPECT_FALSE(tool(tag)->isTouchEnabled()) << tag;
    EXPECT_FALSE(scene->sceneBusy);
    engine::Sprite* badge = player.picture("unlock/gficon.png");
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(badge->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(bandAidIconPulses());

    const std::size_t buttonSounds = underarmtest::playFrames("sub_button.mp3").size();
    player.tapBandAidIcon();
    EXPECT_EQ(underarmtest::playFrames("sub_button.mp3").size(), buttonSounds + 1);
    ASSERT_EQ(tips(), 1u);
    UI_GoToUnlockToolTipLayer* tip = host.findFirst<UI_GoToUnlockToolTipLayer>();
    EXPECT_EQ(tip->getParent(), host.runningScene());
    EXPECT_EQ(tip->getLocalZOrder(), 130);
    player.tapTipMainButton();
    EXPECT_EQ(globle_GameId, 2);
    EXPECT_EQ(targetScore, 500);
    // The mini game is pushed on top, so the treatment stays underneath and can be returned to.
    EXPECT_EQ(host.sceneStack().size(), 2u);

    // The salon result pop-up reports a won game and pops back.
    miniGameUnlockState = kMiniGameUnlockTool;
    host.director()->popScene();
    host.step(framesFor(0.3) + 2);
    EXPECT_EQ(tips(), 0u);
    EXPECT_EQ(player.picture("unlock/gficon.png"), nullptr);
    EXPECT_TRUE(player.isCurrent(Scene::kBandAidTag));
    EXPECT_TRUE(bandAidIconPulses());
}

TEST_F(UnderarmJvm, AVideoBeforeTheRazorOpensTheBandAidOnlyAtTheRazorsHandOver) {
    player.playUpTo(Scene::kWaxStripTag);
    ASSERT_FALSE(HasFatalFailure());
    // The answer is scripted before the tip is used, since it decides whether the main button
    // plays a video or opens a game.
    jvm->scriptBoolean("isCacheRewardedVideo", true);
    player.tapBandAidIcon();
    ASSERT_EQ(tips(), 1u);
    player.tapTipMainButton();
    EXPECT_EQ(javaCalls("loadRewardedVideo"), 1u);
    underarmtest::videoCompletedOnJavaThread(*jvm);
    // The video's end is reported from another thread, so the frame in which the tip closes is not
    // fixed; up to 60 frames are allowed.
    ASSERT_TRUE(host.stepUntil([&] { return tips() == 0; }, 60));
    EXPECT_EQ(player.picture("unlock/gficon.png"), nullptr);
    // The lock is open but the razor has not been used, so the tool stays off and its icon grey.
    EXPECT_FALSE(tool(Scene::kBandAidTag)->isTouchEnabled());
    EXPECT_EQ(icon(indexOf(Scene::kBandAidTag))->getColor(), kGrey);

    player.playUpTo(Scene::kRazorTag);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(tool(Scene::kBandAidTag)->isTouchEnabled());
    const uint64_t f = player.hit(Scene::kRazorTag);
    // With the lock already open, the razor's hand-over goes straight to the band-aid, at +96 and
    // not a frame earlier.
    stepTo(f + 95);
    EXPECT_FALSE(player.isCurrent(Scene::kBandAidTag));
    host.step();
    EXPECT_TRUE(player.isCurrent(Scene::kBandAidTag));
    EXPECT_TRUE(bandAidIconPulses());
}

TEST_F(UnderarmJvm, TheGiftMidSnipPausesTheStepAndThePopResumesItWhereItWas) {
    player.playUpTo(Scene::kScissorsTag);
    ASSERT_FALSE(HasFatalFailure());
    KVTouchableSprite* scissors = tool(Scene::kScissorsTag);
    const uint64_t f = player.hit(Scene::kScissorsTag);
    // Frame 20 of a step that takes 66, so the scissors are still turning when the gift is tapped.
    stepTo(f + 20);
    const std::size_t stopsBefore =
        underarmtest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size();
    const std::size_t bannersBefore = javaCalls("showInmobi", "true");
    engine::Sprite* gift = player.picture("common/ui_gift.png");
    host.input().tap(underarmtest::worldAnchor(gift->getParent()));
    host.step();
    const uint64_t tapped = host.frame();
    EXPECT_GT(underarmtest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size(), stopsBefore);
    ASSERT_EQ(host.sceneStack().size(), 2u);
    EXPECT_NE(host.findFirst<MiniGameMainPage>(), nullptr);
    const float turned = scissors->getRotation();
    host.step(120);
    // After 120 frames under the other scene the angle is exactly the same, which shows that the
    // actions stood still.
    EXPECT_EQ(scissors->getRotation(), turned);

    host.director()->popScene();
    host.step();
    const uint64_t back = host.frame();
    EXPECT_EQ(host.findFirst<Scene>(), scene);
    EXPECT_EQ(javaCalls("showInmobi", "true"), bannersBefore + 1);
    // The frames under the hub are lost, and the resumed actions take a zero-time step first.
    const uint64_t handOver = f + 66 + (back - tapped) + 1;
    stepTo(handOver - 1);
    EXPECT_FALSE(player.isCurrent(Scene::kCreamTag));
    host.step();
    EXPECT_TRUE(player.isCurrent(Scene::kCreamTag));
}

}  // namespace
