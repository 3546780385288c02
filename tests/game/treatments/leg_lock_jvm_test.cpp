/*
 * Runs the leg scene with a Java host whose answers are scripted and whose calls are recorded,
 * mostly to follow the lotion from locked to open. The lock shows as a badge on the lotion tool,
 * and two events take it away: a won mini game, reported through miniGameUnlockState when the leg
 * scene returns, and a completed video, reported from the Java side. Opening the lock and giving
 * the lotion its turn are separate, so the tests try both orders. The rest covers banner requests,
 * touch order, the gift's side trip and the back key.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Menu.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"
#include "support/JvmHost.h"

using engine::Vec2;
using legtest::framesFor;

// The leg scene with the Java side behind it: the banner, the lotion's lock opened by a won
// mini game or a rewarded video, the gift's side trip and the back key.
namespace {

// Frames for which the badge outlives the return from the mini game: still there at p + 18, gone
// one step later.
constexpr int kTipFadeFrames = 18;

class LegJvm : public legtest::LegSceneTest {
protected:
    void beforeLaunch() override {
        jvm = &testsupport::JvmHost::start();
        // No video is ready by default, so the tip's button leads to the mini game. The video test
        // scripts true before it opens the tip.
        jvm->scriptBoolean("isCacheRewardedVideo", false);
    }
    std::size_t javaCalls(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& call : jvm->recordedCalls())
            count += call.name == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> javaCallNames() const {
        std::vector<std::string> names;
        // Name and arguments are joined by a space, as in "showInmobi true", and a call without
        // arguments gives the bare name.
        for (const auto& call : jvm->recordedCalls())
            names.push_back(call.name + (call.arguments.empty() ? "" : " " + call.arguments));
        return names;
    }
    void videoCompletedOnJavaThread() { salontest::videoCompletedOnJavaThread(*jvm); }
    // Touch listeners of `node`.
    static std::vector<engine::EventListener*> listenersOf(const engine::Node* node) {
        std::vector<engine::EventListener*> found;
        for (engine::EventListener* listener :
             engine::Director::getInstance()->getEventDispatcher()->getListenersInDispatchOrder(
                 engine::EventListener::Type::TouchOneByOne)) {
            if (listener->getAssociatedNode() == node)
                found.push_back(listener);
        }
        return found;
    }
    // Index of the node's first touch listener, where a smaller index hears a touch earlier. A
    // node without a listener gives the size of the list, so it can never pass as the earlier one
    // in a comparison.
    static std::size_t dispatchIndex(const engine::Node* node) {
        const std::vector<engine::EventListener*> all =
            engine::Director::getInstance()->getEventDispatcher()->getListenersInDispatchOrder(
                engine::EventListener::Type::TouchOneByOne);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->getAssociatedNode() == node)
                return i;
        }
        return all.size();
    }
    std::vector<UI_GoToUnlockToolTipLayer*> tips() const { return host.findAll<UI_GoToUnlockToolTipLayer>(); }
    // A point on the lotion above the second shower's box.
    Vec2 lotionBesideTheShower() const {
        const engine::Rect lotion = leg->lotionTool->getBoundingBox();
        const engine::Rect shower = leg->secondShowerTool->getBoundingBox();
        // Halfway between the two upper edges: with the shower's top at 200 and the lotion's at
        // 260, y is 230. This works only while the lotion reaches higher than the shower, which
        // the two checks below confirm.
        const Vec2 point(lotion.getMidX(), 0.5f * (shower.getMaxY() + lotion.getMaxY()));
        EXPECT_TRUE(lotion.containsPoint(point));
        EXPECT_FALSE(shower.containsPoint(point));
        return point;
    }
    // The tip's button showing `picture`, once the board has popped up.
    Vec2 tipButton(const char* picture) {
        host.step(framesFor(0.3));
        engine::MenuItemImage* item = legtest::itemShowing(tips().at(0), picture);
        EXPECT_NE(item, nullptr) << picture;
        // A missing button has already failed the check above, so the origin is returned to avoid
        // dereferencing null.
        return item ? legtest::worldCentre(item) : Vec2();
    }
    static std::size_t effectCount() {
        return coretest::sounds().callsOf(engine::AudioCallKind::PlayEffect).size();
    }
    // Null once the lock has been opened.
    engine::Node* badge() const { return leg->lotionTool->getChildByTag(2050); }

    testsupport::JvmHost* jvm = nullptr;
};

TEST_F(LegJvm, AsksForTheBannerAtSetUpAndAtEveryEntryAndTakesTouchesOnce) {
    openLeg();
    const std::vector<std::string> calls = javaCallNames();
    // One request comes from the set-up and one from the entry, so a single opening gives two.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showInmobi true"), 2);
    // One listener of its own, under the tools, which sit under the gift.
    EXPECT_EQ(listenersOf(leg).size(), 1u);
    EXPECT_LT(dispatchIndex(leg->miniGameButton->getParent()), dispatchIndex(leg->soapTool));
    EXPECT_LT(dispatchIndex(leg->soapTool), dispatchIndex(leg));
}

TEST_F(LegJvm, AWonMiniGameOpensTheLotionWhichWaitsForTheSecondShower) {
    openLeg();
    reachSecondShower();
    // A mask patch still to rinse keeps the second shower's step open when it is dropped.
    leg->maskPatch1 = GR_Element::spriteWithFileName("leg_tool_jm_1.png");
    leg->legBody->addChild(leg->maskPatch1);

    // This point lies on both tools, and the second shower hears the touch before the lotion does.
    tap(legtest::worldCentre(leg->lotionTool) - Vec2(0, 20));
    EXPECT_TRUE(tips().empty()) << "the shower takes the touch";
    host.step(framesFor(0.2));
    const std::size_t effectsBefore = effectCount();
    tap(lotionBesideTheShower());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->getParent(), host.runningScene());
    EXPECT_EQ(tips()[0]->getLocalZOrder(), 130);
    EXPECT_EQ(effectCount(), effectsBefore);

    tap(tipButton("unlock/gf1.png"));
    EXPECT_EQ(legtest::effectsPlayed("sub_button.mp3"), 1u);
    EXPECT_EQ(globle_GameId, 1);
    EXPECT_EQ(targetScore, 10);
    EXPECT_FALSE(isMiniGamePractice);
    host.step();
    ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr);

    jvm->clearRecordedCalls();
    // Stands for the win without playing the game. It has to be set before the pop, because the
    // leg acts on it when it comes back.
    miniGameUnlockState = 50;
    host.director()->popScene();
    host.step();
    const uint64_t p = host.frame();
    EXPECT_EQ(javaCalls("showInmobi"), 1u);
    stepToFrame(p + kTipFadeFrames);
    EXPECT_NE(badge(), nullptr);
    host.step();
    EXPECT_EQ(badge(), nullptr);
    EXPECT_TRUE(tips().empty());
    // The lock is gone, but it is not yet the lotion's turn: it stays tinted and deaf to touches
    // until the second shower hands over.
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled());
    EXPECT_EQ(leg->lotionTool->getColor(), legtest::kTint);

    handOver(GR_LegScene::kSecondShowerStep);
    expectCurrent(leg->lotionTool);
    expectPulsing(leg->lotionTool, 0.9f);
}

TEST_F(LegJvm, ClosingTheTipKeepsTheLockAndTheNextTapOpensANewTip) {
    openLeg();
    reachSecondShower();
    const Vec2 lotion = lotionBesideTheShower();
    tap(lotion);
    tap(tipButton("unlock/gb1.png"));
    // The tip is still leaving when the tap returns, so one more frame is stepped before looking
    // for it.
    host.step();
    EXPECT_TRUE(tips().empty());
    EXPECT_NE(badge(), nullptr);
    tap(lotion);
    EXPECT_EQ(tips().size(), 1u);
}

TEST_F(LegJvm, AFinishedVideoOpensTheHandedOverLotionAtOnce) {
    openLeg();
    reachSecondShower();
    handOver(GR_LegScene::kSecondShowerStep);
    // Set before the tap, because the tip chooses its picture and its button's action by whether a
    // video is ready.
    jvm->scriptBoolean("isCacheRewardedVideo", true);
    const std::size_t effectsBefore = effectCount();
    tap(legtest::worldCentre(leg->lotionTool));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_FALSE(testsupport::NodeFinder::byPicture(tips()[0], "unlock/h3.png").empty());

    // Located before the record is cleared, as tipButton steps frames of its own. Only calls
    // caused by the tap are then compared, in order and in full.
    const Vec2 button = tipButton("unlock/gf1.png");
    jvm->clearRecordedCalls();
    tap(button);
    EXPECT_EQ(javaCallNames(),
              (std::vector<std::string>{"loadRewardedVideo", "logFlurryTimedEvent \"RewardedVideo\"",
                                        "logFlurryEvent \"RewardedVideoToUnlockTools\""}));
    EXPECT_EQ(effectCount(), effectsBefore);

    videoCompletedOnJavaThread();
    host.step();
    const uint64_t k = host.frame();
    // Counted from the frame that followed the Java call: the badge is still there at k + 19 and
    // gone at k + 20.
    stepToFrame(k + 19);
    EXPECT_NE(badge(), nullptr);
    // Read one frame before the lock opens, so the increase by one belongs to the opening and not
    // to an earlier burst.
    const std::size_t burstsBefore = legtest::bursts(leg->lotionTool).size();
    host.step();
    EXPECT_EQ(badge(), nullptr);
    EXPECT_TRUE(tips().empty());
    expectCurrent(leg->lotionTool);
    EXPECT_EQ(legtest::bursts(leg->lotionTool).size(), burstsBefore + 1);
    expectPulsing(leg->lotionTool, 0.9f);

    const std::size_t burstsAfter = legtest::bursts(leg->lotionTool).size();
    videoCompletedOnJavaThread();
    host.step(3);
    EXPECT_TRUE(leg->lotionTool->isTouchEnabled());
    // At most, not equal: a burst removes itself when done, so the number may drop during these
    // three frames.
    EXPECT_LE(legtest::bursts(leg->lotionTool).size(), burstsAfter) << "nobody hears a second video";
}

TEST_F(LegJvm, TheGiftsSideTripFreezesTheSceneAndThePopResumesIt) {
    openLeg();
    stepToActionTime(0.2);
    const Vec2 gift = legtest::worldCentre(leg->miniGameButton);
    host.step(framesFor(2.5));  // the gift has grown from its first pulse
    const float iconScale = leg->soapTrayIcon->getScale();
    const std::string face = leg->customerFace->getTextureName();
    jvm->clearRecordedCalls();
    const std::size_t stopsBefore = coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size();
    tap(gift);
    host.step();
    ASSERT_NE(host.findFirst<MiniGameMainPage>(), nullptr);
    EXPECT_GT(coretest::sounds().callsOf(engine::AudioCallKind::StopAllEffects).size(), stopsBefore);
    host.step(framesFor(2.0));
    // Two seconds would have moved both the pulse and the blink in a running scene, so equal
    // values show that they were paused.
    EXPECT_EQ(leg->soapTrayIcon->getScale(), iconScale);
    EXPECT_EQ(leg->customerFace->getTextureName(), face);

    host.director()->popScene();
    host.step();
    EXPECT_EQ(javaCalls("showInmobi"), 1u);
    // The first step after the pop brings the scene back, and this one lets its actions move.
    host.step();
    EXPECT_NE(leg->soapTrayIcon->getScale(), iconScale) << "the pulse goes on";
    // Leaving and entering again must not register a second touch listener for the same tool.
    EXPECT_EQ(listenersOf(leg->soapTool).size(), 1u);
}

TEST_F(LegJvm, TheBackKeyAsksToExitOnceAndTwiceWithTheTipOpen) {
    openLeg();
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);

    // Opens the tip directly, without tapping the lotion, so that the same press can be compared
    // with and without it.
    leg->unlockFuncCallBack();
    host.step();
    jvm->clearRecordedCalls();
    host.input().pressKey(engine::EventListenerKeyboard::KEY_BACK);
    host.step();
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 2u);
}

}  // namespace
