/*
 * Plays the ladder game on a headless host with its random draws scripted, then checks positions,
 * score, sounds and log lines at exact frames. startPlaying queues the draws of the build,
 * launches the scene and finds the game; a test then queues the draws of a scrolling jump before
 * it taps a button. That order matters, since values are used up in the order queued and a wrong
 * count shifts the later ones. A jump takes 12 frames: the first moves the figure, later ones
 * scroll the world under it. Differences of drawsSoFar show how many values a step took.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "game/minigames/PlayedGameTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/LadderProp.h"
#include "minigames/games/MiniGameJumpLadderScene.h"

using engine::Vec2;
using minigametest::effectsPlayed;
using testsupport::queueRandomModulo;

// Jump the ladder played headless: climbing, scrolling, bombs, the clock and its faults.
namespace {

std::string ladder(const std::string& file) {
    return MiniGameUtil::getGetJumpLadderPath(file);
}

// Must equal the number of draws the build takes, which the first test checks. Too many would
// leave values over for the first new cloud, too few would let the build run on unscripted ones.
constexpr int kBuildDraws = 16;

class JumpLadder : public minigametest::PlayedGameTest {
protected:
    // Every build draw 0: "beidaoju1.png", "yun1.png" clouds and "daoju1.png" items.
    static void queueBuild() {
        for (int i = 0; i < kBuildDraws; ++i)
            queueRandomModulo(0);
    }
    // The draws of one new cloud: r, then a safe cloud's three pictures.
    static void queueSafeCloud(int r = 50) {
        // The default r of 50 is not below any bomb limit, the highest being 50, so it gives a
        // plain cloud whatever the count. A bomb would take r alone and leave the three picture
        // values in the queue.
        for (int value : {r, 0, 0, 0})
            queueRandomModulo(value);
    }
    // The replacement of a scrolled-away decoration: picture, x and y offsets.
    static void queueDecoration() {
        // In a jump that needs both, these three are queued ahead of the new cloud's four.
        for (int i = 0; i < 3; ++i)
            queueRandomModulo(0);
    }
    // Built with scripted draws and run to play frame 1.
    void startPlaying(bool practice = true) {
        // Queued before the launch that uses them. The ASSERT_NE at the end returns from this
        // helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop before they use a
        // null game.
        queueBuild();
        launchGame(1, practice);
        stepTo(playFrame(1));
        host.step();
        game = host.findFirst<MiniGameJumpLadderScene>();
        ASSERT_NE(game, nullptr);
    }
    Vec2 oneStep() const { return minigametest::centreOf(game->getOneGridItem()); }
    Vec2 twoStep() const { return minigametest::centreOf(game->getTwoGridItem()); }
    // A tap on `button`; returns the frame whose menu callback jumped.
    uint64_t jumpWith(const Vec2& button) {
        tap(button);
        return host.frame();
    }
    // A jump and its landing, 12 frames later.
    uint64_t jumpAndLand(const Vec2& button) {
        const uint64_t k = jumpWith(button);
        // stepTo and the step after it together run frame k + 12, so the score and the buttons are
        // up to date on return.
        stepTo(k + 12);
        host.step();
        return k;
    }
    // The four one-steps onto cloud 4, with the draws of the three scrolling ones.
    void climbToCloudFour() {
        // Goes from cloud 0 to cloud 1 without scrolling and draws nothing. The three jumps after
        // it each add a cloud and need four values. The figure ends one step below the bomb with a
        // score of 4.
        jumpAndLand(oneStep());
        for (int r : {50, 50, 50}) {
            queueSafeCloud(r);
            jumpAndLand(oneStep());
        }
    }
    // index is a place in the live array, not a fixed cloud: once landings remove clouds, the
    // others move down. The cast is unchecked and relies on the array holding LadderProp objects.
    LadderProp* cloud(int index) const {
        return static_cast<LadderProp*>(game->getPropArray()->getObjectAtIndex(index));
    }
    bool buttonsEnabled() const {
        return game->getOneGridItem()->isEnabled() && game->getTwoGridItem()->isEnabled();
    }

    // Belongs to its scene; null until that scene has been launched and searched.
    MiniGameJumpLadderScene* game = nullptr;
};

TEST_F(JumpLadder, TheLadderIsBuiltFromSixteenDrawsWithTheBombSixthAndTheButtonsInARow) {
    const uint64_t before = drawsSoFar();
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    EXPECT_EQ(drawsSoFar() - before, static_cast<uint64_t>(kBuildDraws));
    ASSERT_EQ(game->getPropArray()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        // Each cloud stands 124 to the right of the last and 88 above it, which puts the bomb,
        // index 5, at (692, 728).
        EXPECT_EQ(cloud(i)->getPosition(), Vec2(72 + 124 * i, 288 + 88 * i)) << i;
        // The prop node itself is transparent while its cloud sprite is opaque, so the parent's
        // opacity must not be passed down to the picture.
        EXPECT_EQ(cloud(i)->getOpacity(), 0) << i;
        ASSERT_NE(cloud(i)->getCloudSprite(), nullptr);
        EXPECT_EQ(cloud(i)->getCloudSprite()->getOpacity(), 255) << i;
    }
    EXPECT_EQ(cloud(0)->getPropType(), LadderProp::kPlainCloud);
    EXPECT_EQ(cloud(0)->getItemSprite(), nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(cloud(i)->getPropType(), 1) << i;
    EXPECT_EQ(cloud(5)->getPropType(), LadderProp::kBomb);
    EXPECT_EQ(cloud(5)->getCloudSprite()->getTextureName(), ladder("yun5.png"));
    EXPECT_EQ(game->getPlayerSprite()->getPosition(), Vec2(72, 288));
    EXPECT_EQ(game->getPlayerSprite()->getAnchorPoint(), Vec2(0.6f, 0));
    auto* first = static_cast<engine::Node*>(game->getDaojuBeijing()->getObjectAtIndex(0));
    auto* second = static_cast<engine::Node*>(game->getDaojuBeijing()->getObjectAtIndex(1));
    EXPECT_EQ(first->getPosition(), Vec2(246, 684));
    EXPECT_EQ(second->getPosition(), Vec2(524, 792));
    EXPECT_EQ(oneStep(), Vec2(210, 144));
    EXPECT_EQ(twoStep(), Vec2(430, 144));
    EXPECT_TRUE(host.logs().hasLine("prop NUM = 6"));
    // The count starts at 0, as the build ends with a bomb.
    EXPECT_EQ(game->getSafeCount(), 0);
}

TEST_F(JumpLadder, TheFirstJumpMovesTheFigureAndLaterOnesScrollTheWorld) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    engine::Sprite* figure = game->getPlayerSprite();
    const uint64_t drawsBefore = drawsSoFar();
    const uint64_t k = jumpWith(oneStep());
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 1u);
    EXPECT_FALSE(game->getOneGridItem()->isEnabled());
    EXPECT_FALSE(game->getTwoGridItem()->isEnabled());
    // The jump's first step is the tap's frame, so k + 6 is its middle.
    stepTo(k + 6);
    host.step();
    // Halfway the figure has covered half the step, 62 and 44, and its arc adds another 132, which
    // gives (134, 464).
    EXPECT_EQ(figure->getPosition(), Vec2(72 + 62, 288 + 44 + 132));
    tap(oneStep());  // the disabled buttons claim nothing
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 1u);
    stepTo(k + 11);
    host.step();
    // Frame k + 11 is the last with the buttons off. The next step is the landing, where position,
    // score and buttons change together.
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_EQ(game->getScore(), 0);
    host.step();
    EXPECT_EQ(figure->getPosition(), Vec2(196, 376));
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_EQ(figure->getTextureName(), ladder("ren1.png"));
    // The first jump adds no cloud, so it takes no random value.
    EXPECT_EQ(drawsSoFar(), drawsBefore);

    // Both nodes are fetched before the world scrolls, because array indices shift once clouds are
    // removed.
    engine::Node* bomb = cloud(5);
    auto* decoration = static_cast<engine::Node*>(game->getDaojuBeijing()->getObjectAtIndex(0));
    for (int jump = 1; jump <= 3; ++jump) {
        queueSafeCloud();
        const uint64_t before = drawsSoFar();
        const uint64_t later = jumpWith(oneStep());
        stepTo(later + 6);
        host.step();
        // The figure now keeps its x and rises by 176, the same as 44 + 132 in the first jump,
        // while the world moves one step under it.
        EXPECT_EQ(figure->getPosition(), Vec2(196, 376 + 176));
        stepTo(later + 12);
        host.step();
        EXPECT_EQ(drawsSoFar() - before, 4u) << jump;
        EXPECT_EQ(figure->getPosition(), Vec2(196, 376)) << jump;
        EXPECT_EQ(bomb->getPosition(), Vec2(692 - 124 * jump, 728 - 88 * jump)) << jump;
        EXPECT_EQ(decoration->getPosition(), Vec2(246 - 124 * jump, 684 - 88 * jump)) << jump;
        EXPECT_EQ(game->getZhongjingSprite()->getPosition(), Vec2(-124 * jump, -88 * jump)) << jump;
    }
    EXPECT_EQ(game->getScore(), 4);
    // The new cloud makes seven for the length of the jump; the landing brings the array back to
    // six.
    EXPECT_EQ(host.logs().countLines("addPropActor prop NUM = 7"), 3u);
    // The first landing removes nothing; each later one the cloud that scrolled off.
    EXPECT_EQ(host.logs().countLines("jumpOneGridEndCallBack prop NUM = 6"), 4u);
    EXPECT_EQ(host.logs().countLines("updateBeiJingDaoju daojuBeijing NUM = 2"), 3u);
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 4u);
}

TEST_F(JumpLadder, AFifthOneStepBlowsUpOnTheBombAndTheOverlayComesSeventeenFramesLater) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    climbToCloudFour();
    // After three scrolls the first decoration stands at x 246 - 372 = -126, so this jump replaces
    // it too: 3 values for the decoration and 4 for the cloud make 7.
    queueDecoration();
    queueSafeCloud();
    const uint64_t before = drawsSoFar();
    const uint64_t k = jumpWith(oneStep());
    // Checked straight after the tap: the values are taken as the jump starts, not when it lands.
    EXPECT_EQ(drawsSoFar() - before, 7u);
    stepTo(k + 12);
    host.step();
    const uint64_t landing = host.frame();
    EXPECT_TRUE(game->getIsBombHit());
    EXPECT_EQ(effectsPlayed("WhackBoo_boom.mp3"), 1u);
    EXPECT_FALSE(host.findByPicture(ladder("baozha_1.png")).empty());
    // The bomb gives no point. The buttons are enabled again, yet the tap below starts no jump:
    // the sound count stays at 5, four from the climb and one from this jump.
    EXPECT_EQ(game->getScore(), 4);
    EXPECT_TRUE(buttonsEnabled());
    tap(oneStep());
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 5u);
    stepTo(landing + 16);
    host.step();
    EXPECT_EQ(gameOvers(), 0u);
    host.step();
    EXPECT_EQ(gameOvers(), 1u);
    // The explosion keeps its last frame.
    EXPECT_FALSE(host.findByPicture(ladder("baozha_3.png")).empty());
    host.step(3);
    MiniGameResultPopUp* shown = okToResult();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getScore(), 4);
    EXPECT_EQ(shown->getCoins(), 1);
}

TEST_F(JumpLadder, ATwoStepFromCloudFourPassesTheBombAndScoresSix) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    climbToCloudFour();
    queueDecoration();
    queueSafeCloud();
    // A two-step adds two clouds, so with the decoration it takes 3 + 4 + 4 = 11 values.
    queueSafeCloud();
    const uint64_t before = drawsSoFar();
    const uint64_t k = jumpWith(twoStep());
    EXPECT_EQ(drawsSoFar() - before, 11u);
    stepTo(k + 6);
    host.step();
    // The rise is 264, half as much again as the 176 of a one-step, in the same 12 frames.
    EXPECT_EQ(game->getPlayerSprite()->getPosition(), Vec2(196, 376 + 264));
    stepTo(k + 12);
    host.step();
    EXPECT_FALSE(game->getIsBombHit());
    EXPECT_EQ(game->getScore(), 6);
    EXPECT_NE(cloud(game->getCurrentIndex())->getPropType(), LadderProp::kBomb);
    EXPECT_EQ(cloud(game->getCurrentIndex())->getPosition(), Vec2(196, 376));
    EXPECT_TRUE(host.logs().hasLineContaining("jumpTwoGridEndCallBack prop NUM = "));
}

TEST_F(JumpLadder, BombOddsFollowTheCountOfSafeCloudsAndRIsAlwaysDrawn) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    struct Case {
        int safeCount;
        int r;
        bool bomb;
    };
    // The pairs sit on either side of each limit: no bomb after 0 or 1 clouds, r below 20 after 2,
    // below 30 after 3 or 5, and below 50 after 6 or 9.
    const Case cases[] = {{0, 0, false}, {1, 0, false},  {2, 19, true}, {2, 20, false},
                          {3, 29, true}, {3, 30, false}, {5, 29, true}, {5, 30, false},
                          {6, 49, true}, {6, 50, false}, {9, 49, true}, {9, 99, false}};
    for (const Case& c : cases) {
        game->setSafeCount(c.safeCount);
        // A bomb takes r and no pictures. Four values here would leave three in the queue for the
        // next case.
        if (c.bomb)
            queueRandomModulo(c.r);
        else
            queueSafeCloud(c.r);
        const uint64_t before = drawsSoFar();
        game->addPropActor();
        const auto* added = static_cast<LadderProp*>(game->getPropArray()->getLastObject());
        EXPECT_EQ(added->getPropType() == LadderProp::kBomb, c.bomb) << c.safeCount << " " << c.r;
        // Counts the clouds since the last bomb: a new bomb sets it to 0, any other cloud adds
        // one.
        EXPECT_EQ(game->getSafeCount(), c.bomb ? 0 : c.safeCount + 1);
        EXPECT_EQ(drawsSoFar() - before, c.bomb ? 1u : 4u);
        EXPECT_EQ(testsupport::gameRandom().scriptedValuesLeft(), 0u);
    }
}

// Signed overflow is undefined in C++, so the wrap has to be made on purpose. The r values here
// are all positive, so a negative offset such as -6 for 429496730 comes from a product that
// wrapped below zero.
TEST(JumpLadderDecoration, OffsetsWrapTheProductsToThirtyTwoBitsWithoutOverflow) {
    struct Case {
        int r;
        int x;
        int y;
    };
    for (const Case& c :
         {Case{1, 5, 2}, Case{429496730, -6, 0}, Case{2147483647, 3, -2}, Case{858993459, -1, -2}}) {
        EXPECT_EQ(MiniGameJumpLadderScene::decorationOffsetX(c.r), c.x) << c.r;
        EXPECT_EQ(MiniGameJumpLadderScene::decorationOffsetY(c.r), c.y) << c.r;
    }
}

TEST_F(JumpLadder, TheClockCountsDownFromTheFirstPlayFrameAndALateExplosionGivesOneOverlay) {
    // Launched by hand instead of through startPlaying, so the bar can be read at 45 before play
    // frame 1 takes off the first second.
    queueBuild();
    launchGame(1);
    host.step(2);
    EXPECT_EQ(barSeconds(), "45");
    stepTo(playFrame(1));
    host.step();
    game = host.findFirst<MiniGameJumpLadderScene>();
    EXPECT_EQ(barSeconds(), "44");
    climbToCloudFour();
    queueDecoration();
    queueSafeCloud();
    // A second goes at play frames 1, 61, 121 and so on. The 45th falls on 1 + 44 x 60 = 2641, so
    // frame 2640 still shows 1.
    stepTo(playFrame(2640));
    host.step();
    EXPECT_EQ(barSeconds(), "1");
    host.step();
    EXPECT_EQ(barSeconds(), "0");
    // The jump from 2678 lands on the bomb at 2690, and its overlay would be due 17 frames later,
    // at 2707. The clock ends the game first, at 2700. The 30 frames at the end run past 2707 to
    // show that no second overlay follows.
    stepTo(playFrame(2678));
    tap(oneStep());
    stepTo(playFrame(2690));
    host.step();
    EXPECT_TRUE(game->getIsBombHit());
    stepTo(playFrame(2699));
    host.step();
    EXPECT_EQ(gameOvers(), 0u);
    host.step();
    EXPECT_EQ(gameOvers(), 1u);
    host.step(30);
    EXPECT_EQ(gameOvers(), 1u);
}

// The press comes 5 frames before the clock ends the game at 2700 and the release 5 frames after
// it. A menu item acts on release, so one still held at the end must not jump.
TEST_F(JumpLadder, AButtonPressedBeforeTheEndAndReleasedAfterItDoesNotJump) {
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    stepTo(playFrame(2695));
    host.input().touchBegan(oneStep());
    host.step();
    stepTo(playFrame(2705));
    host.input().touchEnded(oneStep());
    host.step();
    EXPECT_EQ(gameOvers(), 1u);
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 0u);
    host.step(20);
    EXPECT_EQ(game->getPlayerSprite()->getPosition(), Vec2(72, 288));
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(JumpLadder, NothingOfTheGameOutlivesItsScene) {
    // A first game warms the picture caches.
    for (int round = 0; round < 2; ++round) {
        // Counted before the launch, so whatever the scene creates must be gone again for the
        // numbers to match.
        const std::size_t before = engine::Ref::liveCount();
        ASSERT_NO_FATAL_FAILURE(startPlaying());
        jumpAndLand(oneStep());
        // The pop runs as an input event within a frame, and the three steps let the old scene go
        // before the objects are counted.
        host.director()->queueInputEvent([this] { host.director()->popScene(); });
        host.step(3);
        if (round == 1) {
            EXPECT_EQ(engine::Ref::liveCount(), before);
        }
    }
}

}  // namespace
