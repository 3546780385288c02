/*
 * Pins down the frame timings of the cream, the wax strips and the ointment. Each test plays up to
 * its tool, notes the frame on which the tool hits its arrow, and steps to set distances from it,
 * checking the frame before a change as well as the frame of the change. Rubs are sent as single
 * touch moves, one per frame, because the scene counts moves and not time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/ProgressTimer.h"
#include "game/treatments/FootSalonTestSupport.h"

using engine::Vec2;
using foottest::Foot;
using foottest::isNear;

// The second page's timings: the cream, the five strips laid and pulled, and the ointment.
namespace {

class FootSalonRubs : public foottest::FootSalonTest {
protected:
    void playToCream() {
        player->lather();
        player->wash();
        player->wipe();
        player->cut();
    }
    // Picks the tool up and carries it onto its arrow; returns the frame of the hit.
    uint64_t placeOnArrow(int index) {
        player->hands().pickUp(tool(index));
        // An EXPECT with a separate null test, because gtest's fatal ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_NE(foot->currentHint, nullptr);
        if (foot->currentHint)
            player->hands().carryTo(worldOf(foot->currentHint));
        const uint64_t hit = host.frame();
        player->hands().letGo();
        return hit;
    }
    static Vec2 worldOf(const engine::Node* node) {
        return testsupport::TreatmentPlayer::worldPosition(node);
    }
    // Goes forward only. The assertion also guards the unsigned subtraction, which would wrap if
    // the wanted frame had already passed.
    void stepTo(uint64_t frame) {
        ASSERT_GE(frame, host.frame());
        host.step(static_cast<int>(frame - host.frame()));
    }
};

// Resting places of the strips in foot coordinates; strip k uses entry k - 1.
const Vec2 kSpots[Foot::kStripCount] = {{67, 779}, {119, 794}, {165, 805}, {211, 815}, {264, 804}};

}  // namespace

TEST_F(FootSalonRubs, TheCreamSmearIsFullAt1Point9SecondsAndTheStripIsLiveAt2Point2) {
    playToCream();
    const uint64_t hit = placeOnArrow(Foot::kCream);
    EXPECT_FALSE(tool(Foot::kCream)->isTouchEnabled());
    // At 60 frames a second 114 frames are 1.9 seconds, and the 132 below are 2.2.
    stepTo(hit + 114);
    EXPECT_EQ(foot->creamSmear->getOpacity(), 255);
    stepTo(hit + 131);
    EXPECT_FALSE(tool(Foot::kWax)->isTouchEnabled());
    stepTo(hit + 132);
    EXPECT_TRUE(tool(Foot::kWax)->isTouchEnabled());
    EXPECT_EQ(foot->waxIcon->getColor(), engine::Color3B::WHITE);
    EXPECT_GT(foot->waxIcon->getNumberOfRunningActions(), 0u);
}

TEST_F(FootSalonRubs, EachStripLiesFullOnItsSpotAndTheFiftyFirstCountedMovePullsIt) {
    playToCream();
    player->cream();
    for (int k = 1; k <= Foot::kStripCount; ++k) {
        SCOPED_TRACE("strip " + std::to_string(k));
        const uint64_t hit = placeOnArrow(Foot::kWax);
        stepTo(hit + 18);
        ASSERT_NE(foot->waxStrip, nullptr);
        EXPECT_EQ(foot->waxStrip->getPercentage(), 100.0f);
        EXPECT_TRUE(isNear(foot->waxStrip->getPosition(), kSpots[k - 1]));
        EXPECT_TRUE(isNear(tool(Foot::kWax)->getPosition(), Vec2(256, 120)));
        EXPECT_EQ(foot->stripReady, 1);
        ASSERT_NE(foot->currentHint, nullptr);
        EXPECT_TRUE(isNear(foot->currentHint->getPosition(), kSpots[k - 1] + Vec2(-15, -45)));

        const Vec2 centre = player->stripCentre();
        host.input().touchBegan(centre);
        host.step();
        // A purely vertical move leaves x at its starting value and must not count; if it did, the
        // strip would come off one move early.
        host.input().touchMoved(centre + Vec2(0, 20));  // the start's x: no count
        host.step();
        for (int move = 1; move <= 50; ++move) {
            // Alternates between 10 right and 10 left, so x changes on each of the 50 moves.
            host.input().touchMoved(centre + Vec2(move % 2 ? 10.0f : -10.0f, 0));
            host.step();
        }
        // 50 counted moves give 250, which works out at 5 a move, and the strip is still on.
        EXPECT_EQ(foot->waxStrip->getChildByTag(Foot::kPullShadeTag)->getOpacity(), 250);
        // Earlier strips have already played this sound, so the check compares with a count taken
        // just before the pull.
        const std::size_t ouches = salontest::effectsPlayed("ouch.mp3");
        host.input().touchMoved(centre + Vec2(10, 0));
        host.step();
        const uint64_t pulled = host.frame();
        EXPECT_EQ(salontest::effectsPlayed("ouch.mp3"), ouches + 1);
        EXPECT_EQ(foot->waxStrip, nullptr);
        EXPECT_EQ(foot->hairSprite->getTextureName(), "foot_problem_m_" + std::to_string(k + 1) + ".png");
        EXPECT_EQ(foot->rednessSprite->getTextureName(), "foot_problem_hz_" + std::to_string(k) + ".png");
        EXPECT_EQ(foot->creamSmear->getTextureName(), "foot_problem_qmj_" + std::to_string(k + 1) + ".png");
        host.input().touchEnded(centre);
        // The last strip hands over to the ointment, the others to the next strip; both wake 72
        // frames, 1.2 seconds, after the pull.
        const int next = k < Foot::kStripCount ? Foot::kWax : Foot::kOintment;
        stepTo(pulled + 71);
        EXPECT_FALSE(tool(next)->isTouchEnabled());
        stepTo(pulled + 72);
        EXPECT_TRUE(tool(next)->isTouchEnabled());
    }
}

TEST_F(FootSalonRubs, TheOintmentShowsItsRubPicturesOnTimeAndFortyThreeMovesEmptyTheDab) {
    playToCream();
    player->cream();
    player->wax();
    const engine::Rect restRect = tool(Foot::kOintment)->getRect();
    const uint64_t hit = placeOnArrow(Foot::kOintment);
    stepTo(hit + 18);
    EXPECT_EQ(tool(Foot::kOintment)->getTextureName(), "foot_tool_yg_4.png");
    // The picture changes but the drawn area must keep the size it had at rest.
    EXPECT_EQ(tool(Foot::kOintment)->getRect().size.width, restRect.size.width);
    EXPECT_EQ(tool(Foot::kOintment)->getRect().size.height, restRect.size.height);
    stepTo(hit + 95);
    EXPECT_EQ(foot->ointmentPhase, 0);
    stepTo(hit + 96);
    EXPECT_EQ(foot->ointmentPhase, 1);
    EXPECT_EQ(tool(Foot::kOintment)->getTextureName(), "foot_tool_yg_6.png");
    ASSERT_NE(foot->currentHint, nullptr);
    EXPECT_TRUE(isNear(foot->currentHint->getPosition(), Vec2(116, 796)));

    const Vec2 start = player->smearRubPoint();
    host.input().touchBegan(start);
    host.step();
    // Touching down is enough to enter the rubbing phase, before any move.
    EXPECT_EQ(foot->ointmentPhase, 2);
    for (int move = 1; move <= 43; ++move) {
        host.input().touchMoved(start + Vec2(move % 2 ? 10.0f : -10.0f, 0));
        host.step();
    }
    EXPECT_EQ(foot->ointmentDab->getOpacity(), 0);
    // Carries on the same left and right pattern; the dab is already empty, but the step's end is
    // checked only after move 51.
    for (int move = 44; move <= 51; ++move) {
        host.input().touchMoved(start + Vec2(move % 2 ? 10.0f : -10.0f, 0));
        host.step();
    }
    const uint64_t done = host.frame();
    EXPECT_EQ(foot->ointmentPhase, 3);
    EXPECT_TRUE(foot->toolFinished[Foot::kOintment]);
    host.input().touchEnded(start);
    stepTo(done + 18);
    // The tool regains its colour while the badge keeps it locked, so the badge moves and touches
    // stay off.
    EXPECT_EQ(tool(Foot::kHangnail)->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(tool(Foot::kHangnail)->isTouchEnabled());
    EXPECT_GT(foot->lockBadge->getNumberOfRunningActions(), 0u);
}
