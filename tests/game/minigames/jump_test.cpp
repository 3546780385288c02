/*
 * Checks the jump game frame by frame on a headless host, with scripted random values and direct
 * access to the jumper, the play field and its props. Jump launches the whole scene from known
 * patterns. JumpField goes on from there, puts the jumper straight into flight and places props by
 * hand, while JumpPatterns builds a play field without a scene to test the pattern tables. In play
 * the jumper goes from idle bounce to tapped to flying, and the game ends after its fall. Random
 * values must be queued in the order in which the code draws them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/PlayedGameTestSupport.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/BRFollow.h"
#include "minigames/games/GameElement.h"
#include "minigames/games/JumpGameLayer.h"
#include "minigames/games/Jumper.h"
#include "minigames/games/MiniGameJumpScene.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::NodeFinder;
using testsupport::queueRandomInt;
using testsupport::queueUniform;

// Jump played headless: the idle bounce, the launch, the tilt, the props, the camera and the
// pattern tables.
namespace {

// Length of one idle bounce. With s as the frame of entry, the jumper touches down at s + 64, s +
// 128 and so on.
constexpr int kBounceFrames = 64;

std::string jumpPicture(const std::string& file) {
    return MiniGameUtil::getJumpPath(file);
}

// Pattern 3 at offset 0 (props at x 30, 140 and 250) with the small gap.
void queuePatternThree() {
    // In order: the pattern, the offset, one value for each of the five props, and the gap, where
    // 0 gives 80 points. That makes eight values, a number startWithPatternThree counts on.
    for (int value : {3, 0, 1, 1, 1, 1, 1, 0})
        queueRandomInt(value);
}

// Two clouds at the left of the middle band.
void queueTwoClouds() {
    // One value goes ahead of both clouds, then a whole number and two uniform values for each.
    queueRandomInt(2);
    for (int cloud = 0; cloud < 2; ++cloud) {
        queueRandomInt(2);
        queueUniform(0.0);
        queueUniform(0.0);
    }
}

class Jump : public minigametest::PlayedGameTest {
protected:
    // The scene built from pattern 3 only; returns the frame it entered.
    uint64_t startWithPatternThree() {
        // Follows the order of the build: two patterns, then the clouds. The twelve patterns
        // queued after them are for rows added during play, which keeps those props predictable.
        queuePatternThree();
        queuePatternThree();
        queueTwoClouds();
        for (int pattern = 0; pattern < 12; ++pattern)
            queuePatternThree();
        const uint64_t s = launchGame(3);
        // The build took two patterns and the clouds.
        EXPECT_EQ(testsupport::gameRandom().scriptedValuesLeft(), 12u * 8u);
        scene = host.findFirst<MiniGameJumpScene>();
        // Each lookup guards the next, so if the scene is not found the pointers stay null for the
        // tests to assert on.
        field = scene ? scene->getGameLayer() : nullptr;
        jumper = field ? field->getJumper() : nullptr;
        return s;
    }
    std::vector<GameElement*> elements() const { return NodeFinder::allOfType<GameElement>(field); }
    void tapToStart() { tap(Vec2(320, 480)); }

    MiniGameJumpScene* scene = nullptr;
    JumpGameLayer* field = nullptr;
    Jumper* jumper = nullptr;
};

TEST_F(Jump, TheJumperBouncesUntilTheTapThenLaunchesAtTheNextBounceAndEndsAfterItsFall) {
    const uint64_t s = startWithPatternThree();
    ASSERT_NE(jumper, nullptr);
    EXPECT_EQ(jumper->getPositionX(), 320);
    EXPECT_FLOAT_EQ(jumper->getPositionY(), 76.8f);
    EXPECT_EQ(scene->getGameState(), 0);
    EXPECT_NE(host.findFirst<MiniGameTapLayer>(), nullptr);
    stepTo(s + kBounceFrames);
    host.step();
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1u);
    EXPECT_FLOAT_EQ(jumper->getPositionY(), 76.8f);
    // The idle bounce already gives a score, 324 here, but the bar reads 0 once the player has
    // tapped.
    EXPECT_EQ(scene->getScore(), 324);
    // This tap falls between two bounces, so the jumper is just marked as tapped and goes on
    // bouncing until it touches down at s + 128.
    stepTo(s + 100);
    tapToStart();
    EXPECT_EQ(jumper->getState(), Jumper::kTapped);
    EXPECT_EQ(barScore(), "0");
    const uint64_t b = s + 2 * kBounceFrames;
    stepTo(b);
    host.step();
    EXPECT_EQ(jumper->getState(), Jumper::kFlying);
    EXPECT_EQ(jumper->getYSpeed(), 36);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 2u);
    // Starting at 36 and losing 0.5 a frame, the jumper has climbed 1276.5 by b + 69 and 1278 by b
    // + 71. The score drops the fraction: 76.8 + 1276.5 gives 1353, and 76.8 + 1278 gives 1354.
    stepTo(b + 69);
    host.step();
    EXPECT_EQ(scene->getScore(), 1353);
    stepTo(b + 71);
    host.step();
    EXPECT_FLOAT_EQ(jumper->getPositionY(), 76.8f + 1278);
    EXPECT_EQ(scene->getScore(), 1354);
    // After 72 frames the speed is 36 - 72 x 0.5 = 0, so this frame adds no height: the flight is
    // at its top.
    host.step();
    EXPECT_FLOAT_EQ(jumper->getPositionY(), 76.8f + 1278);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 2u);  // no prop touched
    stepTo(b + 133);
    host.step();
    EXPECT_EQ(gameOvers(), 0u);
    host.step();
    EXPECT_EQ(gameOvers(), 1u);
    EXPECT_EQ(scene->getGameState(), 2);
    // The score keeps the highest point reached and does not sink with the fall.
    EXPECT_EQ(barScore(), "1354");
}

// The tap arrives in the very frame of a bounce, s + 64. That bounce does not launch the jumper;
// the tapped state waits for the one at s + 128.
TEST_F(Jump, ATapInABounceFrameLaunchesOneCycleLater) {
    const uint64_t s = startWithPatternThree();
    stepTo(s + kBounceFrames);
    tapToStart();
    EXPECT_EQ(jumper->getState(), Jumper::kTapped);
    stepTo(s + 2 * kBounceFrames);
    host.step();
    EXPECT_EQ(jumper->getState(), Jumper::kFlying);
}

TEST_F(Jump, TiltSetsTheSpeedFromTheLastSampleAndTheJumperWrapsAtTheSides) {
    const uint64_t s = startWithPatternThree();
    // The elements' places are noted here and compared at the end, to show that tilt moves the
    // jumper and not the field's contents.
    const std::vector<GameElement*> before = elements();
    std::vector<Vec2> places;
    for (GameElement* element : before)
        places.push_back(element->getPosition());
    // The speed is the sample times 25, so 0.3 gives 7.5. The later 0.9 would give 22.5 and is
    // held at 15.
    host.input().accelerate(0.3, 0, 0);
    host.step();
    EXPECT_EQ(jumper->getXSpeed(), 7.5f);
    EXPECT_EQ(jumper->getPositionX(), 327.5f);
    EXPECT_EQ(host.logs().countLines("acc: x = 0.300000, y = 0.000000, z = 0.000000"), 1u);
    // No sample arrives in these frames, so the last speed stays in force.
    host.step(5);
    EXPECT_EQ(jumper->getXSpeed(), 7.5f);
    EXPECT_EQ(jumper->getPositionX(), 327.5f + 5 * 7.5f);
    host.input().accelerate(0.9, 0, 0);
    host.step();
    EXPECT_EQ(jumper->getXSpeed(), 15.0f);
    bool wrappedRight = false;
    // From x 380 the jumper is at 635 after 17 frames. The next move would reach 650, past 640,
    // and puts it at 0; the 10 points beyond the edge are not carried over.
    for (int frame = 0; frame < 40 && !wrappedRight; ++frame) {
        const float x = jumper->getPositionX();
        host.step();
        if (host.frame() == s + kBounceFrames)
            continue;
        wrappedRight = x + 15 > 640;
        EXPECT_EQ(jumper->getPositionX(), wrappedRight ? 0.0f : x + 15) << frame;
    }
    EXPECT_TRUE(wrappedRight);
    // From 0 a move of -15 passes the left edge, so the jumper comes back at 640.
    host.input().accelerate(-0.9, 0, 0);
    host.step();
    EXPECT_EQ(jumper->getPositionX(), 640.0f);
    // One line for each sample, not for each frame.
    EXPECT_EQ(host.logs().linesContaining("acc: x = ").size(), 3u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i]->getPosition(), places[i]) << i;
}

class JumpField : public Jump {
protected:
    void SetUp() override {
        Jump::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked before the scene is launched.
        if (HasFatalFailure())
            return;
        startWithPatternThree();
        ASSERT_NE(jumper, nullptr);
        // Skips the tap and the launch. The jump speed of 18 set next is the speed a touched prop
        // gives the jumper in these tests.
        jumper->setState(Jumper::kFlying);
        jumper->setJumpSpeed(18);
    }
    // A fresh prop at `position`, kept alive by the test.
    GameElement* propAt(const Vec2& position) {
        GameElement* prop = GameElement::create(jumpPicture("d1.png"), false);
        prop->setPosition(position);
        field->addChild(prop, 1);
        kept.push_back(prop);
        // propUpdate can take the prop out of the field, which drops the field's reference. This
        // one keeps the object valid, so a test can still ask for its parent afterwards.
        prop->retain();
        return prop;
    }
    void TearDown() override {
        // Gives back the references taken in propAt, before the base class takes down the rest.
        for (GameElement* prop : kept)
            prop->release();
        Jump::TearDown();
    }
    std::vector<GameElement*> kept;
};

TEST_F(JumpField, APropTouchedKicksASlowJumperToEighteenAndLeavesAFastOneAlone) {
    struct Case {
        float ySpeed;
        float expected;
    };
    std::size_t sounds = effectsPlayed("WhackBoo_normal.mp3");
    // Falling, just under the kick, and well over it. The kick lifts a lower speed to 18 and does
    // not slow a higher one, but in all three cases the prop goes and the sound plays once.
    for (const Case& c : {Case{-5, 18}, Case{17.5f, 18}, Case{30, 30}}) {
        jumper->setPosition(Vec2(320, 5000));
        jumper->setYSpeed(c.ySpeed);
        GameElement* prop = propAt(Vec2(300, 5020));
        // Called by hand, so this one prop is tested and the jumper does not move in between.
        prop->propUpdate();
        EXPECT_EQ(prop->getParent(), nullptr) << c.ySpeed;
        EXPECT_EQ(jumper->getYSpeed(), c.expected) << c.ySpeed;
        EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), ++sounds);
    }
    // The touch also starts a picture animation on the jumper: dh5.png shows after one frame,
    // dh4.png three frames later.
    EXPECT_EQ(jumper->getPicture()->getNumberOfRunningActions() > 0, true);
    host.step(1);
    EXPECT_EQ(jumper->getPicture()->getTextureName(), jumpPicture("dh5.png"));
    host.step(3);
    EXPECT_EQ(jumper->getPicture()->getTextureName(), jumpPicture("dh4.png"));
}

TEST_F(JumpField, TheTouchTestIsStrictAndPropsFarBelowAreRemoved) {
    jumper->setPosition(Vec2(320, 5000));
    jumper->setYSpeed(5);
    struct Case {
        Vec2 position;
        bool removed;
    };
    // A touch needs less than 70 across and less than 80 in height. At x 250 the gap is exactly 70
    // and the prop stays; at 251 it is 69 and the prop goes. Below the jumper, a gap of 768 keeps
    // the prop and 769 removes it.
    const Case cases[] = {{Vec2(250, 5000), false},     {Vec2(251, 5000), true},
                          {Vec2(390, 5000), false},     {Vec2(320, 5080), false},
                          {Vec2(320, 5079), true},      {Vec2(320, 5000 - 768), false},
                          {Vec2(320, 5000 - 769), true}};
    for (const Case& c : cases) {
        GameElement* prop = propAt(c.position);
        prop->propUpdate();
        EXPECT_EQ(prop->getParent() == nullptr, c.removed) << c.position.x << ", " << c.position.y;
    }
    // Three props were removed but two were touched: the one left far below goes without a sound.
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 2u);
}

TEST_F(JumpField, TheCameraKeepsTheJumperAtFourTenthsAndTheSkyScrollsAtAQuarter) {
    struct Case {
        float jumperY;
        float layerY;
    };
    // The layer's y is 384 - jumper y, where 384 = 0.4 x 960, held between 0 and -(96000 - 960) =
    // -95040. So 1000 gives -616, while 76.8 and 200000 end on the two limits.
    for (const Case& c : {Case{76.8f, 0}, Case{384, 0}, Case{1000, -616}, Case{50000, -49616},
                          Case{95424, -95040}, Case{200000, -95040}}) {
        jumper->setPosition(Vec2(100, c.jumperY));
        // A single step of zero time is enough to reach the target. The jumper's x of 100 must not
        // shift the field sideways.
        field->getFollow()->step(0);
        EXPECT_EQ(field->getPosition(), Vec2(0, c.layerY)) << c.jumperY;
        // At the upper limit the sky has moved 0.25 x 95040 = 23760 points while the field has
        // moved 95040.
        EXPECT_EQ(scene->getSkyTile()->getPosition(), Vec2(0, 0.25f * c.layerY)) << c.jumperY;
        EXPECT_EQ(scene->getBackdrop()->getPosition(), Vec2(0, 0.25f * c.layerY)) << c.jumperY;
    }
    EXPECT_EQ(scene->getSkyTile()->getTextureRect().size.height, 96000);
}

TEST_F(Jump, APlayFieldOnItsOwnBuildsAndStepsWithoutItsScene) {
    JumpGameLayer* alone = JumpGameLayer::createLevel();
    ASSERT_NE(alone, nullptr);
    // No parent owns this field, so the test holds the reference itself, and it calls update and
    // the follow by hand because no scene does so.
    alone->retain();
    for (int frame = 0; frame < 5; ++frame) {
        alone->update(1.0f / 60);
        alone->getFollow()->step(1.0f / 60);
    }
    EXPECT_EQ(alone->getPosition(), Vec2(0, 0));
    alone->release();
}

// The play field on its own, with the jumper where a case needs it.
class JumpPatterns : public minigametest::PlayedGameTest {
protected:
    void SetUp() override {
        PlayedGameTest::SetUp();
        if (HasFatalFailure())
            return;
        field = JumpGameLayer::createLevel();
        ASSERT_NE(field, nullptr);
        // The field is not added to a node, so this reference keeps it alive until TearDown.
        field->retain();
    }
    void TearDown() override {
        // TearDown also runs when SetUp has stopped early, and then field is still null.
        if (field)
            field->release();
        PlayedGameTest::TearDown();
    }
    // Passes over the jumper and the clouds among the children. Given the ownProps count from
    // before a pattern was added, it returns that pattern's first prop, which relies on children
    // staying in the order they were added. If there is no such prop, at throws.
    GameElement* propAfter(std::size_t count) const {
        std::vector<GameElement*> props;
        for (engine::Node* child : field->getChildren()) {
            auto* prop = dynamic_cast<GameElement*>(child);
            if (prop && !prop->getIsCloud())
                props.push_back(prop);
        }
        return props.at(count);
    }
    std::size_t ownProps() const {
        std::size_t count = 0;
        for (engine::Node* child : field->getChildren()) {
            auto* prop = dynamic_cast<GameElement*>(child);
            count += prop && !prop->getIsCloud() ? 1 : 0;
        }
        return count;
    }

    JumpGameLayer* field = nullptr;
};

TEST_F(JumpPatterns, EachPatternLaysOutItsPropsFromTheOffsetAndMovesTheNextRowAboveItsLastProp) {
    struct Case {
        int m;
        int props;
        float firstX;  // the leftmost prop of row 0, from offset 0 (pattern 8: 630)
        float lastRowY;
    };
    // The prop counts matter beyond this test:
    // ThePatternIsChosenByTheBandOfTheNextRowAndOneAFrameAtMost tells by them which pattern was
    // chosen.
    const Case cases[] = {{0, 57, 30, 910},   {1, 80, 30, 1615},   {2, 30, 30, 1040},   {3, 5, 30, 220},
                          {4, 26, 30, 1320},  {5, 26, 225, 1320},  {6, 25, 225, 390},   {7, 20, 30, 1900},
                          {8, 20, 600, 1900}, {9, 15, 30, 3080},   {10, 15, 550, 3080}, {11, 8, 30, 1820},
                          {12, 1, 30, 0},     {13, 2, 30, 0},      {14, 7, 270, 780},   {15, 10, 125, 1040},
                          {16, 2, 30, 0},     {17, 13, 610, 3120}, {18, 4, 130, 780},   {19, 24, 315, 1380},
                          {20, 24, 315, 1380}};
    for (const Case& c : cases) {
        for (int gapDraw : {0, 5}) {
            // Set back for each run, so the pattern starts in the lowest band whatever the one
            // before it did.
            field->setNextRowY(100);
            const std::size_t before = ownProps();
            queueRandomInt(c.m == 8 ? 630 : 0);
            for (int prop = 0; prop < c.props; ++prop)
                queueRandomInt(1);
            queueRandomInt(gapDraw);
            field->InitOneMatrix(c.m);
            ASSERT_EQ(ownProps() - before, static_cast<std::size_t>(c.props)) << c.m;
            EXPECT_EQ(propAfter(before)->getPosition(), Vec2(c.firstX, 100)) << c.m;
            // For pattern 3 this is 100 + 220 + 60 + 80 = 460 with gap draw 0. With 5 it is 540,
            // as a draw above 4 gives 160.
            EXPECT_EQ(field->getNextRowY(), 100 + c.lastRowY + 60 + (gapDraw > 4 ? 160 : 80)) << c.m;
            EXPECT_EQ(testsupport::gameRandom().scriptedValuesLeft(), 0u);
        }
    }
}

// The end of the pattern decides, not its start: 3000 lies in the lowest band, but 3000 + 1615 =
// 4615 is past 3840. From 8000 it ends at 9615, past 8640. There a draw of 3 gives 220, 4 and 7
// give 200, and 8 gives 240.
TEST_F(JumpPatterns, TheGapComesFromTheBandWhereThePatternEnded) {
    struct Case {
        float start;
        int m;
        int gapDraw;
        float gap;
    };
    // Pattern 1 rises 1615 points: from 3000 it ends in the middle band, from 8000 in the top.
    for (const Case& c : {Case{3000, 1, 4, 200}, Case{3000, 1, 5, 160}, Case{8000, 1, 3, 220},
                          Case{8000, 1, 4, 200}, Case{8000, 1, 7, 200}, Case{8000, 1, 8, 240}}) {
        field->setNextRowY(c.start);
        queueRandomInt(0);
        for (int prop = 0; prop < 80; ++prop)
            queueRandomInt(1);
        queueRandomInt(c.gapDraw);
        field->InitOneMatrix(c.m);
        // The first case comes to 3000 + 1615 + 60 + 200 = 4875.
        EXPECT_EQ(field->getNextRowY(), c.start + 1615 + 60 + c.gap) << c.start << " " << c.gapDraw;
    }
}

TEST_F(JumpPatterns, ThePatternIsChosenByTheBandOfTheNextRowAndOneAFrameAtMost) {
    struct Case {
        float nextRowY;
        std::vector<int> draws;
        std::size_t props;
    };
    // Below 3840 one draw names the pattern. From 3840 on a second draw keeps or replaces it: {2,
    // 5} gives pattern 2 with 30 props, {2, 7} gives pattern 7 with 20. From 8640 on a second draw
    // of 11 keeps the first and 12 replaces it.
    const Case cases[] = {{3839, {4}, 26},    {3840, {2, 5}, 30},  {3840, {2, 7}, 20},  {8639, {1, 5}, 80},
                          {8639, {1, 11}, 8}, {8640, {6, 11}, 25}, {8640, {9, 11}, 15}, {8640, {6, 12}, 1}};
    for (const Case& c : cases) {
        field->setNextRowY(c.nextRowY);
        // Puts the jumper 100 points below the next row, close enough for a new pattern to be due.
        field->getJumper()->setPosition(Vec2(320, c.nextRowY - 100));
        for (int draw : c.draws)
            queueRandomInt(draw);
        // The offset, prop and gap draws are left unscripted, since the number of props is enough
        // to tell the pattern.
        const std::size_t before = ownProps();
        field->MatrixUpdate();
        EXPECT_EQ(ownProps() - before, c.props) << c.nextRowY << " " << c.draws.back();
        EXPECT_EQ(testsupport::gameRandom().scriptedValuesLeft(), 0u);
    }
    // Far behind the jumper, still one pattern.
    field->setNextRowY(100);
    field->getJumper()->setPosition(Vec2(320, 5000));
    queueRandomInt(3);
    const std::size_t before = ownProps();
    // Pattern 3 lifts the next row by a few hundred points, still far below the jumper at 5000,
    // yet the call stops after its 5 props.
    field->MatrixUpdate();
    EXPECT_EQ(ownProps() - before, 5u);
}

}  // namespace
