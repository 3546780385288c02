/*
 * Plays the treatment with scripted touches on a host that is stepped frame by frame, and pins
 * what the arm shows to exact frames. A test first brings the wanted tool up with playUpTo or
 * waitUntilCurrent, then uses it on the arm; the frame f of that hit is the origin for the later
 * offsets. Many changes are checked in pairs, in the frame before and in the frame itself, so a
 * shift of one frame fails. The fixtures build on each other: UnderarmSteps looks up the arm's
 * overlays once per test, and UnderarmStrips then plays on to the wax strip.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/RandomSource.h"
#include "engine/scene/ParticleSystem.h"
#include "game/treatments/UnderarmTestSupport.h"

using engine::Vec2;
using underarmtest::framesFor;
using underarmtest::Scene;

// The underarm treatment's tool steps: each tool's snap and hand-over, what it does to the arm,
// the page slide after the cream, the wax strips' pulls and the ointment's rub.
namespace {

class UnderarmSteps : public underarmtest::UnderarmTest {
protected:
    // P: the redness overlay's position on the tool layer, which covers the window from its origin.
    Vec2 snapPoint() const {
        // The position is in the parent's space, so it is the parent that converts it, not the
        // sprite itself.
        engine::Sprite* redness = player.redness();
        return redness->getParent()->convertToWorldSpace(redness->getPosition());
    }
    engine::Sprite* onArm(const char* picture, std::size_t nth = 0) const {
        return player.onArm(picture, nth);
    }
    // The arm's overlays, found by the pictures they show at the start.
    void rememberOverlays() {
        // The pointers are taken before any tool is used because the pictures change later: the
        // cream goes from arm_problem_qmj_1.png to _2 after the first pull, and a lookup by the
        // first name would then miss it.
        cream = onArm("arm_problem_qmj_1.png");
        shortHair = onArm("arm_problem_dm_1.png");
        longHair = onArm("arm_problem_cm.png");
        stubble = onArm("arm_problem_dmg_4.png");
        // Both hints show the same picture, so only their order on the arm tells them apart: 0 is
        // the strips' hint, 1 the ointment's.
        pullHint = onArm("ui_finger.png", 0);
        rubHint = onArm("ui_finger.png", 1);
        ointment = onArm("arm_tool_yg_3.png");
        for (int k = 0; k < 3; ++k)
            drops.push_back(onArm(("arm_problem_sz_" + std::to_string(k + 1) + ".png").c_str()));
    }
    void SetUp() override {
        // The base set-up goes first, since the lookups go through player and need the arm to be
        // there.
        UnderarmTest::SetUp();
        rememberOverlays();
    }

    engine::Sprite* cream = nullptr;
    engine::Sprite* shortHair = nullptr;
    engine::Sprite* longHair = nullptr;
    engine::Sprite* stubble = nullptr;
    engine::Sprite* pullHint = nullptr;
    engine::Sprite* rubHint = nullptr;
    engine::Sprite* ointment = nullptr;
    std::vector<engine::Sprite*> drops;
};

struct SnapRow {
    const char* name;
    int tag;
    // Frames from the hit until the tool rests at the snap point plus offset.
    int snapFrames;
    Vec2 offset;
    // Frames from the hit to the first frame in which the next tool is current. With 90, the tool
    // is still not handed over at f + 89 and is at f + 90.
    int handOverFrames;
};

// GoogleTest finds this overload through the row's namespace and prints the name in failures
// instead of the struct's raw bytes.
void PrintTo(const SnapRow& row, std::ostream* out) {
    *out << row.name;
}

class UnderarmSnap : public UnderarmSteps, public testing::WithParamInterface<SnapRow> {};

TEST_P(UnderarmSnap, TheHitSnapsTheToolAndTheNextToolIsCurrentInTheHandOverFrame) {
    const SnapRow& row = GetParam();
    player.playUpTo(row.tag);
    // A fatal assertion inside a helper returns from that helper alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    // The band-aid is opened beforehand so that the razor hands over to it.
    scene->unlockToolSucceeded(nullptr);
    const uint64_t f = player.hit(row.tag);
    // The scene is already busy in the hit's own frame, while the used tool stays current until
    // the hand-over. Its touch is off in between, so it can't be grabbed a second time.
    EXPECT_TRUE(scene->sceneBusy);
    EXPECT_EQ(scene->currentToolIndex, indexOf(row.tag));
    EXPECT_FALSE(tool(row.tag)->isTouchEnabled());
    EXPECT_FALSE(player.picture("ui_jt_0.png")->isVisible());
    stepTo(f + row.snapFrames);
    underarmtest::expectNear(tool(row.tag)->getPosition(), snapPoint() + row.offset, row.name);

    // Stopping one frame short and then stepping once pins the hand-over to a single frame. It
    // relies on the tools' tags being consecutive, as the next tool is taken to be tag + 1.
    stepTo(f + row.handOverFrames - 1);
    EXPECT_FALSE(player.isCurrent(row.tag + 1));
    host.step();
    EXPECT_TRUE(player.isCurrent(row.tag + 1));
    EXPECT_TRUE(scene->toolFinished[indexOf(row.tag)]);
    // A finished tool stays in the scene, transparent and deaf to touches, so its pointer can
    // still be read.
    EXPECT_EQ(tool(row.tag)->getOpacity(), 0);
    EXPECT_FALSE(tool(row.tag)->isTouchEnabled());
    EXPECT_EQ(icon(indexOf(row.tag) + 1)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_GT(icon(indexOf(row.tag) + 1)->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tools, UnderarmSnap,
                         testing::Values(SnapRow{"Brush", Scene::kBathBrushTag, 6, Vec2(0, 0), 90},
                                         SnapRow{"Shower", Scene::kShowerTag, 6, Vec2(50, 200), 78},
                                         SnapRow{"Towel", Scene::kTowelTag, 6, Vec2(0, 200), 90},
                                         SnapRow{"Scissors", Scene::kScissorsTag, 6, Vec2(0, -60), 66},
                                         SnapRow{"Razor", Scene::kRazorTag, 12, Vec2(0, 0), 96}),
                         [](const testing::TestParamInfo<SnapRow>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // among the rows and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(UnderarmSteps, TheBrushFoamsTheShowerRinsesAndTheTowelDries) {
    const uint64_t brushed = player.hit(Scene::kBathBrushTag);
    // The brush snaps 6 frames after the hit. The steps below write that 6 apart, so the second
    // number counts from the snap.
    stepTo(brushed + 6);
    std::vector<engine::Sprite*> bubbles;
    const Vec2 bubblePoints[] = {Vec2(100, 385), Vec2(110, 360), Vec2(110, 335)};
    for (int k = 0; k < 3; ++k) {
        bubbles.push_back(onArm(("arm_pp_" + std::to_string(k + 1) + ".png").c_str()));
        ASSERT_NE(bubbles[k], nullptr);
        EXPECT_EQ(bubbles[k]->getPosition(), bubblePoints[k]);
        EXPECT_EQ(bubbles[k]->getLocalZOrder(), 5);
        EXPECT_EQ(bubbles[k]->getScale(), 0.0f);
    }
    // The bubbles grow from nothing to full size within 60 frames of the snap, which ends well
    // before the hand-over at 90.
    stepTo(brushed + 6 + 60);
    for (engine::Sprite* bubble : bubbles)
        EXPECT_EQ(bubble->getScale(), 1.0f);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kShowerTag));

    // Carried far up, the shower stops 40 below its own height.
    KVTouchableSprite* shower = tool(Scene::kShowerTag);
    const Vec2 grab = player.grabPoint(shower);
    // Input is queued here and takes effect in the step that follows, so each touch event is
    // paired with a step.
    host.input().touchBegan(grab);
    host.step();
    std::vector<engine::ParticleSystem*> spray;
    for (engine::Node* child : shower->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            spray.push_back(particles);
    }
    ASSERT_EQ(spray.size(), 1u);
    const engine::Size size = shower->getContentSize();
    EXPECT_EQ(spray[0]->getLocalZOrder(), -1);
    // The nozzle's place is a fraction of the picture's size, so it holds at any scale of the
    // picture: for 576 by 936 it is (4, 887).
    underarmtest::expectNear(spray[0]->getPosition(), Vec2(size.width * 4 / 576, size.height * 887 / 936));
    host.input().touchMoved(grab + Vec2(400, 1000));
    host.step();
    EXPECT_EQ(shower->getPositionY(), size.height - 40);
    host.input().touchEnded(grab + Vec2(400, 1000));
    host.step();
    // Letting go away from the arm removes the spray and does not use the shower up. The wait
    // below lets it become current again before it is grabbed for the real hit.
    EXPECT_EQ(shower->getChildrenCount(), 0u);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kShowerTag));

    const uint64_t rinsed = player.hit(Scene::kShowerTag);
    EXPECT_EQ(shower->getChildrenCount(), 1u);
    stepTo(rinsed + 6 + 48);
    for (engine::Sprite* bubble : bubbles) {
        // The rinsed bubbles are shrunk and transparent but remain children of the arm, which is
        // why the pointers collected earlier can still be read.
        EXPECT_EQ(bubble->getScale(), 0.0f);
        EXPECT_EQ(bubble->getOpacity(), 0);
        EXPECT_EQ(bubble->getParent(), player.arm());
    }
    for (engine::Sprite* drop : drops)
        EXPECT_EQ(drop->getOpacity(), 255);
    // The spray outlives the bubbles by 12 frames: it is there 59 frames after the snap and gone
    // at 60, which is the hit + 66 and still before the hand-over at 78.
    stepTo(rinsed + 6 + 59);
    EXPECT_EQ(shower->getChildrenCount(), 1u);
    host.step();
    EXPECT_EQ(shower->getChildrenCount(), 0u);
    ASSERT_TRUE(player.waitUntilCurrent(Scene::kTowelTag));

    const uint64_t dried = player.hit(Scene::kTowelTag);
    // The drops fade out 48 frames after the snap, so at 47 there has to be something left of
    // them.
    stepTo(dried + 6 + 47);
    EXPECT_GT(drops[0]->getOpacity(), 0);
    host.step();
    for (engine::Sprite* drop : drops)
        EXPECT_EQ(drop->getOpacity(), 0);
}

TEST_F(UnderarmSteps, TheScissorsSnipOnceTrimTheHairAndDropThreeClippings) {
    player.playUpTo(Scene::kScissorsTag);
    ASSERT_FALSE(HasFatalFailure());
    // Each clipping's turn is one draw: 0.5, 0.25 and 0.75 of 100 degrees.
    host.random().scriptValues({0x80000000u, 0x40000000u, 0xC0000000u});
    // The draws are queued before the hit, so they are in place when the clippings are made.
    const uint64_t f = player.hit(Scene::kScissorsTag);
    EXPECT_EQ(player.picture("arm_tool_jd_2.png")->getOpacity(), 255);
    stepTo(f + 6);
    EXPECT_EQ(underarmtest::playFrames("jianzi.mp3"), std::vector<uint64_t>{f + 6});
    // The id is read now, while the snip is the latest effect played, so that the stop below can
    // be matched to this very sound.
    const unsigned int snip = underarmtest::sounds().callsOf(engine::AudioCallKind::PlayEffect).back().id;
    std::vector<engine::Sprite*> clippings = host.findByPicture("arm_problem_mao.png");
    ASSERT_EQ(clippings.size(), 3u);
    for (engine::Sprite* clipping : clippings) {
        EXPECT_EQ(clipping->getParent(), player.arm());
        EXPECT_EQ(clipping->getLocalZOrder(), 4);
        EXPECT_EQ(clipping->getOpacity(), 0);
    }
    // Clipping k turns from 0.2 k s after the snap, for 0.3 s; the hair changes from 0.6 s.
    stepTo(f + 6 + 30);
    // The draw 0x80000000 is half of 2^32, so 0.5 * 100 = 50 degrees. The turn ended 18 frames
    // after the snap, so the angle is final here.
    EXPECT_NEAR(clippings[0]->getRotation(), 50, 1e-3);
    stepTo(f + 6 + 36);
    // 0.6 s is 36 frames: there the long hair is still whole, and 6 frames later the short hair
    // has fully replaced it.
    EXPECT_EQ(longHair->getOpacity(), 255);
    EXPECT_EQ(shortHair->getOpacity(), 0);
    stepTo(f + 6 + 42);
    EXPECT_EQ(longHair->getOpacity(), 0);
    EXPECT_EQ(shortHair->getOpacity(), 255);
    EXPECT_NEAR(clippings[1]->getRotation(), 25, 1e-3);

    // No effect at all may have been stopped before f + 54, which is 48 frames after the snap.
    stepTo(f + 53);
    EXPECT_TRUE(underarmtest::sounds().callsOf(engine::AudioCallKind::StopEffect).empty());
    host.step();
    std::vector<engine::AudioCall> stops = underarmtest::sounds().callsOf(engine::AudioCallKind::StopEffect);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, snip);
    EXPECT_EQ(stops[0].frame, f + 54);
    stepTo(f + 6 + 54);
    EXPECT_NEAR(clippings[2]->getRotation(), 75, 1e-3);
    stepTo(f + 6 + framesFor(1.1));
    EXPECT_TRUE(host.findByPicture("arm_problem_mao.png").empty());
    // Two more seconds pass to show that the snip is not played again.
    host.step(120);
    EXPECT_EQ(underarmtest::playFrames("jianzi.mp3").size(), 1u);
}

TEST_F(UnderarmSteps, TheCreamSlidesThePageOverAndTheStripIsCurrentOnPageTwo) {
    player.playUpTo(Scene::kCreamTag);
    ASSERT_FALSE(HasFatalFailure());
    const uint64_t f = player.hit(Scene::kCreamTag);
    // The cream counts as finished in the hit's frame, long before the strip becomes current at f
    // + 120.
    EXPECT_TRUE(scene->toolFinished[indexOf(Scene::kCreamTag)]);
    stepTo(f + 65);
    EXPECT_LT(cream->getOpacity(), 255);
    host.step();
    EXPECT_EQ(cream->getOpacity(), 255);

    std::vector<engine::Node*> items;
    // Tools and icons alternate in the list, so a failure's index k is a tool when even and an
    // icon when odd: 7 is icon 3.
    for (int i = 0; i < Scene::kToolCount; ++i) {
        items.push_back(tool(Scene::kBathBrushTag + i));
        items.push_back(icon(i));
    }
    std::vector<Vec2> before;
    // The last frame before the slide gives the reference positions. In the next frame each item
    // has moved left, and after 12 frames each is exactly 640 further left.
    stepTo(f + 102);
    for (engine::Node* item : items)
        before.push_back(item->getPosition());
    host.step();
    for (std::size_t k = 0; k < items.size(); ++k)
        EXPECT_LT(items[k]->getPositionX(), before[k].x) << k;
    stepTo(f + 102 + 12);
    for (std::size_t k = 0; k < items.size(); ++k)
        underarmtest::expectNear(items[k]->getPosition(), before[k] - Vec2(640, 0), std::to_string(k));

    // The slide is over at f + 114, but page one's items are hidden only at f + 120, in the same
    // frame that makes the strip current.
    stepTo(f + 119);
    EXPECT_TRUE(icon(0)->isVisible());
    EXPECT_FALSE(player.isCurrent(Scene::kWaxStripTag));
    host.step();
    for (int i = 0; i <= indexOf(Scene::kCreamTag); ++i) {
        EXPECT_FALSE(icon(i)->isVisible()) << i;
        EXPECT_FALSE(tool(Scene::kBathBrushTag + i)->isVisible()) << i;
    }
    EXPECT_TRUE(player.isCurrent(Scene::kWaxStripTag));
    underarmtest::expectNear(tool(Scene::kWaxStripTag)->getPosition(), Vec2(96, 100));
    const float iconsX[] = {96, 224, 320, 448, 563.2f};
    // A tolerance is used because 563.2 has no exact float value.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(icon(indexOf(Scene::kWaxStripTag) + i)->getPositionX(), iconsX[i], 1e-3) << i;
}

class UnderarmStrips : public UnderarmSteps {
protected:
    void SetUp() override {
        UnderarmSteps::SetUp();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests of this
        // fixture need no check of their own.
        player.playUpTo(Scene::kWaxStripTag);
    }
    // The strip on the arm, whatever frame of its tear-off it shows.
    engine::Sprite* placedStrip() const {
        for (engine::Node* child : player.arm()->getChildren()) {
            // The anchor serves as the strip's mark, since its picture changes during the
            // tear-off. A null result means that no strip is on the arm.
            if (child->getAnchorPoint() == Vec2(1, 0.15384616f))
                return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
    // The strip's first child, whose opacity shows how far the pull has got: each counted move
    // adds 5, so 30 moves give 150.
    engine::Sprite* grip() const {
        engine::Sprite* strip = placedStrip();
        return strip ? dynamic_cast<engine::Sprite*>(strip->getChildren().at(0)) : nullptr;
    }
    Vec2 outsideTheBox() const { return player.targetCentre() + Vec2(0, 300); }
    // One touch with `moves` moves at `at`, lifted or cancelled at the end.
    void touchAndMove(const Vec2& at, int moves, engine::Touch::Phase end) {
        // The rub leaves the finger down, so that the phase passed in is what ends the touch.
        player.rub(at, moves, false);
        host.input().touch(end, at, 0);
        host.step();
    }
};

TEST_F(UnderarmStrips, EachHitLaysAStripOnTheNextSpotWithTheHintBobbingBeside) {
    const Vec2 spots[] = {Vec2(52, 55), Vec2(82, 58), Vec2(45, 15), Vec2(85, 20)};
    for (int strip = 0; strip < Scene::kWaxSpotCount; ++strip) {
        ASSERT_TRUE(player.waitUntilCurrent(Scene::kWaxStripTag)) << strip;
        const uint64_t f = player.hit(Scene::kWaxStripTag);
        EXPECT_EQ(scene->waxSpotIndex, strip);
        EXPECT_TRUE(scene->stripPlaced);
        EXPECT_EQ(tool(Scene::kWaxStripTag)->getOpacity(), 0);
        ASSERT_NE(placedStrip(), nullptr);
        EXPECT_EQ(placedStrip()->getAnchorPoint(), Vec2(1, 0.15384616f));
        EXPECT_EQ(placedStrip()->getLocalZOrder(), 5);
        // The spots are given in the cream's own space, while the strip is a child of the arm, so
        // the point goes through world space.
        const Vec2 spot = player.arm()->convertToNodeSpace(cream->convertToWorldSpace(spots[strip]));
        underarmtest::expectNear(placedStrip()->getPosition(), spot);
        EXPECT_EQ(grip()->getOpacity(), 0);
        const Vec2 hint =
            player.arm()->convertToNodeSpace(cream->convertToWorldSpace(spots[strip] - Vec2(20, 0)));
        underarmtest::expectNear(pullHint->getPosition(), hint);
        EXPECT_TRUE(pullHint->isVisible());
        stepTo(f + 30);
        underarmtest::expectNear(pullHint->getPosition(), hint + Vec2(0, 55));
        // Fifty moves in the box pull the strip off. The wait is for the scene to be idle rather
        // than for the strip, because after the last spot another tool is current.
        player.rub(player.targetCentre(), 50);
        host.stepUntil([&] { return !scene->sceneBusy; }, underarmtest::kHandOverLimit);
    }
}

TEST_F(UnderarmStrips, OnlyATouchBegunInTheBoxPullsAndItsMovesCountWhereverTheyGo) {
    player.hit(Scene::kWaxStripTag);
    host.step();
    // With the hint showing, a touch begun outside the box neither hides the hint nor adds to the
    // grip.
    touchAndMove(outsideTheBox(), 10, engine::Touch::Phase::Ended);
    EXPECT_TRUE(pullHint->isVisible());
    EXPECT_EQ(grip()->getOpacity(), 0);

    host.input().touchBegan(player.targetCentre());
    host.step();
    EXPECT_FALSE(pullHint->isVisible());
    for (int move = 0; move < 49; ++move) {
        host.input().touchMoved(outsideTheBox() + Vec2(static_cast<float>(move), 0));
        host.step();
    }
    // 49 * 5 = 245, so the moves counted although they were all outside: where the touch began is
    // what matters.
    EXPECT_EQ(grip()->getOpacity(), 245);
    EXPECT_TRUE(scene->stripPlaced);
    host.input().touchMoved(outsideTheBox());
    host.step();
    EXPECT_FALSE(scene->stripPlaced);
    // The fiftieth move completes the pull. The grip goes to 255, not 250, and is hidden at the
    // same time.
    EXPECT_EQ(grip()->getOpacity(), 255);
    EXPECT_FALSE(grip()->isVisible());
}

TEST_F(UnderarmStrips, LiftingKeepsTheGripAndACancelLeavesTheHintHidden) {
    player.hit(Scene::kWaxStripTag);
    host.step();
    touchAndMove(player.targetCentre(), 30, engine::Touch::Phase::Ended);
    EXPECT_TRUE(pullHint->isVisible());
    // A lift brings the hint back but keeps the 30 moves, so the next touch goes on from 150.
    EXPECT_EQ(grip()->getOpacity(), 150);
    touchAndMove(player.targetCentre(), 10, engine::Touch::Phase::Cancelled);
    EXPECT_FALSE(pullHint->isVisible());
    EXPECT_EQ(grip()->getOpacity(), 200);
    // The hint is still hidden, so a touch begun anywhere counts.
    touchAndMove(outsideTheBox(), 10, engine::Touch::Phase::Ended);
    // 30 + 10 + 10 moves make the fifty needed, across three touches.
    EXPECT_FALSE(scene->stripPlaced);
    EXPECT_EQ(grip()->getOpacity(), 255);
}

TEST_F(UnderarmStrips, EachPullAdvancesThePicturesAndTheFourthHandsOverToTheOintment) {
    engine::Sprite* redness = player.redness();
    for (int c = 0; c < Scene::kWaxSpotCount; ++c) {
        ASSERT_TRUE(player.waitUntilCurrent(Scene::kWaxStripTag)) << c;
        player.hit(Scene::kWaxStripTag);
        host.step();
        host.input().touchBegan(player.targetCentre());
        host.step();
        for (int move = 0; move < 50; ++move) {
            host.input().touchMoved(player.targetCentre());
            host.step();
        }
        // This is the frame of the fiftieth move, and the pull's sound and timings count from it.
        // The lift queued next is not handled until the following step.
        const uint64_t pulled = host.frame();
        host.input().touchEnded(player.targetCentre());
        EXPECT_EQ(underarmtest::playFrames("ouch.mp3").back(), pulled) << c;
        stepTo(pulled + 17);
        EXPECT_EQ(redness->getTextureName(),
                  c == 0 ? "arm_problem_hz_4.png" : "arm_problem_hz_" + std::to_string(c) + ".png");
        host.step();
        EXPECT_EQ(redness->getTextureName(), "arm_problem_hz_" + std::to_string(c + 1) + ".png") << c;
        EXPECT_EQ(redness->getOpacity(), 255);
        EXPECT_EQ(stubble->getTextureName(), "arm_problem_dmg_" + std::to_string(c + 1) + ".png") << c;
        EXPECT_EQ(stubble->getOpacity(), 255);
        // The cream and the short hair have a next picture for the first three pulls only; by the
        // end of the fourth they are transparent instead.
        if (c < 3) {
            EXPECT_EQ(cream->getTextureName(), "arm_problem_qmj_" + std::to_string(c + 2) + ".png") << c;
            EXPECT_EQ(shortHair->getTextureName(), "arm_problem_dm_" + std::to_string(c + 2) + ".png") << c;
        }
        // The torn strip leaves the arm 72 frames after the pull, and the tool is back at its
        // place in that same frame.
        stepTo(pulled + 71);
        EXPECT_NE(placedStrip(), nullptr);
        host.step();
        EXPECT_EQ(placedStrip(), nullptr);
        underarmtest::expectNear(tool(Scene::kWaxStripTag)->getPosition(), Vec2(96, 100));
        EXPECT_EQ(player.isCurrent(Scene::kWaxStripTag), c < 3) << c;
    }
    EXPECT_TRUE(player.isCurrent(Scene::kOintmentTag));
    EXPECT_EQ(cream->getOpacity(), 0);
    EXPECT_EQ(shortHair->getOpacity(), 0);
    EXPECT_EQ(player.redness()->getTextureName(), "arm_problem_hz_4.png");
}

struct RubCase {
    const char* name;
    // Where the moves go, one a frame from the hit's frame + 42.
    std::vector<bool> movesInside;
    // The moves start at 42, so this is 41 plus their number: three moves give 44.
    uint64_t rubbedAfterHit;
    // Whether the finger that dropped the tube stays down and rubs, or is lifted and a second
    // finger takes over.
    bool sameFinger;
};

void PrintTo(const RubCase& row, std::ostream* out) {
    *out << row.name;
}

class UnderarmRub : public UnderarmSteps, public testing::WithParamInterface<RubCase> {};

TEST_P(UnderarmRub, TheOintmentIsRubbedInByTheFirstMoveInTheBoxOnceItsHintIsOpaque) {
    const RubCase& row = GetParam();
    player.playUpTo(Scene::kOintmentTag);
    ASSERT_FALSE(HasFatalFailure());
    KVTouchableSprite* tube = tool(Scene::kOintmentTag);
    const Vec2 grab = player.grabPoint(tube);
    // The hit is spelled out, not left to player.hit, so that one case can keep this finger down.
    host.input().touchBegan(grab);
    host.step();
    // The finger moves by the distance from the tube's anchor to the target, which brings the
    // anchor, not the finger, to the centre.
    host.input().touchMoved(grab + (player.targetCentre() - underarmtest::worldAnchor(tube)));
    host.step();
    const uint64_t f = host.frame();
    if (!row.sameFinger)
        host.input().touchEnded(player.targetCentre());
    stepTo(f + 12);
    EXPECT_EQ(tube->getTextureName(), "arm_tool_yg_2.png");
    EXPECT_EQ(ointment->getScale(), 0.5f);
    EXPECT_EQ(ointment->getOpacity(), 255);
    stepTo(f + 30);
    EXPECT_EQ(ointment->getScale(), 1.0f);
    stepTo(f + 40);
    const int finger = row.sameFinger ? 0 : 1;
    if (!row.sameFinger)
        host.input().touchBegan(player.targetCentre(), finger);
    // This step delivers the second finger's touch at f + 41, which puts the first move at f + 42.
    host.step();
    for (bool inside : row.movesInside) {
        // Two finger pictures mean that the rub hint is still there; once the ointment is rubbed
        // in, one is left.
        EXPECT_EQ(host.findByPicture("ui_finger.png").size(), 2u) << "the rub hint is gone early";
        host.input().touchMoved(inside ? player.targetCentre() : player.targetCentre() + Vec2(0, 300),
                                finger);
        host.step();
    }
    ASSERT_EQ(host.frame(), f + row.rubbedAfterHit);
    EXPECT_EQ(host.findByPicture("ui_finger.png").size(), 1u);
    EXPECT_EQ(ointment->getTextureName(), "arm_tool_yg_4.png");
    // The razor is current in the rub's own frame, while the redness and the ointment take another
    // 60 frames to fade.
    EXPECT_TRUE(player.isCurrent(Scene::kRazorTag));
    EXPECT_TRUE(scene->toolFinished[indexOf(Scene::kOintmentTag)]);
    stepTo(f + row.rubbedAfterHit + 30);
    EXPECT_EQ(player.redness()->getOpacity(), 255);
    stepTo(f + row.rubbedAfterHit + 60);
    EXPECT_EQ(player.redness()->getOpacity(), 0);
    EXPECT_EQ(ointment->getScale(), 1.5f);
    EXPECT_EQ(ointment->getOpacity(), 0);
}

// The move at 42 is one frame too early in each row. The next one counts at 43 if it is inside the
// box; the second row spends 43 outside and so rubs at 44.
INSTANTIATE_TEST_SUITE_P(Moves, UnderarmRub,
                         testing::Values(RubCase{"TooEarlyThenInside", {true, true}, 43, false},
                                         RubCase{"OutsideThenInside", {true, false, true}, 44, false},
                                         RubCase{"TheDroppingFinger", {true, true}, 43, true}),
                         [](const testing::TestParamInfo<RubCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
