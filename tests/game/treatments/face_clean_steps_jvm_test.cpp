/*
 * Plays the treatment's steps by drags and swipes and checks, frame by frame, when each tool acts
 * and when the next one takes over. A test usually plays up to its step, brings the tool to its
 * target in a single move, notes the frame of that hit and reads the scene at offsets from it. A
 * check one frame early and another on the frame itself fix a moment exactly; 60 frames make a
 * second. Sounds are followed by the ids they were played with, to show that each one started is
 * also stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/base/Array.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "game/treatments/FaceCleanTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"
#include "salon/UI_CheerfulBalloon.h"
#include "sceneframework/TQBgLayer.h"
#include "support/TestHost.h"

using engine::Color3B;
using engine::Vec2;
using facetest::Face;
using facetest::isNear;
using facetest::Step;
using testsupport::TreatmentPlayer;

// The ten steps as the player drives them with real drags and swipes, with the timings of the
// scripted placements and the hand-overs.
namespace {

// The shift a tool gets when it is picked up; the drag needs it to bring the tool's position, not
// the finger, to the target.
constexpr Vec2 kLift(0, testsupport::FaceCleanPlayer::kPickUpLift);

class FaceCleanSteps : public facetest::FaceCleanTest {
protected:
    TreatmentPlayer& hands() { return player->hands(); }
    // A one-move drag bringing the tool's position to `to`; returns the frame of the move.
    uint64_t hitWith(int index, const Vec2& to) {
        hands().dragTool(tool(index), to, 1, kLift);
        // With one move only, the current frame is that of the hit, so offsets from it match the
        // scene's own delays.
        return host.frame();
    }
    void stepTo(uint64_t frame) {
        // Frames are unsigned, so a frame already passed would turn the difference below into a
        // huge number. The ASSERT leaves this helper only, not the test.
        ASSERT_GE(frame, host.frame());
        host.step(static_cast<int>(frame - host.frame()));
    }
    GR_Element* element(engine::Array* array, ssize_t index) const {
        return static_cast<GR_Element*>(array->getObjectAtIndex(index));
    }
    std::size_t soundsOf(const std::string& file) const { return salontest::effectsPlayed(file); }
    // Ids in the order played, including repeats of the same file, since each play can be stopped
    // only through its own id.
    std::vector<unsigned int> idsPlayed(const std::string& file) const {
        std::vector<unsigned int> ids;
        for (const auto& call : coretest::sounds().callsOf(engine::AudioCallKind::PlayEffect))
            if (call.file == file)
                ids.push_back(call.id);
        return ids;
    }
    std::vector<unsigned int> idsStopped() const {
        std::vector<unsigned int> ids;
        for (const auto& call : coretest::sounds().callsOf(engine::AudioCallKind::StopEffect))
            ids.push_back(call.id);
        return ids;
    }
    // True when each given id has been stopped at some time. An empty list also gives true, so
    // check first that the sound was played.
    bool stopped(const std::vector<unsigned int>& ids) const {
        const std::vector<unsigned int> all = idsStopped();
        for (unsigned int id : ids)
            if (std::find(all.begin(), all.end(), id) == all.end())
                return false;
        return true;
    }
    bool pulsing(engine::Node* node) const { return node->getActionByTag(Face::kPulseActionTag) != nullptr; }
};

}  // namespace

TEST_F(FaceCleanSteps, EachCleanserSpotSnapsIn18FramesAndLathersTheDiagonalQuadrants) {
    for (int spot = 0; spot < 3; ++spot) {
        // Bubbles from earlier spots stay in the array, so each round counts only what it adds.
        const std::size_t before = static_cast<std::size_t>(face->foamBubbles->count());
        const uint64_t hit = hitWith(Face::kCleanser, player->cleanserArrowCentre(spot));
        EXPECT_EQ(expression(), "face_body_4.png");
        stepTo(hit + 17);
        EXPECT_EQ(static_cast<std::size_t>(face->foamBubbles->count()), before) << spot;
        host.step();
        const std::size_t made = static_cast<std::size_t>(face->foamBubbles->count()) - before;
        EXPECT_GE(made, 30u) << spot;
        EXPECT_LE(made, 40u) << spot;
        const engine::Size size = tool(Face::kCleanser)->getContentSize();
        // The foam spreads from a point on the tool a tenth of its width in and halfway up, turned
        // here into the face's coordinates to match the bubbles.
        const Vec2 centre = player->worldToFace(
            tool(Face::kCleanser)->convertToWorldSpace(Vec2(0.1f * size.width, 0.5f * size.height)));
        for (ssize_t i = static_cast<ssize_t>(before); i < face->foamBubbles->count(); ++i) {
            const Vec2 offset = element(face->foamBubbles, i)->getPosition() - centre;
            // The product is positive when both offsets have the same sign, above right or below
            // left: (12, 8) gives 96, while (-12, 8) gives -96 and fails. The small margin allows
            // for rounding.
            EXPECT_GE(offset.x * offset.y, -1e-3f) << "bubble " << i << " of spot " << spot;
        }
        stepTo(hit + 53);
        // The first two spots give the turn back to the cleanser; the third passes it to the
        // shower. Both happen 54 frames after the hit.
        EXPECT_FALSE(player->live(spot < 2 ? Face::kCleanser : Face::kShower));
        host.step();
        EXPECT_TRUE(player->live(spot < 2 ? Face::kCleanser : Face::kShower)) << spot;
    }
    // The shower is used twice in the treatment. A count of 1 marks the foam round; the mask round
    // raises it to 2.
    EXPECT_EQ(face->toolStepCounts[Face::kShower], 1);
    EXPECT_EQ(tool(Face::kCleanser)->getScale(), 0.8f);
}

TEST_F(FaceCleanSteps, TheShowerWashesEveryBubbleUnderItsSprayInOneMoveAndLeavesThreeDrops) {
    player->cleanse();
    hands().pickUp(tool(Face::kShower));
    ASSERT_NE(face->waterParticle, nullptr);
    EXPECT_EQ(face->waterParticle->getParent(), tool(Face::kShower));
    EXPECT_TRUE(isNear(face->waterParticle->getPosition(), Vec2(4, 887)));
    // A negative order draws the water behind the shower's own picture.
    EXPECT_EQ(face->waterParticle->getLocalZOrder(), -1);

    const ssize_t before = face->foamBubbles->count();
    hands().carryTo(player->showerOver(element(face->foamBubbles, 0)->getPosition()));
    // Less than before - 1 means that at least two bubbles went in the one move.
    EXPECT_LT(face->foamBubbles->count(), before - 1) << "one move washed several bubbles";
    // Washed bubbles leave the array instead of staying in it hidden, so those still listed must
    // all be showing.
    for (engine::Ref* item : *face->foamBubbles)
        EXPECT_TRUE(static_cast<GR_Element*>(item)->getShow());

    hands().letGo();
    // Letting go early must neither pass the turn on nor make drops; the shower has to be picked
    // up again.
    EXPECT_TRUE(player->live(Face::kShower)) << "foam is left";
    EXPECT_EQ(face->waterDrops->count(), 0);
    host.step(20);

    hands().pickUp(tool(Face::kShower));
    // Aims at the first bubble left each time. The limit of 100 moves makes a spray that washes
    // nothing fail instead of looping for ever.
    for (int moves = 0; moves < 100 && face->foamBubbles->count() > 0; ++moves)
        hands().carryTo(player->showerOver(element(face->foamBubbles, 0)->getPosition()));
    hands().letGo();
    const Vec2 spots[3] = {{184, 640}, {334, 486}, {166, 462}};
    for (int k = 0; k < 3; ++k) {
        // The drops carry tags 10, 11 and 12, by which the towel test finds them too.
        engine::Node* drop = face->faceBody->getChildByTag(10 + k);
        ASSERT_NE(drop, nullptr) << k;
        EXPECT_TRUE(isNear(drop->getPosition(), spots[k])) << k;
    }
    EXPECT_TRUE(player->live(Face::kTowel));
    EXPECT_FALSE(player->live(Face::kShower));
    EXPECT_EQ(face->waterParticle, nullptr);
}

TEST_F(FaceCleanSteps, TheTowelFinishesOnlyAtTheDropAndARePickCancelsThatDropsTest) {
    player->playUpTo(Step::Towel);
    hands().pickUp(tool(Face::kTowel));
    const std::vector<engine::Node*> drops = {face->faceBody->getChildByTag(10),
                                              face->faceBody->getChildByTag(11)};
    for (engine::Node* drop : drops)
        hands().carryTo(TreatmentPlayer::worldBoxCentre(drop));
    hands().letGo();
    host.step(30);
    EXPECT_TRUE(player->live(Face::kTowel)) << "a drop is left";
    EXPECT_FALSE(player->live(Face::kCream));

    hands().pickUp(tool(Face::kTowel));
    hands().carryTo(TreatmentPlayer::worldBoxCentre(face->faceBody->getChildByTag(12)));
    // The last drop is wiped by now, but a full second in the hand must not end the step; only
    // letting go starts the test for it.
    hands().hold(60);
    EXPECT_FALSE(player->live(Face::kCream)) << "held after the last drop";
    hands().letGo();
    // Picks the towel up again 10 frames after the drop, before the 18-frame test is due. Had that
    // test survived, the cream would light up within 8 frames of the second drop, and the check at
    // 17 would catch it.
    host.step(10);
    hands().pickUp(tool(Face::kTowel));
    hands().letGo();
    const uint64_t dropped = host.frame();
    stepTo(dropped + 17);
    EXPECT_EQ(tool(Face::kCream)->getColor(), Color3B(50, 50, 50)) << "the first test was cancelled";
    host.step();
    EXPECT_TRUE(player->live(Face::kCream));
    EXPECT_EQ(tool(Face::kCream)->getColor(), Color3B::WHITE);
}

TEST_F(FaceCleanSteps, TheCreamFillsTheBlobsAt1Point9AndTurnsThePageBy2Point5) {
    player->playUpTo(Step::Cream);
    // The cream touches only the first hair, yet both blobs must fill.
    const uint64_t hit = hitWith(Face::kCream, TreatmentPlayer::worldBoxCentre(element(face->lipHairs, 0)));
    // 1.9 s is 114 frames, so one frame earlier the second blob must still be short of full.
    stepTo(hit + 113);
    EXPECT_LT(element(face->creamBlobs, 1)->getOpacity(), 255);
    host.step();
    EXPECT_EQ(element(face->creamBlobs, 0)->getOpacity(), 255);
    EXPECT_EQ(element(face->creamBlobs, 1)->getOpacity(), 255);
    stepTo(hit + 131);
    EXPECT_FALSE(player->live(Face::kWax));
    // At 2.2 s, or 132 frames, the wax takes its turn. Its page then slides for 18 frames and
    // comes to rest at 150, which is 2.5 s.
    host.step();
    EXPECT_TRUE(player->live(Face::kWax));
    EXPECT_TRUE(face->toolFinished[Face::kCream]);
    stepTo(hit + 149);
    EXPECT_NE(tool(Face::kWax)->getPosition(), face->toolHomePositions[Face::kWax]);
    host.step();
    EXPECT_EQ(tool(Face::kWax)->getPosition(), face->toolHomePositions[Face::kWax]);
    EXPECT_EQ(face->waxIcon->getPosition(), face->toolHomePositions[Face::kWax]);
    // The old page leaves to the left by as much as the new one came in from the right.
    EXPECT_EQ(tool(Face::kCream)->getPositionX(), -960.0f);
}

TEST_F(FaceCleanSteps, AStripIsLaidAt36FramesAndTheTwentySixthSidewaysMovePullsIt) {
    player->playUpTo(Step::Wax);
    const uint64_t hit = hitWith(Face::kWax, TreatmentPlayer::worldBoxCentre(element(face->lipHairs, 0)));
    stepTo(hit + 35);
    EXPECT_EQ(face->waxStrip, nullptr);
    host.step();
    ASSERT_NE(face->waxStrip, nullptr);
    EXPECT_TRUE(isNear(face->waxStrip->getPosition(), Vec2(252, 412)));
    ASSERT_NE(face->hintSlots[1], nullptr);
    EXPECT_EQ(face->hintSlots[1]->getTextureName(), "common/ui_finger.png");
    EXPECT_GT(face->hintSlots[1]->getNumberOfRunningActions(), 0u);
    // Gives the strip another 18 frames after it is laid before the swipe starts.
    stepTo(hit + 54);

    engine::Node* shade = face->waxStrip->getChildByTag(Face::kPeelShadeTag);
    const Vec2 centre = player->stripCentre();
    host.input().touchBegan(centre);
    host.step();
    EXPECT_FALSE(face->hintSlots[1]->isVisible());
    // None of these six moves may count: five have no sideways part and the sixth is beyond the
    // strip. The shade's opacity of 0 confirms it.
    for (int move = 1; move <= 5; ++move) {  // straight up and down, and off the strip
        host.input().touchMoved(centre + Vec2(0, move % 2 ? 8.0f : -8.0f));
        host.step();
    }
    host.input().touchMoved(centre + Vec2(80, 0));
    host.step();
    EXPECT_EQ(shade->getOpacity(), 0);
    // Each counted move adds 10 to the shade's opacity, so 25 of them give 250 and the strip still
    // holds.
    for (int move = 1; move <= 25; ++move) {
        host.input().touchMoved(centre + Vec2(move % 2 ? 10.0f : -10.0f, 0));
        host.step();
    }
    EXPECT_EQ(shade->getOpacity(), 250);
    EXPECT_EQ(soundsOf("ouch.mp3"), 0u);
    // This repeats the point of the 25th move, so a move counts even when it brings no change from
    // the one before.
    host.input().touchMoved(centre + Vec2(10, 0));
    host.step();
    const uint64_t pulled = host.frame();
    EXPECT_EQ(soundsOf("ouch.mp3"), 1u);
    EXPECT_EQ(face->waxStrip, nullptr);
    EXPECT_EQ(expression(), "face_body_5.png");
    host.input().touchEnded(centre);
    stepTo(pulled + 6);
    // Only the lip that was pulled changes: its hair and cream go and its redness appears, while
    // the other lip keeps its cream.
    EXPECT_EQ(element(face->rednessMarks, 0)->getOpacity(), 255);
    EXPECT_EQ(element(face->creamBlobs, 0)->getOpacity(), 0);
    EXPECT_EQ(element(face->lipHairs, 0)->getOpacity(), 0);
    EXPECT_EQ(element(face->creamBlobs, 1)->getOpacity(), 255);
    stepTo(pulled + 18);
    EXPECT_EQ(expression(), "face_body_6.png");
    stepTo(pulled + 59);
    // One strip is still to be laid, so after 60 frames the turn returns to the wax and not to the
    // ointment.
    EXPECT_FALSE(player->live(Face::kWax));
    host.step();
    EXPECT_TRUE(player->live(Face::kWax));

    player->layStrip(1);
    player->pullStrip();
    EXPECT_TRUE(host.stepUntil([&] { return player->live(Face::kOintment); }, 61));
    EXPECT_TRUE(face->toolFinished[Face::kWax]);
}

TEST_F(FaceCleanSteps, TheSwipeBeganTestUsesFaceCoordinates) {
    player->playUpTo(Step::Wax);
    player->layStrip(0);
    // The box is in the face's coordinates and touches are in the window's, so both points must be
    // converted. Comparing the two without that would shift the strip's touch area by the face's
    // own offset.
    const engine::Rect strip = face->waxStrip->getBoundingBox();
    const Vec2 rightEdge = player->faceToWorld(Vec2(strip.getMaxX() - 16, strip.getMidY()));
    const Vec2 leftOfIt = player->faceToWorld(Vec2(strip.getMinX() - 20, strip.getMidY()));

    host.input().touchBegan(leftOfIt);
    host.step();
    // The finger hint tells whether the touch was taken: it hides when a swipe begins on the
    // strip, stays for one that begins 20 outside it, and returns when the finger lifts.
    EXPECT_TRUE(face->hintSlots[1]->isVisible());
    host.input().touchEnded(leftOfIt);
    host.step();
    host.input().touchBegan(rightEdge);
    host.step();
    EXPECT_FALSE(face->hintSlots[1]->isVisible());
    host.input().touchEnded(rightEdge);
    host.step();
    EXPECT_TRUE(face->hintSlots[1]->isVisible());
}

TEST_F(FaceCleanSteps, TheOintmentBarRunsFrom18To66AndThePimpleToolIsCurrentAt216) {
    player->playUpTo(Step::Ointment);
    const uint64_t hit =
        hitWith(Face::kOintment, TreatmentPlayer::worldBoxCentre(element(face->rednessMarks, 0)));
    stepTo(hit + 18);
    ASSERT_NE(face->ointmentBar, nullptr);
    EXPECT_EQ(face->ointmentBar->getParent(), face->faceBody);
    EXPECT_EQ(face->ointmentBar->getPercentage(), 0.0f);
    // The bar fills over 48 frames; at 42 it has run 24 of them, exactly half.
    stepTo(hit + 42);
    EXPECT_NEAR(face->ointmentBar->getPercentage(), 50.0f, 1e-3);
    stepTo(hit + 66);
    EXPECT_EQ(face->ointmentBar->getPercentage(), 100.0f);
    stepTo(hit + 155);
    EXPECT_NE(expression(), "face_body_2.png");
    host.step();
    // The smile comes at 156 frames, or 2.6 s, and the pimple tool gets its turn a second later,
    // at 216.
    EXPECT_EQ(expression(), "face_body_2.png");
    stepTo(hit + 215);
    EXPECT_FALSE(player->live(Face::kPimple));
    host.step();
    EXPECT_TRUE(player->live(Face::kPimple));

    player->liftPimples();
    host.step(20);
    EXPECT_EQ(face->maskIcon->getColor(), Color3B::WHITE);
    EXPECT_EQ(tool(Face::kBrush)->getColor(), Color3B::WHITE);
    EXPECT_TRUE(pulsing(face->maskIcon));
    EXPECT_TRUE(pulsing(tool(Face::kBrush)));
    // Light and pulse show that it is the brush's turn, but the lock alone keeps it from taking
    // touches.
    EXPECT_FALSE(tool(Face::kBrush)->isTouchEnabled()) << "still locked";
}

TEST_F(FaceCleanSteps, APaintedPatchFadesInUnderItsArrowAndTheMaskWashesOffInOneMove) {
    player->playUpTo(Step::Brush);
    openBrushByGame();
    ASSERT_TRUE(player->live(Face::kBrush));
    GR_Element* patch = element(face->maskPatches, 0);
    const engine::Size size = tool(Face::kBrush)->getContentSize();
    // The brush's position goes 0.3 of its width right of the patch's centre and 0.25 of its
    // height above it, because the part that paints is not at its position.
    const uint64_t hit = hitWith(
        Face::kBrush, TreatmentPlayer::worldBoxCentre(patch) + Vec2(0.3f * size.width, 0.25f * size.height));
    // Proves that the move hit the patch; the timings below would mean nothing otherwise.
    ASSERT_EQ(face->toolStepCounts[Face::kBrush], 1);
    EXPECT_EQ(patch->getChildByTag(Face::kHintChildTag), nullptr) << "its arrow went with the hit";
    GR_Element* next = element(face->maskPatches, 1);
    engine::Node* nextArrow = next->getChildByTag(Face::kHintChildTag);
    ASSERT_NE(nextArrow, nullptr);
    host.step(20);
    // The arrow is a child of a patch that is still fully transparent. It can be seen only if the
    // patch does not pass its opacity down.
    EXPECT_EQ(next->getOpacity(), 0);
    EXPECT_GT(nextArrow->getDisplayedOpacity(), 0) << "drawn at its own opacity";
    // The fade starts at 60 and takes 18 frames: nothing yet at 60, part of the way at 69, full at
    // 78.
    stepTo(hit + 60);
    EXPECT_EQ(patch->getOpacity(), 0);
    host.step(9);
    EXPECT_GT(patch->getOpacity(), 0);
    EXPECT_LT(patch->getOpacity(), 255);
    host.step(9);
    EXPECT_EQ(patch->getOpacity(), 255);

    EXPECT_TRUE(host.stepUntil([&] { return player->live(Face::kBrush); }, 120));
    for (int k = 1; k < 5; ++k)
        player->paintPatch(k);
    // The second count sends the shower to the mask this time and not to the foam. Its page has to
    // slide back first, hence the 20 frames before the positions are read.
    EXPECT_EQ(face->toolStepCounts[Face::kShower], 2);
    EXPECT_TRUE(player->live(Face::kShower));
    host.step(20);
    EXPECT_EQ(tool(Face::kShower)->getPosition(), face->toolHomePositions[Face::kShower]);
    EXPECT_EQ(tool(Face::kToner)->getPosition(), face->toolHomePositions[Face::kToner]);

    hands().pickUp(tool(Face::kShower));
    // The two cheeks lie 172 apart: one spray box reaches one patch at a time, and the first
    // move washes exactly what lies under it.
    const ssize_t before = face->maskPatches->count();
    hands().carryTo(player->showerOver(element(face->maskPatches, 0)->getPosition()));
    EXPECT_EQ(face->maskPatches->count(), before - 1);
    for (int moves = 0; moves < 10 && face->maskPatches->count() > 0; ++moves)
        hands().carryTo(player->showerOver(element(face->maskPatches, 0)->getPosition()));
    hands().letGo();
    EXPECT_TRUE(player->live(Face::kToner));
    EXPECT_TRUE(face->toolFinished[Face::kBrush]);
}

TEST_F(FaceCleanSteps, TheTonerSnapsSpraysThreeTimesStopsEveryIdAndTheCelebrationFollowsAt2Point8) {
    player->unlockBrush = [&] { openBrushByGame(); };
    player->playUpTo(Step::Toner);
    const engine::Size faceSize = face->faceBody->getContentSize();
    const uint64_t hit =
        hitWith(Face::kToner, player->faceToWorld(Vec2(faceSize.width / 2, faceSize.height / 2)));
    // The hit lands in the middle of the face, but the toner glides for 18 frames to a fixed spot,
    // and the sprays are timed from its arrival.
    const uint64_t snap = hit + 18;
    stepTo(snap);
    EXPECT_TRUE(
        isNear(player->worldToFace(TreatmentPlayer::worldPosition(tool(Face::kToner))), Vec2(447, 440)));
    EXPECT_EQ(soundsOf("penwu.mp3"), 1u);
    stepTo(snap + 60);
    EXPECT_EQ(soundsOf("penwu.mp3"), 3u);
    stepTo(snap + 71);
    EXPECT_NE(expression(), "face_body_2.png");
    host.step();
    EXPECT_EQ(expression(), "face_body_2.png");
    stepTo(snap + 90);
    EXPECT_EQ(soundsOf("penwu.mp3"), 3u);
    // Collected once the third spray has played, so that the check covers each of them and not
    // just the latest.
    const std::vector<unsigned int> ids = idsPlayed("penwu.mp3");
    EXPECT_TRUE(stopped(ids));
    EXPECT_EQ(face->sprayPicture, nullptr);
    // 2.8 s is 168 frames after the hit, counted from the move and not from the snap. One frame
    // earlier there must be no celebration yet.
    stepTo(hit + 167);
    EXPECT_EQ(soundsOf("penwu.mp3"), 3u);
    EXPECT_EQ(host.findFirst<UI_CheerfulBalloon>(), nullptr);
    host.step();
    auto* celebration = host.findFirst<UI_CheerfulBalloon>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->getParent(), face->uiLayer);
    EXPECT_EQ(celebration->getLocalZOrder(), 160);
}

TEST_F(FaceCleanSteps, TheEndStoresThePassAndHandsTheOpenEyedFaceToTheResultScene) {
    // This test runs in two processes. The relaunched one only reads the stored pass and returns;
    // without this branch it would play through and relaunch again.
    if (!testsupport::TestHost::relaunchStep().empty()) {
        EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelThird(1));
        return;
    }
    player->unlockBrush = [&] { openBrushByGame(); };
    player->playUpTo(Step::End);
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<UI_CheerfulBalloon>() != nullptr; }, 61));
    // Both pointers are taken while the face scene still exists. The result scene receives the
    // same sprites, so they can be checked after the change.
    engine::Sprite* faceBody = face->faceBody;
    engine::Sprite* expressionSprite = face->faceExpression;
    ASSERT_TRUE(host.stepUntil([&] { return host.findFirst<GR_DisplayScene>() != nullptr; }, 600));
    // The eyes must be open again before the hand-over, or the result scene would show the last
    // expression of the treatment.
    EXPECT_EQ(expressionSprite->getTextureName(), "face_body_1.png");
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3);
    EXPECT_TRUE(storedOnDisk("LEVEL_3_PASSED_1"));
    host.step();
    EXPECT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    EXPECT_EQ(host.findFirst<TQBgLayer>()->getBackgroundTexture()->getName(), "ui_bg_1.jpg");
    EXPECT_TRUE(isNear(faceBody->getPosition(), Vec2(320, 0)));
    // An action left running could move the face away from its place in the new scene.
    EXPECT_EQ(faceBody->getNumberOfRunningActions(), 0u);
    // Starts the program again on the same stored data; 0 means that the branch at the top passed
    // there.
    EXPECT_EQ(host.relaunch("relaunched"), 0);
}

TEST_F(FaceCleanSteps, AShowerHeldElevenSecondsPlaysThreeTimesAndTheDropStopsThemAll) {
    player->cleanse();
    hands().pickUp(tool(Face::kShower));
    hands().hold(11 * 60);
    EXPECT_EQ(soundsOf("shower.mp3"), 3u);
    const std::vector<unsigned int> ids = idsPlayed("shower.mp3");
    // Only says that at least one of the three is still playing, which is enough to show that the
    // drop is what stops the rest.
    EXPECT_FALSE(stopped(ids));
    hands().letGo();
    // Each play has its own id, so stopping just the latest would leave earlier ones sounding and
    // fail here.
    EXPECT_TRUE(stopped(ids));
}
