/*
 * Plays the whack game frame by frame and checks when things happen: the end of the clock, the
 * first waves, how long an item can be hit, what a hit does and what a pause holds still. Most
 * tests mark the items as taken, so that the game's own waves find no room, and then send out a
 * chosen item in a known frame's timer phase. Taps are aimed at where the item stands in the frame
 * of the tap. Frame numbers are play frames, turned into host frames by playFrame, and 60 of them
 * make one second.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/SortingWhackTestSupport.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using minigametest::centreOf;
using minigametest::effectsPlayed;
using minigametest::queueModulos;
using testsupport::NodeFinder;

// Whack-a-boo in play: the clock and the timers, an item's life, the hits, pause and the faults
// of a touch that outlives the game.
namespace {

// Early enough to come before the game's own first wave at play frame 48.
constexpr uint64_t kWave = 10;  // play frame of the item sent out by the tests

class WhackGame : public minigametest::SortingWhackTest {
protected:
    void SetUp() override {
        SortingWhackTest::SetUp();
        startRealGame(9);
    }
    // Looked up afresh on each call; the item belongs to the game's layer and the pointer lasts no
    // longer than that layer.
    MiniGameWhackItem* item(int index) const { return whack()->itemAt(index); }
    // Keeps the game's own waves off the board: every item counts as taken.
    void takeAllItems() const {
        // The flag is all that is set. The items stay hidden in their holes, and an item that
        // returns to its hole becomes free again, so a long test has to repeat this call.
        for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i)
            item(i)->setIsInUse(true);
    }
    // Item `index` given `kind` and sent out as a wave does it, in play frame n's timer pass.
    void sendOutAt(uint64_t n, int index, int kind, int seconds = 0) {
        // Runs in the timer phase, where the game's own waves are made too, so frame counts taken
        // from here match those of a real wave. It must be called before play frame n has run,
        // which is why the tests stop one frame or more ahead of it.
        host.atFrame(playFrame(n), engine::FramePhase::Timers, [this, index, kind, seconds] {
            MiniGameWhackItem* out = item(index);
            // The item is claimed first and gets its kind and picture before it rises. The offset
            // of 140 is how far it comes up, and the seconds value helps to decide how long it
            // stays: above 20 the stay is shorter.
            out->setIsInUse(true);
            out->initCardPicType(kind);
            out->showPicture(picName[kind]);
            out->goOut(Vec2(0, 140), seconds);
        });
    }
    // A tap released in play frame n on the item where it stands then.
    void tapItemIn(uint64_t n, int index) {
        // The stepping comes first because the item moves; a centre measured earlier could miss
        // it.
        stepTo(playFrame(n));
        tap(centreOf(item(index)));
    }
    std::string normalPicture(int index) const {
        // The cast is unchecked and relies on the item's normal image being a sprite.
        return static_cast<engine::Sprite*>(item(index)->getNormalImage())->getTextureName();
    }
    // The pictures of the pop-up's digit label, short names in order.
    std::vector<std::string> popUpGlyphs(int index) const {
        std::vector<std::string> names;
        std::vector<MiniGameImageLabelSprite*> labels =
            NodeFinder::allOfType<MiniGameImageLabelSprite>(item(index));
        // No label means no pop-up is open, and the empty list says so.
        if (labels.empty())
            return names;
        for (engine::Node* glyph : labels.front()->getChildren()) {
            const std::string name = static_cast<engine::Sprite*>(glyph)->getTextureName();
            // Cuts the folder off, so a path ending in /h_4.png gives h_4.png. A name without a
            // slash stays whole, because npos + 1 wraps to 0.
            names.push_back(name.substr(name.rfind('/') + 1));
        }
        return names;
    }
};

TEST_F(WhackGame, TheBarShowsFortyFiveFromTheFirstFrameAndWithoutTapsTheGameEndsAtPlayFrame2641) {
    host.step();
    EXPECT_EQ(barSeconds(), "45");
    // The game layer lies above the bar.
    EXPECT_EQ(whack()->getLocalZOrder(), 4);
    EXPECT_EQ(bar()->getLocalZOrder(), 3);
    stepTo(playFrame(1));
    EXPECT_EQ(barSeconds(), "45");
    // The shown time fits 45 minus elapsed / 60, cut to whole seconds. After 2640 frames exactly
    // 44 seconds are gone and 1 is left; frame 2641 leaves 0.98, which is 0 whole seconds, and the
    // game ends.
    runThroughPlayFrame(2640);
    EXPECT_EQ(whack()->getGameState(), 0);
    EXPECT_EQ(host.findFirst<MiniGameGameOver>(), nullptr);
    host.step();
    EXPECT_EQ(whack()->getGameState(), 1);
    EXPECT_EQ(whack()->getElapsedFrames(), 2641);
    EXPECT_NE(host.findFirst<MiniGameGameOver>(), nullptr);
}

TEST_F(WhackGame, TheFirstWaveComesAtPlayFrame48AndTheSecondsTickFromPlayFrame60) {
    // The first wave: one coin (a 931, b 0) on the fifth item.
    runThroughPlayFrame(47);
    for (int i = 0; i < MiniGameWhackBooLayer::kItemCount; ++i)
        EXPECT_FALSE(item(i)->getIsInUse()) << i;
    // The third number places the coin. With no item in use yet, position 4 among the free ones is
    // index 4.
    queueModulos({931, 0, 4});
    host.step();
    EXPECT_EQ(host.random().scriptedValuesLeft(), 0u);
    EXPECT_TRUE(item(4)->getIsInUse());
    EXPECT_TRUE(item(4)->isVisible());
    EXPECT_EQ(item(4)->getCardPicType(), kWhackTypeCoin);
    EXPECT_EQ(whack()->getPlaySeconds(), 0);
    // In second 0 there is no quota for doubles, which is marked by -1 and not by 0.
    EXPECT_EQ(whack()->getStepQuota()[0], -1);

    runThroughPlayFrame(59);
    EXPECT_EQ(whack()->getPlaySeconds(), 0);
    host.step();
    EXPECT_EQ(whack()->getPlaySeconds(), 1);
    // Both timers fire at play frame 120: the wave still sees second 1 and draws band 1's quota.
    runThroughPlayFrame(119);
    EXPECT_EQ(whack()->getStepQuota()[0], -1);
    host.step();
    // This draw is not scripted, so just its lower limit of 3 is checked. The two waves seen here,
    // at 48 and 120, lie 72 frames apart.
    EXPECT_GE(whack()->getStepQuota()[0], 3);
    EXPECT_EQ(whack()->getStepNum(), 1);
    EXPECT_EQ(whack()->getPlaySeconds(), 2);
}

// Indexed by an item's kind, so the order must follow the values of the kWhackType constants.
const char* const kKindNames[] = {"Coin", "Double", "Shield", "Clock", "Bomb"};

struct LifeCase {
    // GoogleTest finds this friend through the argument's type and uses it to name the case in its
    // messages.
    friend void PrintTo(const LifeCase& life, std::ostream* out) {
        *out << kKindNames[life.kind] << " tapped " << life.tapAfter << " frames after its wave";
    }

    int kind;
    // Handed to goOut with the item; more than 20 shortens the stay of kinds that would otherwise
    // stay longer.
    int seconds;
    uint64_t tapAfter;  // frames after the wave's frame
    bool hits;
};

// Takes the game and its helpers from one base and the parameter from the other, so the cases run
// on the same set-up as the plain tests.
class WhackItemLife : public WhackGame, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(WhackItemLife, AnItemCanBeHitOnlyWhileItIsOutAndIsBackInItsHoleWhenItSank) {
    const LifeCase& life = GetParam();
    // Stops a frame before the wave, so the callback can still be booked for the wave's own timer
    // phase.
    stepTo(playFrame(kWave - 1));
    takeAllItems();
    sendOutAt(kWave, 4, life.kind, life.seconds);
    tapItemIn(kWave + life.tapAfter, 4);
    // Tested against zero and not for a gain, since hitting a bomb makes the score -5.
    EXPECT_EQ(MiniGameWhackBooLayer::score != 0, life.hits);
    if (life.hits)
        return;
    // Clocks and bombs are the last kinds, so one comparison covers both. A short stay ends 30
    // frames earlier, at 127 instead of 157 frames after the wave, just as the time for hitting
    // closes at 110 instead of 140.
    const bool shortStay = life.kind >= kWhackTypeClock || life.seconds > 20;
    const uint64_t free = kWave + (shortStay ? 127 : 157);
    // The item is still visible before this frame is run and hidden after it, which fixes the
    // frame exactly.
    stepTo(playFrame(free));
    EXPECT_TRUE(item(4)->isVisible());
    host.step();
    EXPECT_FALSE(item(4)->isVisible());
    EXPECT_FALSE(item(4)->getIsInUse());
    // State 1 belongs to an item back in its hole; while it is out and can be hit the state is 0.
    EXPECT_EQ(item(4)->getWhackState(), 1);
    EXPECT_EQ(item(4)->getPosition(), item(4)->getInitPosition());
}

// The cases sit on both sides of the limits. A coin cannot be hit after 19 frames but can after
// 20, and can after 139 but not after 140. For a clock, a bomb or a double sent out at second 21
// the last good frame is 109.
INSTANTIATE_TEST_SUITE_P(
    Frames, WhackItemLife,
    ::testing::Values(LifeCase{kWhackTypeCoin, 0, 19, false}, LifeCase{kWhackTypeCoin, 0, 20, true},
                      LifeCase{kWhackTypeCoin, 0, 139, true}, LifeCase{kWhackTypeCoin, 0, 140, false},
                      LifeCase{kWhackTypeClock, 0, 109, true}, LifeCase{kWhackTypeClock, 0, 110, false},
                      LifeCase{kWhackTypeBomb, 0, 109, true}, LifeCase{kWhackTypeBomb, 0, 110, false},
                      LifeCase{kWhackTypeDoubleCoin, 21, 109, true},
                      LifeCase{kWhackTypeDoubleCoin, 21, 110, false}));

struct HitCase {
    friend void PrintTo(const HitCase& hit, std::ostream* out) { *out << kKindNames[hit.kind]; }

    int kind;
    const char* sound;
    int points;
    // A positive number is taken off the elapsed frames and so lengthens the game: 300 frames are
    // 5 seconds. A bomb's -300 shortens it by as much.
    int framesGiven;  // to the clock
    const char* picture;
    // The short picture names of the label from left to right, for example h_4.png and h_0.png for
    // 40 points.
    std::vector<std::string> popUp;
};

class WhackHits : public WhackGame, public ::testing::WithParamInterface<HitCase> {};

TEST_P(WhackHits, AHitScoresItsKindWithItsSoundAndPopUpAndTheItemReturnsAfter54Frames) {
    const HitCase& hit = GetParam();
    stepTo(playFrame(kWave - 1));
    takeAllItems();
    sendOutAt(kWave, 4, hit.kind);
    // 20 frames after the wave is the first frame in which an item can be hit.
    uint64_t k = kWave + 20;
    // A shielded coin needs two taps. The first plays its own sound and swaps the picture for the
    // plain coin, but scores nothing and leaves the state at 0, so the second tap, ten frames
    // later, can hit it like a coin.
    if (hit.kind == kWhackTypeShieldCoin) {
        tapItemIn(k, 4);
        EXPECT_EQ(effectsPlayed("WhackBoo_baohu.mp3"), 1u);
        EXPECT_EQ(normalPicture(4), MiniGameUtil::getWhackBooPath("coins1.png"));
        EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
        EXPECT_EQ(item(4)->getWhackState(), 0);
        k += 10;
    }
    stepTo(playFrame(k));
    // Read before the tap, as the hit changes it. For the clock kind 29 frames have passed here;
    // the tap's frame makes 30 and the hit takes off 300, which leaves -270.
    const int elapsed = whack()->getElapsedFrames();
    tap(centreOf(item(4)));
    EXPECT_EQ(effectsPlayed(hit.sound), 1u);
    EXPECT_EQ(MiniGameWhackBooLayer::score, hit.points);
    // The update of the tap's frame counted one more frame.
    EXPECT_EQ(whack()->getElapsedFrames(), elapsed + 1 - hit.framesGiven);
    EXPECT_EQ(normalPicture(4), MiniGameUtil::getWhackBooPath(hit.picture));
    EXPECT_EQ(popUpGlyphs(4), hit.popUp);
    // The clock and the bomb change the time, and their pop-ups carry a small clock picture beside
    // the digits.
    const std::size_t clocks = hit.kind >= kWhackTypeClock ? 1 : 0;
    EXPECT_EQ(NodeFinder::byPicture(item(4), MiniGameUtil::getUICommonPath("clock.png")).size(), clocks);
    // A second tap on the item being hit does nothing.
    tapItemIn(k + 5, 4);
    EXPECT_EQ(MiniGameWhackBooLayer::score, hit.points);
    // Faded out while the digits of its pop-up stay opaque.
    stepTo(playFrame(k + 30));
    EXPECT_EQ(item(4)->getOpacity(), 0);
    MiniGameImageLabelSprite* label = NodeFinder::allOfType<MiniGameImageLabelSprite>(item(4)).at(0);
    // The displayed opacity includes what a node takes over from its parents, so 255 shows that
    // the fade of the item does not reach the digits.
    EXPECT_EQ(label->getChildren().front()->getDisplayedOpacity(), 255);
    // Still visible after k + 53; the next step is frame k + 54, in which the item goes back.
    runThroughPlayFrame(k + 53);
    EXPECT_TRUE(item(4)->isVisible());
    host.step();
    EXPECT_FALSE(item(4)->isVisible());
    EXPECT_EQ(item(4)->getWhackState(), 1);
    EXPECT_FALSE(item(4)->getIsInUse());
    // Opacity, position, state and flag are all put back and the pop-up is gone, since the same
    // item object is used again by later waves.
    EXPECT_EQ(item(4)->getOpacity(), 255);
    EXPECT_EQ(item(4)->getPosition(), item(4)->getInitPosition());
    EXPECT_TRUE(NodeFinder::allOfType<MiniGameImageLabelSprite>(item(4)).empty());
}

// The shielded coin's row describes its second tap, so its sound and picture are the plain coin's
// while its points are 100.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WhackHits,
    ::testing::Values(
        HitCase{kWhackTypeCoin, "WhackBoo_normal.mp3", 40, 0, "coins1.png", {"h_4.png", "h_0.png"}},
        HitCase{kWhackTypeDoubleCoin,
                "WhackBoo_coin.mp3",
                200,
                0,
                "coinsx2.png",
                {"h_2.png", "h_0.png", "h_0.png"}},
        HitCase{kWhackTypeShieldCoin,
                "WhackBoo_normal.mp3",
                100,
                0,
                "coins1.png",
                {"h_1.png", "h_0.png", "h_0.png"}},
        HitCase{kWhackTypeClock, "WhackBoo_time.mp3", 5, 300, "time.png", {"jia.png", "5.png", "s.png"}},
        HitCase{kWhackTypeBomb, "WhackBoo_boom.mp3", -5, -300, "boom.png", {"jian.png", "5.png", "s.png"}}));

TEST_F(WhackGame, AClockHitGivesTimeBeyondFortyFiveAndABombCanEndTheGameInItsFrame) {
    stepTo(playFrame(kWave - 1));
    takeAllItems();
    sendOutAt(kWave, 4, kWhackTypeClock);
    tapItemIn(kWave + 20, 4);
    host.step();
    // At play frame 31 the elapsed count is 31 - 300 = -269, about -4.48 seconds, and 45 + 4.48
    // shows as 49. The clock is not capped at its starting value.
    EXPECT_EQ(barSeconds(), "49");
    // With those 300 frames the clock shows 5 at play frame 2650; a bomb then ends the game in
    // the tap's frame.
    stepTo(playFrame(2620));
    // Needed again, because the clock item went back to its hole long ago and has been free for
    // the game's waves since.
    takeAllItems();
    sendOutAt(2630, 0, kWhackTypeBomb);
    // The elapsed count in this frame is 2650 - 300 = 2350, and the bomb's 300 bring it to 2650,
    // past the 2640 that still leave a second.
    tapItemIn(2650, 0);
    EXPECT_EQ(whack()->getGameState(), 1);
    EXPECT_NE(host.findFirst<MiniGameGameOver>(), nullptr);
    // The clock's 5 points and the bomb's -5 cancel out.
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
}

TEST_F(WhackGame, PauseFreezesTheClockTheWavesTheItemsAndThePopUps) {
    // The hit at 590 starts a return of 54 frames, so the pause at 600 catches the pop-up moving
    // and the item fading.
    stepTo(playFrame(560));
    takeAllItems();
    sendOutAt(570, 4, kWhackTypeCoin);
    tapItemIn(590, 4);
    stepTo(playFrame(600));
    MiniGameWhackBooLayer* layer = whack();
    MiniGameWhackItem* hit = item(4);
    tap(minigametest::centreOf(bar()->getPauseButton()));
    ASSERT_NE(host.findFirst<MiniGamePause>(), nullptr);
    // The values to compare are read one step after the pause layer has appeared, when the game is
    // already standing still.
    host.step();
    const int elapsed = layer->getElapsedFrames();
    const int seconds = layer->getPlaySeconds();
    const int waves = layer->getStepNum();
    // The label's parent is the node that moves, so its position is the one to watch.
    engine::Node* popUp = NodeFinder::allOfType<MiniGameImageLabelSprite>(hit).at(0)->getParent();
    const Vec2 popUpAt = popUp->getPosition();
    const uint8_t opacity = hit->getOpacity();
    host.step(300);
    EXPECT_EQ(layer->getElapsedFrames(), elapsed);
    EXPECT_EQ(layer->getPlaySeconds(), seconds);
    EXPECT_EQ(layer->getStepNum(), waves);
    EXPECT_EQ(popUp->getPosition(), popUpAt);
    EXPECT_EQ(hit->getOpacity(), opacity);

    tap(buttonCentre("x1.png"));
    // The pause layer goes first and the clock starts again within a few frames; both waits have a
    // limit, so a game that stays paused fails instead of hanging.
    ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<MiniGamePause>() == nullptr; }, 60));
    ASSERT_TRUE(host.stepUntil([&] { return layer->getElapsedFrames() > elapsed; }, 5));
    // The clock goes on where it stopped: frames since the resume are frames of play.
    const uint64_t resumed = host.frame();
    // 80 frames are more than the 72 between two waves, so a wave must fall inside the wait.
    ASSERT_TRUE(host.stepUntil([&] { return layer->getStepNum() > waves; }, 80));
    const int playedToWave = layer->getElapsedFrames() - elapsed;
    // The frame stored in resumed has already counted one frame of play, hence the 1 added to the
    // difference.
    EXPECT_EQ(static_cast<int>(host.frame() - resumed) + 1, playedToWave);
    // Without the pause the wave after play frame 600 comes at 624.
    EXPECT_EQ(elapsed + playedToWave, 624);
}

TEST_F(WhackGame, APressReleasedAfterTheEndOnAnItemStillOutScoresNothing) {
    stepTo(playFrame(2590));
    takeAllItems();
    sendOutAt(2600, 4, kWhackTypeDoubleCoin);
    // 35 frames after the wave the item is fully out. The game ends at 2641, between the press
    // here and the release at 2645, and the release still falls within the item's 139 frames, so
    // the ended game alone is what stops the hit.
    stepTo(playFrame(2635));
    const Vec2 onItem = centreOf(item(4));
    host.input().touchBegan(onItem);
    host.step();
    stepTo(playFrame(2645));
    ASSERT_EQ(whack()->getGameState(), 1);
    // State 0 confirms that the item itself could still be hit.
    ASSERT_EQ(item(4)->getWhackState(), 0);
    host.input().touchEnded(onItem);
    host.step();
    EXPECT_EQ(effectsPlayed("WhackBoo_coin.mp3"), 0u);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    EXPECT_EQ(item(4)->getWhackState(), 0);
}

}  // namespace
