/*
 * Plays the leg treatment's tools with touches, drags, taps and accelerometer readings, and checks
 * pictures, positions, phases and sounds at exact frames. The later fixtures form a chain: each
 * runs its parent's SetUp and then plays further steps, so a test begins at the step it is about,
 * in the state that real play left. Tests share the scene and a player object, which open()
 * creates and which must exist before a tool is used. The last two tests withhold a picture before
 * opening the scene and check that play still holds together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/events/Touch.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/ParticleSystem.h"
#include "game/treatments/LegPlayer.h"
#include "game/treatments/LegSceneTestSupport.h"
#include "salon/UI_CheerfulBalloon.h"
#include "sceneframework/TQPopLayer.h"
#include "spritekit/KVShakeAccelerateSprite.h"
#include "support/ScriptedDraws.h"
#include "support/TouchProbe.h"

using engine::Vec2;
using legtest::Finger;
using legtest::framesFor;
using legtest::LegPlayer;

// The leg treatment's tool steps, played with real touches, drags and shakes.
namespace {

// Indexed by tool step, so the order has to follow the scene's step constants, with one entry for
// each step below kToolCount.
const char* const kDragPictures[] = {"leg_tool_xz.png",   "leg_tool_pt_1.png",  "leg_tool_yg.png",
                                     "leg_tool_nz_1.png", "leg_tool_qmj.png",   "leg_tool_qmt_1.png",
                                     "leg_tool_yg_4.png", "leg_tool_jmp_3.png", "leg_tool_pt_1.png",
                                     "leg_tool_rfs_2.png"};
// Uses the same index as the drag pictures. Entries 0, 5 and 7 are equal in both tables, as those
// tools keep one picture throughout; entries 1 and 8 repeat one pair, for the two shower steps.
const char* const kRestPictures[] = {
    "leg_tool_xz.png",    "leg_xzt_pt.png", "leg_xzt_mj.png",     "leg_xzt_nz.png", "leg_xzt_qmj.png",
    "leg_tool_qmt_1.png", "leg_xzt_yg.png", "leg_tool_jmp_3.png", "leg_xzt_pt.png", "leg_xzt_rfs.png"};

// Opening the scene is left to the tests and derived fixtures instead of a SetUp here, because
// useAssetsWithout has to be called before open().
class LegSteps : public legtest::LegSceneTest {
protected:
    void open() {
        openLeg();
        player = std::make_unique<LegPlayer>(host, leg);
    }
    // The spray sits behind the shower; hand-over bursts are in front.
    static std::vector<engine::ParticleSystem*> sprays(engine::Node* shower) {
        std::vector<engine::ParticleSystem*> found;
        for (engine::ParticleSystem* particles : legtest::bursts(shower)) {
            if (particles->getLocalZOrder() < 0)
                found.push_back(particles);
        }
        return found;
    }
    std::size_t audioCalls(engine::AudioCallKind kind) const {
        return coretest::sounds().callsOf(kind).size();
    }
    // Picks `tool` up; the finger stays down.
    std::unique_ptr<Finger> pickUp(KVTouchableSprite* tool) {
        // The tool's centre is read at the moment of the call, so the tool should be at rest by
        // then. The pointer lets the touch outlive this helper and be lifted whenever the test
        // chooses.
        return std::make_unique<Finger>(host, LegPlayer::centre(tool));
    }
    Vec2 worldOf(const engine::Node* node) const {
        // A node's position is in its parent's coordinates, so the conversion goes through the
        // parent; a node without one cannot be passed.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    std::unique_ptr<LegPlayer> player;
};

TEST_F(LegSteps, APickUpWearsTheDragPictureAndAMissFliesHomeToRestWithoutThePulse) {
    open();
    // The page each step's tool lies on: steps 0 to 3 on the first, 4 to 7 on the second, 8 and 9
    // on the third. The loop turns the page only where the value changes, which is before steps 4
    // and 8.
    const int pages[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    int page = 1;
    for (int step = 0; step < GR_LegScene::kToolCount; ++step) {
        SCOPED_TRACE(step);
        if (pages[step] != page) {
            page = pages[step];
            leg->moveInPageTool(page);
            host.step(framesFor(0.3) + 2);
        }
        KVTouchableSprite* t = tool(step);
        // The lotion stays locked until this call, so the pick-up below would not take hold
        // without it.
        if (step == GR_LegScene::kLotionStep)
            leg->unlockToolSucceeded(nullptr);
        // Makes the tool current directly, so that no earlier step has to be played to its end
        // first.
        leg->setToolStatus(t);
        host.step(framesFor(0.7));
        // Taken before the pick-up, to show that changing to the drag picture leaves the content
        // size as it was.
        const engine::Size size = t->getContentSize();
        std::unique_ptr<Finger> finger = pickUp(t);
        EXPECT_EQ(t->getLocalZOrder(), 5);
        EXPECT_EQ(t->getScale(), 1.0f);
        EXPECT_EQ(t->getTextureName(), kDragPictures[step]);
        EXPECT_EQ(t->getContentSize(), size);
        if (step == GR_LegScene::kSoapStep) {
            EXPECT_EQ(t->getOpacity(), 255);
            EXPECT_EQ(leg->soapTrayIcon->getTextureName(), "leg_xzt_fz_2.png");
        }
        if (step == GR_LegScene::kMaskStep) {
            EXPECT_EQ(t->getOpacity(), 255);
            EXPECT_EQ(leg->maskToolTip->getOpacity(), 255);
        }
        // A short move that reaches no target, so the lift counts as a miss.
        finger->moveBy(Vec2(0, 6));
        finger->lift();
        host.step(framesFor(0.2));
        EXPECT_EQ(t->getPosition(), home(step));
        EXPECT_EQ(t->getTextureName(), kRestPictures[step]);
        // With nothing to rinse, a shower's step is done at once.
        const bool rinsesNothing = step == GR_LegScene::kShowerStep || step == GR_LegScene::kSecondShowerStep;
        EXPECT_EQ(t->isTouchEnabled(), !rinsesNothing) << "still current";
        EXPECT_EQ(t->getNumberOfRunningActions(), 0u) << "the pulse does not come back";
        EXPECT_EQ(leg->toolFinished[step], rinsesNothing);
        // Most steps here stay unfinished and their tools touchable, so each is switched off by
        // hand before the next one is tried.
        t->setTouchEnabled(false);
    }
}

TEST_F(LegSteps, TheSoapRubsEachSpotAndLaysFoamAsTheDrawsSay) {
    open();
    // Both places are read before the drag because the hit clears prompt1. The target is in world
    // coordinates for the finger; the snap is the same prompt's position expressed in the tool
    // layer, where the soap's own position is measured.
    const Vec2 target = LegPlayer::centre(leg->prompt1);
    const Vec2 snap = legtest::carried(leg->legBody, leg->prompt1->getPosition(), leg->toolLayer);
    std::unique_ptr<Finger> finger = pickUp(leg->soapTool);
    // The foam's draws: 21 bubbles, then for bubble i six draws of i (picture, sign, x, y,
    // delay, scale).
    host.random().clear();
    // One draw settles the number of bubbles and 21 × 6 = 126 settle their looks, 127 in all. The
    // scene takes them strictly in order, so a draw added or dropped there shifts every value
    // after it.
    testsupport::queueRandomModulo(1);
    for (int i = 0; i < 21; ++i) {
        for (int draw = 0; draw < 6; ++draw)
            testsupport::queueRandomModulo(i);
    }
    finger->carryAnchor(leg->soapTool, target);
    // The hit happens on the move, with the finger still down, and the checks below run before the
    // lift. Where a test reads the frame after the lift instead, it subtracts the one frame the
    // lift takes.
    const uint64_t hit = host.frame();
    EXPECT_EQ(leg->customerFace->getTextureName(), "face_body_2.png");
    EXPECT_FALSE(leg->soapTool->isTouchEnabled());
    EXPECT_EQ(leg->prompt1, nullptr);
    finger->lift();

    float highest = -1e9f;
    float lowest = 1e9f;
    stepToFrame(hit + 18);
    EXPECT_VEC2_NEAR(leg->soapTool->getPosition(), snap, 1e-3);
    EXPECT_FLOAT_EQ(leg->soapTool->getRotation(), -90.0f);
    // The loop ends at hit + 107 with no foam laid, and the single step after it must bring all 21
    // bubbles at once. Sampling every frame also catches the extremes of the rub, 105 above and
    // 105 below the snap point.
    while (host.frame() < hit + 107) {
        host.step();
        highest = std::max(highest, leg->soapTool->getPositionY() - snap.y);
        lowest = std::min(lowest, leg->soapTool->getPositionY() - snap.y);
        EXPECT_EQ(leg->foamBubbles->count(), 0);
    }
    EXPECT_NEAR(highest, 105, 1e-3);
    EXPECT_NEAR(lowest, -105, 1e-3);
    host.step();
    ASSERT_EQ(leg->foamBubbles->count(), 21);
    const Vec2 landing = snap;  // the rub ends where it began
    for (int i = 0; i < 21; ++i) {
        // Bubble i was given i for all its draws. For i = 5 the picture is 1 + 5 % 3 = 3, the odd
        // value makes the sign positive, x moves by 0.2 of the width and y by 0.5 of the height.
        // For i = 4 the picture is 2 and the offsets are -0.1 and -0.4.
        auto* bubble = static_cast<GR_Element*>(leg->foamBubbles->getObjectAtIndex(i));
        EXPECT_EQ(bubble->getTextureName(), "spa_tool_pp_" + std::to_string(1 + i % 3) + ".png");
        EXPECT_EQ(bubble->getParent(), leg->legBody);
        EXPECT_EQ(bubble->getLocalZOrder(), 5);
        const double sign = i % 2 == 1 ? 1.0 : -1.0;
        const engine::Size& size = bubble->getContentSize();
        // The bubbles are children of the leg body while the soap moves in the tool layer, so the
        // landing point must be converted before the offsets are added.
        const Vec2 onBody = legtest::carried(leg->toolLayer, landing, leg->legBody);
        EXPECT_FLOAT_EQ(bubble->getPositionX(),
                        static_cast<float>(onBody.x + size.width * sign * (i % 3) * 0.1));
        EXPECT_FLOAT_EQ(bubble->getPositionY(),
                        static_cast<float>(onBody.y + size.height * sign * (i % 9) * 0.1));
    }
    // After the first spot the soap is back home and touchable but fully transparent, and its step
    // is not finished, since a second spot is left.
    stepToFrame(hit + 144);
    EXPECT_EQ(leg->soapTool->getPosition(), home(GR_LegScene::kSoapStep));
    EXPECT_EQ(leg->soapTool->getOpacity(), 0);
    EXPECT_TRUE(leg->soapTool->isTouchEnabled());
    EXPECT_FALSE(leg->toolFinished[GR_LegScene::kSoapStep]);
    // Each bubble has a delay of its own, so the scales are compared only after these frames. They
    // run from 0.8 for bubble 0 to 1.0 for bubble 20.
    host.step(30);
    for (int i = 0; i < 21; ++i) {
        auto* bubble = static_cast<GR_Element*>(leg->foamBubbles->getObjectAtIndex(i));
        EXPECT_FLOAT_EQ(bubble->getScale(), static_cast<float>((i % 30) * 0.01 + 0.8));
    }

    player->dropAnchorOn(leg->soapTool, LegPlayer::centre(leg->prompt2));
    ASSERT_TRUE(player->waitFor([this] { return leg->toolFinished[GR_LegScene::kSoapStep]; }));
    expectCurrent(leg->showerTool);
    EXPECT_EQ(legtest::bursts(leg->showerTool).size(), 1u);
    expectPulsing(leg->showerTool, 0.7f);
}

TEST_F(LegSteps, TheShowerSpraysSoundsAndRinsesOneBubbleAMoveUntilADropFinishesIt) {
    open();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    ASSERT_TRUE(player->waitUntilTouchable(leg->showerTool));
    host.step(30);
    KVTouchableSprite* shower = leg->showerTool;
    const std::size_t playsBefore = legtest::effectsPlayed("shower.mp3");
    std::unique_ptr<Finger> finger = pickUp(shower);
    const uint64_t pickedUp = host.frame();
    EXPECT_EQ(leg->customerFace->getTextureName(), "face_body_4.png");
    ASSERT_EQ(sprays(shower).size(), 1u);
    EXPECT_EQ(sprays(shower)[0]->getLocalZOrder(), -1);
    EXPECT_EQ(legtest::effectsPlayed("shower.mp3"), playsBefore + 1);
    // Kept to show later that the repeated sound has a newer id and that the drop stops that one,
    // not the first.
    const unsigned int soundId = static_cast<unsigned int>(leg->showerSoundId);

    // Far more than the drag allows. The expected y is the height times the anchor's y, which puts
    // the picture's lower edge on the zero line of its layer.
    finger->moveBy(Vec2(0, 2000));
    EXPECT_FLOAT_EQ(shower->getPositionY(), shower->getContentSize().height * shower->getAnchorPoint().y);

    // Two bubbles under one sweep: one goes.
    const std::vector<engine::Node*> bubbles = LegPlayer::nodesOf(leg->foamBubbles);
    auto* first = static_cast<GR_Element*>(bubbles[0]);
    GR_Element* second = nullptr;
    // Looks for any bubble whose box overlaps the first one's. The boxes can be compared directly
    // because the bubbles share one parent, and the last match wins.
    for (engine::Node* node : bubbles) {
        if (node != first && node->getBoundingBox().intersectsRect(first->getBoundingBox()))
            second = static_cast<GR_Element*>(node);
    }
    ASSERT_NE(second, nullptr);
    finger->carryAnchor(shower, LegPlayer::centre(first) + Vec2(45, 50));
    // A rinsed bubble leaves the list, unlike a wiped water drop, which stays listed.
    EXPECT_EQ(leg->foamBubbles->count(), static_cast<ssize_t>(bubbles.size()) - 1);
    // Either of the two may be the one that goes; differing flags prove that it was exactly one.
    EXPECT_NE(first->getShow(), second->getShow());
    // The sound is played at the pick-up and again 300 frames later: nothing new at frame 299, one
    // more play at the next step.
    stepToFrame(pickedUp + 299);
    EXPECT_EQ(legtest::effectsPlayed("shower.mp3"), playsBefore + 1);
    host.step();
    EXPECT_EQ(legtest::effectsPlayed("shower.mp3"), playsBefore + 2);

    const std::size_t stops = audioCalls(engine::AudioCallKind::StopEffect);
    const unsigned int lastId = static_cast<unsigned int>(leg->showerSoundId);
    EXPECT_GT(lastId, soundId);
    finger->lift();
    EXPECT_EQ(audioCalls(engine::AudioCallKind::StopEffect), stops + 1);
    EXPECT_EQ(coretest::sounds().callsOf(engine::AudioCallKind::StopEffect).back().id, lastId);
    EXPECT_TRUE(sprays(shower).empty());
    host.step(framesFor(0.2));
    EXPECT_EQ(shower->getPosition(), home(GR_LegScene::kShowerStep));
    EXPECT_EQ(shower->getTextureName(), "leg_xzt_pt.png");
    EXPECT_TRUE(shower->isTouchEnabled());
    // Bubbles are left, so the drop returns the shower to its place without finishing the step,
    // and it can be picked up again.
    EXPECT_FALSE(leg->toolFinished[GR_LegScene::kShowerStep]);
    host.step(framesFor(5.0));
    EXPECT_EQ(legtest::effectsPlayed("shower.mp3"), playsBefore + 2) << "the sound's timer went at the drop";

    ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
    ASSERT_EQ(leg->waterDrops->count(), 4);
    host.step(framesFor(0.4));
    for (engine::Node* drop : LegPlayer::nodesOf(leg->waterDrops))
        EXPECT_EQ(drop->getOpacity(), 255);
    expectCurrent(leg->towelTool);
    EXPECT_EQ(leg->promptArray->count(), 4);
}

TEST_F(LegSteps, TheTowelWipesADropAtATimeAndTheNextDragCanFinish) {
    open();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
    ASSERT_TRUE(player->waitUntilTouchable(leg->towelTool));
    // Copied once so that the same four drops can be addressed by index across both drags.
    const std::vector<engine::Node*> drops = LegPlayer::nodesOf(leg->waterDrops);
    {
        std::unique_ptr<Finger> finger = pickUp(leg->towelTool);
        EXPECT_EQ(leg->towelTool->getTextureName(), "leg_tool_yg.png");
        // Here a point of the towel, (52, 250), is brought onto each drop instead of its anchor.
        // Three of the four drops are wiped in one drag, one per move, which leaves a single hint.
        for (int i = 0; i < 3; ++i)
            finger->carry(leg->towelTool, Vec2(52, 250), LegPlayer::centre(drops[i]));
        EXPECT_EQ(leg->promptArray->count(), 1) << "the hints follow the drops left";
        // Read straight after the wipe, before a frame passes: the fade has already begun, and 0.3
        // seconds later it is over.
        const uint8_t fading = drops[2]->getOpacity();
        host.step(framesFor(0.3));
        EXPECT_LT(fading, 255);
        EXPECT_EQ(drops[2]->getOpacity(), 0);
        finger->lift();
    }
    EXPECT_FALSE(leg->toolFinished[GR_LegScene::kTowelStep]);
    EXPECT_EQ(leg->waterDrops->count(), 4) << "drops stay listed";
    ASSERT_TRUE(player->waitUntilTouchable(leg->towelTool));
    {
        // The last drop gets a drag of its own, so the step can finish only if the wiped drops are
        // remembered from one drag to the next.
        std::unique_ptr<Finger> finger = pickUp(leg->towelTool);
        finger->carry(leg->towelTool, Vec2(52, 250), LegPlayer::centre(drops[3]));
        finger->lift();
    }
    EXPECT_TRUE(leg->toolFinished[GR_LegScene::kTowelStep]);
    expectCurrent(leg->tweezersTool);
    ASSERT_EQ(leg->promptArray->count(), 5);
    // Each arrow hangs on the hair with the same index. Hairs 3 and 4 are mirrored with a negative
    // x scale, and the arrows under them still carry 0.7 themselves.
    for (int i = 0; i < 5; ++i) {
        auto* arrow = static_cast<engine::Node*>(leg->promptArray->getObjectAtIndex(i));
        EXPECT_EQ(arrow->getParent(), leg->hairs->getObjectAtIndex(i));
        EXPECT_FLOAT_EQ(arrow->getScale(), 0.7f);
        EXPECT_EQ(arrow->getParent()->getScaleX() < 0, i >= 3) << i;
    }
}

TEST_F(LegSteps, EachPluckWaitsForAShakeThenTheHairFliesAndTheTweezersComeHome) {
    open();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
    ASSERT_NO_FATAL_FAILURE(player->wipeDrops());
    const std::vector<engine::Node*> hairs = LegPlayer::nodesOf(leg->hairs);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(player->waitUntilTouchable(leg->tweezersTool));
        {
            std::unique_ptr<Finger> finger = pickUp(leg->tweezersTool);
            ASSERT_TRUE(leg->tweezersTip);
            // The tip changes owner during a pluck: it starts under the tweezers, moves to the
            // shake sprite when the hair is caught, and goes away with that sprite. The next
            // pick-up therefore has to make a new one.
            EXPECT_EQ(leg->tweezersTip->getParent(), leg->tweezersTool) << "a fresh tip at each pick-up";
            finger->carryAnchor(leg->tweezersTool, LegPlayer::centre(hairs[i]));
            finger->lift();
        }
        // The lift took one frame, so the pluck itself was a frame earlier.
        const uint64_t plucked = host.frame() - 1;
        EXPECT_FALSE(leg->tweezersTool->isVisible());
        ASSERT_NE(leg->shakeSprite, nullptr);
        EXPECT_EQ(leg->shakeSprite->getParent(), hairs[i]);
        EXPECT_EQ(leg->tweezersTip->getParent(), leg->shakeSprite);
        // The shake layer is still empty 17 frames after the pluck; the pop-up must appear on the
        // 18th.
        stepToFrame(plucked + 17);
        EXPECT_EQ(leg->shakeLayer->getChildrenCount(), 0u);
        host.step();
        ASSERT_EQ(leg->shakeLayer->getChildrenCount(), 1u);
        engine::Node* modal = leg->shakeLayer->getChildren()[0];
        EXPECT_NE(dynamic_cast<TQUI::TQPopLayer*>(modal), nullptr);
        EXPECT_EQ(host.findByPicture("common/tip1.png").size(), 1u);
        EXPECT_EQ(host.findByPicture("common/tip2.png").size(), 1u);
        // Checked for the first hair only. The probe lies under the pop-up and must hear nothing
        // of the tap, which shows that the pop-up swallows touches.
        if (i == 0) {
            std::vector<std::string> journal;
            testsupport::TouchProbe beneath(leg->bodyLayer, "beneath", &journal);
            tap(Vec2(320, 480));
            EXPECT_TRUE(journal.empty());
            EXPECT_EQ(leg->shakeLayer->getChildrenCount(), 1u) << "only the shake ends the wait";
            // Just below the limit: 1.49 leaves the pop-up open, while the 1.5 sent further down
            // closes it.
            host.input().accelerate(0, 1.49, 0);
            host.step(3);
            EXPECT_EQ(leg->shakeLayer->getChildrenCount(), 1u);
        }
        host.input().accelerate(1.5, 0, 0);
        host.step();
        const uint64_t shaken = host.frame();
        EXPECT_EQ(leg->shakeLayer->getChildrenCount(), 0u);
        // By now the hair has landed, and the shake sprite is gone together with the tip it
        // carried. The tweezers themselves need until 37 frames after the shake.
        stepToFrame(shaken + 19);
        EXPECT_VEC2_NEAR(hairs[i]->getPosition(), Vec2(64, -172.8f), 1e-3);
        EXPECT_EQ(leg->shakeSprite, nullptr);
        EXPECT_FALSE(leg->tweezersTip) << "the tip went with the shake sprite";
        stepToFrame(shaken + 37);
        // The fifth hair's page turn takes them off the tray instead.
        EXPECT_EQ(leg->tweezersTool->getPositionX(),
                  i < 4 ? home(GR_LegScene::kTweezersStep).x : -1.5f * leg->winSize.width);
        EXPECT_TRUE(leg->tweezersTool->isVisible());
        EXPECT_EQ(leg->tweezersTool->getTextureName(), "leg_xzt_nz.png");
        EXPECT_TRUE(host.findByPicture("leg_tool_nz_2.png").empty());
        // Four hairs leave the tweezers ready for another pluck; the fifth finishes the step and
        // hands over to the cream.
        EXPECT_EQ(leg->tweezersTool->isTouchEnabled(), i < 4);
        if (i == 4)
            expectCurrent(leg->creamTool);
    }
    EXPECT_TRUE(leg->toolFinished[GR_LegScene::kTweezersStep]);
}

// Starts with the first page played to its end and the cream stick current. A fatal failure in
// SetUp keeps the test body from running.
class LegStepsOnPageTwo : public LegSteps {
protected:
    void SetUp() override {
        open();
        ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
        ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
        ASSERT_NO_FATAL_FAILURE(player->wipeDrops());
        ASSERT_NO_FATAL_FAILURE(player->pluckHairs());
    }
};

TEST_F(LegStepsOnPageTwo, TheCreamStickRubsFartherOnTheFirstSpotAndHandsOverToTheStrip) {
    for (int spot = 0; spot < 2; ++spot) {
        SCOPED_TRACE(spot);
        ASSERT_TRUE(player->waitUntilTouchable(leg->creamTool));
        // Chosen inside the loop because the drop on a spot uses up its prompt. Its height is also
        // converted before the drop, while the prompt still exists.
        GR_PromptSp* hint = spot == 0 ? leg->prompt1 : leg->prompt2;
        ASSERT_NE(hint, nullptr);
        const float snapY = legtest::carried(hint->getParent(), hint->getPosition(), leg->toolLayer).y;
        player->dropAnchorOn(leg->creamTool, LegPlayer::centre(hint));
        const uint64_t hit = host.frame() - 1;
        GR_Element* patch = spot == 0 ? leg->creamPatch1 : leg->creamPatch2;
        float highest = -1e9f;
        // The stick's highest point during the rub is taken relative to the prompt: 125 on the
        // first spot, 105 on the second.
        while (host.frame() < hit + framesFor(1.5)) {
            host.step();
            highest = std::max(highest, leg->creamTool->getPositionY() - snapY);
        }
        EXPECT_NEAR(highest, spot == 0 ? 125 : 105, 1e-3);
        // One frame before 1.7 seconds the patch is still fading in. The next frame completes the
        // patch and also has the stick home and upright, so both ends of the animation have to
        // meet there.
        stepToFrame(hit + framesFor(1.7) - 1);
        EXPECT_LT(patch->getOpacity(), 255);
        host.step();
        EXPECT_EQ(patch->getOpacity(), 255);
        EXPECT_EQ(leg->creamTool->getPosition(), home(GR_LegScene::kCreamStep));
        EXPECT_EQ(leg->creamTool->getRotation(), 0.0f);
    }
    EXPECT_TRUE(leg->toolFinished[GR_LegScene::kCreamStep]);
    EXPECT_EQ(leg->waxTrayIcon->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(leg->waxStripTool->isTouchEnabled());
    // The hand-over makes a new prompt1, this time in the tool layer and placed over the point
    // (22, 218) of the first cream patch.
    ASSERT_NE(leg->prompt1, nullptr);
    EXPECT_EQ(leg->prompt1->getParent(), leg->toolLayer);
    EXPECT_FLOAT_EQ(leg->prompt1->getScale(), 0.7f);
    EXPECT_VEC2_NEAR(leg->prompt1->getPosition(),
                     legtest::carried(leg->creamPatch1, Vec2(22, 218), leg->toolLayer), 1e-3);
    expectPulsing(leg->waxTrayIcon, 0.9f);
}

// Starts with cream on both spots and the wax strip current, but no strip stuck yet.
class LegPull : public LegStepsOnPageTwo {
protected:
    void SetUp() override {
        LegStepsOnPageTwo::SetUp();
        ASSERT_NO_FATAL_FAILURE(player->rubBothSpots(leg->creamTool));
    }
    // Looked up anew on each call, because the grip exists only while a strip is stuck; otherwise
    // the result is null.
    engine::Node* grip() const { return leg->waxStripTool->getChildByTag(GR_LegScene::kGripTag); }
    // Began at the grip's foot; each move `rise` above it, alternating with one 0.5 lower.
    int pullWith(int moves, float rise, float sideways = 0) {
        // The half-unit alternation makes consecutive moves differ, so the finger really travels
        // each time. The result is the grip's opacity after the lift, or -1 when there is no grip,
        // as before a strip is stuck or once it has come off.
        const engine::Rect rect = leg->gripRect();
        Finger finger(host, Vec2(rect.getMidX(), rect.getMinY() + 20));
        for (int i = 0; i < moves; ++i)
            finger.moveTo(
                Vec2(rect.getMidX() + sideways, rect.getMinY() + 20 + rise + (i % 2 ? 0.5f : 0.0f)));
        finger.lift();
        return grip() ? grip()->getOpacity() : -1;
    }
};

TEST_F(LegPull, TheStripSticksAndPullsAtTheTwentySecondCountedMove) {
    ASSERT_TRUE(player->waitUntilTouchable(leg->waxStripTool));
    EXPECT_EQ(pullWith(3, 30), -1) << "moves while nothing is stuck do nothing";
    EXPECT_EQ(leg->gripOpacity, 0.0f);
    player->dropAnchorOn(leg->waxStripTool, LegPlayer::centre(leg->prompt1));
    const uint64_t stuck = host.frame() - 1;
    EXPECT_EQ(leg->prompt1, nullptr);
    // The grip arrives 36 frames after the strip sticks, still invisible; its opacity then serves
    // as the visible gauge of the pull.
    stepToFrame(stuck + 35);
    EXPECT_EQ(grip(), nullptr);
    host.step();
    ASSERT_NE(grip(), nullptr);
    EXPECT_EQ(grip()->getOpacity(), 0);
    EXPECT_EQ(leg->waxPullPhase, 1);
    EXPECT_EQ(host.findByPicture("common/ui_finger.png").size(), 1u);

    // The cases run in order on one stuck strip and their counts add up, so each expected opacity
    // includes the moves of the cases before it.
    struct Case {
        const char* what;
        int moves;
        float rise;
        float sideways;
        int opacity;
    };
    // A move counts when it rises more than 10 inside the grip's rectangle, and each one adds 12.
    // The opacities are thus 0, 0, 1 × 12 = 12 and 21 × 12 = 252. Reordering the cases would
    // change the expected values.
    const Case cases[] = {{"exactly 10 does not count", 5, 10.0f, 0, 0},
                          {"outside the rectangle", 5, 40.0f, 40.0f, 0},
                          {"10.5 counts", 1, 10.5f, 0, 12},
                          {"twenty more", 20, 40.0f, 0, 252}};
    for (const Case& c : cases) {
        // The 0.5 of the alternate moves only matters to the 10.
        const int opacity = c.rise == 10.0f ? pullWith(c.moves, c.rise - 0.5f, c.sideways)
                                            : pullWith(c.moves, c.rise, c.sideways);
        EXPECT_EQ(opacity, c.opacity) << c.what;
    }
    EXPECT_FALSE(leg->stripPulled);
    const std::size_t ouches = legtest::effectsPlayed("ouch.mp3");
    // The 22nd counted move. Another 12 would take 252 to 264, past the 255 of a full opacity, and
    // the strip comes off instead.
    pullWith(1, 40);
    const uint64_t pulled = host.frame() - 1;
    EXPECT_TRUE(leg->stripPulled);
    EXPECT_EQ(legtest::effectsPlayed("ouch.mp3"), ouches + 1);
    EXPECT_EQ(leg->customerFace->getTextureName(), "face_body_5.png");
    EXPECT_EQ(leg->redMark1->getOpacity(), 255);
    EXPECT_EQ(leg->hairPatch1->getTextureName(), "leg_problem_dm_1_2.png");
    EXPECT_EQ(leg->creamPatch1->getTextureName(), "leg_problem_jd_1_2.png");
    // The strip is home and transparent but touchable, and the phase is back at 0, ready for the
    // next strip.
    stepToFrame(pulled + framesFor(0.75));
    EXPECT_EQ(leg->waxStripTool->getOpacity(), 0);
    EXPECT_EQ(leg->waxStripTool->getPosition(), home(GR_LegScene::kWaxStripStep));
    EXPECT_TRUE(leg->waxStripTool->isTouchEnabled());
    EXPECT_EQ(leg->waxPullPhase, 0);
    ASSERT_NE(leg->prompt1, nullptr);
    // The next strip's place is (68, 218) in the patch, 46 to the right of the first one's.
    EXPECT_VEC2_NEAR(leg->prompt1->getPosition(),
                     legtest::carried(leg->creamPatch1, Vec2(68, 218), leg->toolLayer), 1e-3);

    // One strip has been pulled above, so seven more make the full eight, each taking its own 22
    // counted moves.
    for (int strip = 1; strip < 8; ++strip) {
        ASSERT_NO_FATAL_FAILURE(player->stickStrip());
        player->pull(22);
    }
    ASSERT_TRUE(player->waitFor([this] { return leg->toolFinished[GR_LegScene::kWaxStripStep]; }));
    for (engine::Sprite* patch :
         {static_cast<engine::Sprite*>(leg->hairPatch1), static_cast<engine::Sprite*>(leg->hairPatch2),
          static_cast<engine::Sprite*>(leg->creamPatch1), static_cast<engine::Sprite*>(leg->creamPatch2)})
        EXPECT_FALSE(patch->isVisible());
    EXPECT_EQ(leg->redMark1->getTextureName(), "leg_problem_hz_1_4.png");
    EXPECT_EQ(leg->redMark2->getTextureName(), "leg_problem_hz_2_4.png");
    // Either way of hiding the strip is accepted, by visibility or by opacity.
    EXPECT_FALSE(leg->waxStripTool->isVisible() && leg->waxStripTool->getOpacity() > 0);
    expectCurrent(leg->ointmentTool);
}

// Starts with all strips pulled and the ointment current.
class LegAfterThePulls : public LegPull {
protected:
    void SetUp() override {
        LegPull::SetUp();
        ASSERT_NO_FATAL_FAILURE(player->stickAndPullStrips());
    }
    void applyOintment() {
        ASSERT_TRUE(player->waitUntilTouchable(leg->ointmentTool));
        player->dropAnchorOn(leg->ointmentTool, LegPlayer::centre(leg->prompt1));
    }
};

TEST_F(LegAfterThePulls, TheOintmentIsTappedInOnEachRedMarkInsideItsRectangle) {
    // Each corner and reach describes the rectangle that accepts taps, with the corner given in
    // the mark's own coordinates.
    const struct {
        GR_Element* mark;
        Vec2 corner;
        engine::Size reach;
    } marks[] = {{leg->redMark1, {32, 47}, {30, 210}}, {leg->redMark2, {38, 72}, {40, 176}}};
    for (const auto& mark : marks) {
        ASSERT_NO_FATAL_FAILURE(applyOintment());
        const uint64_t hit = host.frame() - 1;
        stepToFrame(hit + 18);
        EXPECT_FLOAT_EQ(leg->ointmentTool->getRotation(), -135.0f);
        engine::Node* blob = leg->legBody->getChildByTag(GR_LegScene::kOintmentBlobTag);
        ASSERT_NE(blob, nullptr);
        // The blob needs 0.9 seconds to reach full opacity, and only on that frame does the phase
        // move to 1, in which taps are accepted.
        stepToFrame(hit + framesFor(0.9) - 1);
        EXPECT_EQ(leg->ointmentPhase, 0);
        host.step();
        EXPECT_EQ(blob->getOpacity(), 255);
        EXPECT_EQ(leg->ointmentPhase, 1);
        EXPECT_EQ(host.findByPicture("common/ui_finger.png").size(), 1u);

        // Only the corner is converted to world space. The reach is added to it unchanged, which
        // requires world and mark units to have the same length.
        const Vec2 corner = mark.mark->convertToWorldSpace(mark.corner);
        // For the first mark this lies 32 to the right of the corner, where the rectangle is 30
        // wide. The next tap falls on the far corner itself and is accepted.
        tap(corner + Vec2(mark.reach.width + 2, mark.reach.height / 2));
        EXPECT_EQ(leg->ointmentPhase, 1) << "outside";
        tap(corner + Vec2(mark.reach.width, mark.reach.height));
        EXPECT_EQ(leg->ointmentPhase, 2) << "the rectangle's edge counts";
        const uint64_t tapped = host.frame();
        // An extra tap in phase 2, well inside the rectangle, must not be counted: the step count
        // is 1 after the first mark and 2 after the second.
        tap(corner + Vec2(1, 1));
        EXPECT_EQ(leg->toolStepCounts[GR_LegScene::kOintmentStep], mark.mark == leg->redMark1 ? 1 : 2);
        stepToFrame(tapped + framesFor(2.4));
    }
    EXPECT_TRUE(leg->toolFinished[GR_LegScene::kOintmentStep]);
    expectCurrent(leg->maskTool);
}

// Starts with the ointment worked in on both marks and the mask current.
class LegMask : public LegAfterThePulls {
protected:
    void SetUp() override {
        LegAfterThePulls::SetUp();
        ASSERT_NO_FATAL_FAILURE(player->ointmentBothMarks());
    }
};

TEST_F(LegMask, TheMaskPatchesComeThePageTurnsAndTheRinseOpensTheLotionsTurn) {
    ASSERT_NO_FATAL_FAILURE(player->rubBothSpots(leg->maskTool));
    const uint64_t handedOver = host.frame();
    // The patches are placed from the top of the leg body, so their expected y is the body's
    // height minus 524.
    const float hb = leg->legBody->getContentSize().height;
    ASSERT_NE(leg->maskPatch1, nullptr);
    ASSERT_NE(leg->maskPatch2, nullptr);
    EXPECT_EQ(leg->maskPatch1->getPosition(), Vec2(183, hb - 524));
    EXPECT_EQ(leg->maskPatch2->getPosition(), Vec2(288, hb - 524));
    EXPECT_EQ(leg->maskPatch1->getLocalZOrder(), 4);
    ASSERT_TRUE(player->waitUntilTouchable(leg->secondShowerTool));
    // An upper limit only: the page turn has to be over within 0.3 seconds and one frame of the
    // hand-over.
    EXPECT_LE(host.frame(), handedOver + framesFor(0.3) + 1);
    EXPECT_EQ(leg->lotionTool->getPosition(), home(GR_LegScene::kLotionStep));
    EXPECT_EQ(leg->lotionTool->getColor(), legtest::kTint);
    EXPECT_EQ(legtest::hintsUnder(leg->legBody).size(), 2u);
    host.step(framesFor(1.2));

    {
        Finger finger(host, LegPlayer::centre(leg->secondShowerTool));
        finger.carryAnchor(leg->secondShowerTool, LegPlayer::centre(leg->maskPatch1));
        // The patch is rinsed by the move itself, while the finger is still down.
        EXPECT_FALSE(leg->maskPatch1->getShow());
        finger.lift();
    }
    host.step(framesFor(0.2));
    EXPECT_FALSE(leg->toolFinished[GR_LegScene::kSecondShowerStep]) << "one patch still shown";
    EXPECT_TRUE(leg->secondShowerTool->isTouchEnabled());
    {
        Finger finger(host, LegPlayer::centre(leg->secondShowerTool));
        finger.carryAnchor(leg->secondShowerTool, LegPlayer::centre(leg->maskPatch2));
        finger.lift();
    }
    // Both patches are gone already, but the step is finished only when the shower has flown home:
    // not one frame before 0.2 seconds, and on the frame that completes them.
    host.step(framesFor(0.2) - 1);
    EXPECT_FALSE(leg->toolFinished[GR_LegScene::kSecondShowerStep]) << "only at rest";
    host.step();
    EXPECT_TRUE(leg->toolFinished[GR_LegScene::kSecondShowerStep]);
    // Being the current tool and being open are separate states: the lotion has its full colour,
    // its prompt and its pulse, and still takes no touch.
    EXPECT_EQ(leg->lotionTool->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(leg->lotionTool->isTouchEnabled()) << "locked";
    ASSERT_NE(leg->prompt1, nullptr);
    EXPECT_EQ(leg->prompt1->getParent(), leg->toolLayer);
    EXPECT_FLOAT_EQ(leg->prompt1->getScale(), 0.7f);
    EXPECT_VEC2_NEAR(leg->prompt1->getPosition(),
                     legtest::carried(leg->legBody, Vec2(186, 306), leg->toolLayer), 1e-3);
    expectPulsing(leg->lotionTool, 0.9f);
}

TEST_F(LegMask, TheOpenedLotionIsTappedInTwiceAndTheCelebrationStoresThePass) {
    ASSERT_NO_FATAL_FAILURE(player->rubBothSpots(leg->maskTool));
    ASSERT_NO_FATAL_FAILURE(player->rinseMask());
    // Opens the lotion; without this call the wait at the top of the loop would fail.
    leg->unlockToolSucceeded(nullptr);
    for (int spot = 0; spot < 2; ++spot) {
        SCOPED_TRACE(spot);
        ASSERT_TRUE(player->waitUntilTouchable(leg->lotionTool));
        // Read before the drop uses up the prompt. The tool then settles 35 above this point, and
        // the blob appears on the point itself, converted to the leg body.
        const Vec2 arrow = leg->prompt1->getPosition();
        player->dropAnchorOn(leg->lotionTool, LegPlayer::centre(leg->prompt1));
        const uint64_t hit = host.frame() - 1;
        stepToFrame(hit + 18);
        EXPECT_VEC2_NEAR(leg->lotionTool->getPosition(), arrow + Vec2(0, 35), 1e-3);
        engine::Node* blob = leg->legBody->getChildByTag(GR_LegScene::kLotionBlobTag);
        ASSERT_NE(blob, nullptr);
        EXPECT_VEC2_NEAR(blob->getPosition(), legtest::carried(leg->toolLayer, arrow, leg->legBody), 1e-3);
        // Taps are accepted from 1.1 seconds after the hit, when the phase becomes 1.
        stepToFrame(hit + framesFor(1.1) - 1);
        EXPECT_EQ(leg->lotionPhase, 0);
        host.step();
        EXPECT_EQ(leg->lotionPhase, 1);
        // The box is centred on the blob and reaches 50 to each side and 300 up and down. So 51 to
        // the right and 301 below both miss, while (-50, 299) hits.
        const Vec2 b = worldOf(blob);
        tap(b + Vec2(51, 0));
        tap(b + Vec2(0, -301));
        EXPECT_EQ(leg->lotionPhase, 1) << "outside the 100 × 600 box";
        tap(b + Vec2(-50, 299));
        EXPECT_EQ(leg->lotionPhase, 2);
        const uint64_t tapped = host.frame();
        // The tapping-in ends 3.1 seconds after the tap. The first spot then returns to phase 0
        // with its blob removed, ready for another drop; the second brings the celebration on that
        // same frame.
        stepToFrame(tapped + framesFor(3.1) - 1);
        EXPECT_TRUE(host.findAll<UI_CheerfulBalloon>().empty());
        host.step();
        if (spot == 0) {
            EXPECT_EQ(leg->lotionPhase, 0);
            EXPECT_EQ(leg->legBody->getChildByTag(GR_LegScene::kLotionBlobTag), nullptr);
        }
    }
    UI_CheerfulBalloon* celebration = host.findFirst<UI_CheerfulBalloon>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->getParent(), leg->uiLayer);
    EXPECT_EQ(celebration->getLocalZOrder(), 160);
    // The pass is stored first, and only then is the display scene awaited, so each wait has a
    // frame limit of its own.
    ASSERT_TRUE(
        host.stepUntil([this] { return host.store()->getBoolForKey("LEVEL_1_PASSED_1", false); }, 200));
    ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<GR_DisplayScene>() != nullptr; }, 60));
}

// ---- pictures that cannot be loaded ----

TEST_F(LegSteps, WithoutABubblePictureTheFoamIsThinnerAndTheShowerStillFinishes) {
    // Called before open() so that the scene is built without the picture.
    useAssetsWithout({"spa_tool_pp_2.png"});
    open();
    host.random().clear();
    ASSERT_NO_FATAL_FAILURE(player->soapBothSpots());
    EXPECT_LT(leg->foamBubbles->count(), 40);
    // Rinsing must still reach the end: a bubble without a picture may not remain as something
    // left to rinse.
    ASSERT_NO_FATAL_FAILURE(player->rinseFoam());
    expectCurrent(leg->towelTool);
}

TEST_F(LegSteps, WithoutTheLotionBlobATapLogsAndNothingBreaks) {
    useAssetsWithout({"leg_tool_rfs_1.png"});
    open();
    ASSERT_NO_FATAL_FAILURE(player->playToTheLotion());
    leg->unlockToolSucceeded(nullptr);
    ASSERT_TRUE(player->waitUntilTouchable(leg->lotionTool));
    player->dropAnchorOn(leg->lotionTool, LegPlayer::centre(leg->prompt1));
    // Longer than the 1.1 seconds after which taps are accepted, so the phase reaches 1 even
    // though no blob was made.
    host.step(framesFor(1.2));
    ASSERT_EQ(leg->lotionPhase, 1);
    EXPECT_EQ(leg->legBody->getChildByTag(GR_LegScene::kLotionBlobTag), nullptr);
    // Cleared so that the line found below can only come from this tap. The phase stays at 1, as
    // there is no blob to tap in.
    host.logs().clear();
    tap(LegPlayer::centre(leg->legBody));
    EXPECT_EQ(leg->lotionPhase, 1);
    EXPECT_TRUE(host.logs().hasLineContaining("no lotion on the leg"));
}

}  // namespace
