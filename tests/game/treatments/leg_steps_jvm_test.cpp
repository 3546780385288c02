/*
 * Leaves for the mini-game hub in the middle of a leg step, with a scripted Java side, and checks
 * what survives the trip. The fixture starts the Java host before launch, a tap on the gift pushes
 * the hub, and popping that scene brings the leg back. One test cuts a shower drag short and
 * counts sprays and sounds; the other interrupts a wax pull and shows that the moves counted so
 * far are kept.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "game/treatments/LegPlayer.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "support/JvmHost.h"

using engine::Vec2;
using legtest::Finger;
using legtest::framesFor;
using legtest::LegPlayer;

// Side trips to the mini-game hub in the middle of a leg step, with the Java side behind.
namespace {

class LegStepsJvm : public legtest::LegSceneTest {
protected:
    void beforeLaunch() override {
        jvm = &testsupport::JvmHost::start();
        jvm->scriptBoolean("isCacheRewardedVideo", false);
    }
    void open() {
        openLeg();
        player = std::make_unique<LegPlayer>(host, leg);
    }
    std::size_t javaCalls(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& call : jvm->recordedCalls())
            count += call.name == name ? 1 : 0;
        return count;
    }
    static std::size_t spraysOn(engine::Node* shower) {
        std::size_t count = 0;
        // Only a negative z order marks the spray, so bursts drawn in front of the shower are left
        // out of the count.
        for (engine::ParticleSystem* particles : legtest::bursts(shower))
            count += particles->getLocalZOrder() < 0 ? 1 : 0;
        return count;
    }
    Vec2 gift() const { return legtest::worldCentre(leg->miniGameButton); }
    // A second finger on the gift pushes the hub; the director takes it off again.
    void sideTrip(int secondFinger) {
        host.input().tap(gift(), secondFinger);
        host.step(2);
        // A fatal assertion returns from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(host.findFirst<MiniGameMainPage>(), nullptr);
        host.step(framesFor(1.0));
        host.director()->popScene();
        host.step(2);
        ASSERT_NE(host.findFirst<GR_LegScene>(), nullptr);
    }

    testsupport::JvmHost* jvm = nullptr;
    std::unique_ptr<LegPlayer> player;
};

TEST_F(LegStepsJvm, AShowerDragCutShortByTheHubLeavesNoSecondSprayBehind) {
    open();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    ASSERT_TRUE(player->waitUntilTouchable(leg->showerTool));
    {
        Finger finger(host, LegPlayer::centre(leg->showerTool));
        finger.moveBy(Vec2(0, 10));
        ASSERT_EQ(spraysOn(leg->showerTool), 1u);
        ASSERT_NO_FATAL_FAILURE(sideTrip(1));
        EXPECT_FALSE(leg->showerTool->isDragging()) << "the push ended the drag unreported";
        finger.lift();
    }
    EXPECT_EQ(spraysOn(leg->showerTool), 1u) << "the cut-short drag's spray is still there";
    host.step(framesFor(0.3));
    Finger again(host, LegPlayer::centre(leg->showerTool));
    // A count of 2 here would mean the pick-up added its spray without removing the left-over one.
    EXPECT_EQ(spraysOn(leg->showerTool), 1u) << "the new spray replaces it";
    const std::size_t plays = legtest::effectsPlayed("shower.mp3");
    again.lift();
    EXPECT_EQ(spraysOn(leg->showerTool), 0u);
    // The sound repeats while its timer lives, so a timer that outlasted the drop would raise the
    // count during this wait.
    host.step(framesFor(5.0) + 1);
    EXPECT_EQ(legtest::effectsPlayed("shower.mp3"), plays) << "the sound's timer stopped at the drop";
}

TEST_F(LegStepsJvm, AHalfDrawnGripWaitsThroughTheHubAndThePullGoesOn) {
    open();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
    ASSERT_NO_FATAL_FAILURE(player->wipeDrops());
    ASSERT_NO_FATAL_FAILURE(player->pluckHairs());
    ASSERT_NO_FATAL_FAILURE(player->rubBothSpots(leg->creamTool));
    ASSERT_NO_FATAL_FAILURE(player->stickStrip());
    player->pull(10);
    engine::Node* grip = leg->waxStripTool->getChildByTag(GR_LegScene::kGripTag);
    ASSERT_NE(grip, nullptr);
    // Each counted move adds 12 to the opacity, so 10 moves give 120.
    EXPECT_EQ(grip->getOpacity(), 120);
    // Cleared so that the showInmobi count covers the trip alone.
    jvm->clearRecordedCalls();
    ASSERT_NO_FATAL_FAILURE(sideTrip(0));
    EXPECT_EQ(javaCalls("showInmobi"), 1u);
    EXPECT_EQ(grip->getOpacity(), 120);
    EXPECT_EQ(leg->waxPullPhase, 1);
    EXPECT_TRUE(host.stepUntil([this] { return leg->customerFace->getNumberOfRunningActions() > 0; },
                               framesFor(5.0) + 1))
        << "the blink timer still runs";
    // The strip comes off at the 22nd counted move: 10 + 12 reaches it only if the trip reset
    // nothing.
    player->pull(12);
    EXPECT_TRUE(leg->stripPulled) << "ten before the trip and twelve after";
}

}  // namespace
