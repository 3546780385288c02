/*
 * Plays the card-pair game headless through its real scene and checks the deal, the timing of the
 * turns, the score, the end and the release of its objects. A queue of scripted random draws fixes
 * where each pair lies, so a test can tap a known match (cards 0 and 1) or a known mismatch (cards
 * 0 and 2). A tap returns the frame k it was released in, and later expectations are counted from
 * k. stepTo(n) stops with frame n still to run, so a following host.step() runs frame n itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/RealGameTestSupport.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameCardItem.h"
#include "minigames/games/MiniGameCardMemoryLayer.h"

using engine::Vec2;
using testsupport::queueRandomModulo;

namespace {

class CardMemory : public minigametest::RealGameTest {
protected:
    // The deal's draws: pair types (with one repeat) and picture halves, then every card takes
    // the first record still waiting, so cards 2i and 2i + 1 of the grid hold pair i.
    void scriptDeal() {
        forgetDraws();
        // Type 3 goes to pair 0 and type 0 to pair 1; the second 3 is turned down because that
        // type is taken, and no half is drawn for it. Nine type draws therefore make eight pairs.
        const int types[] = {3, 0, 3, 8, 1, 7, 2, 6, 5};
        int pair = 0;
        for (int type : types) {
            queueRandomModulo(type);
            const bool repeat = pair == 2 && type == 3;
            if (!repeat) {
                // The half picks one of a type's two pictures: 51 gives 2 * type and 50 gives 2 *
                // type + 1, so pair 0 shows picture 6 and pair 1 shows picture 1. Queueing a half
                // for the repeat as well would shift all later draws.
                queueRandomModulo(pair % 2 == 0 ? 51 : 50);
                ++pair;
            }
        }
        for (int card = 0; card < MiniGameCardMemoryLayer::kCards; ++card)
            queueRandomModulo(0);
    }
    // Returns once the count-down is over and the state is 0, or fails after 300 frames. The
    // script has to be queued before the start, because the cards are dealt while the layer is
    // being created. Pass false to leave the deal to the random source.
    void startPlaying(bool scripted = true) {
        if (scripted)
            scriptDeal();
        startRealGame(7);
        game = host.findFirst<MiniGameCardMemoryLayer>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(host.stepUntil([&] { return game->getGameState() == 0; }, 300));
    }
    MiniGameCardItem* card(int index) const { return game->cardAt(index); }
    // Released in the frame that is run; returns it.
    uint64_t tapCard(int index) {
        tap(card(index)->getPosition());
        return host.frame();
    }
    std::string shows(int index) const {
        return static_cast<engine::Sprite*>(card(index)->getNormalImage())->getTextureName();
    }
    static std::string back() { return MiniGameUtil::getCardMemoryPath("p19.png"); }
    // A matching pair of the scripted deal turned; returns when the second one has settled.
    void solvePair(int pair) {
        tapCard(2 * pair);
        const uint64_t k = tapCard(2 * pair + 1);
        // Runs up to k + 65; the step below is k + 66, the frame in which a matched card becomes
        // face up.
        stepTo(k + 66);
        host.step();
    }

    MiniGameCardMemoryLayer* game = nullptr;
};

TEST_F(CardMemory, TheDealShowsEightDistinctFacesTwiceEachOnTheGridWithItsTags) {
    scriptDeal();
    startRealGame(7);
    game = host.findFirst<MiniGameCardMemoryLayer>();
    ASSERT_NE(game, nullptr);
    // 9 type draws, 8 halves, 16 cards.
    EXPECT_EQ(draws().size(), 33u);
    // One picture for each pair in dealing order. Card 5, for example, belongs to pair 5 / 2 = 2,
    // so it shows 16, has tag 6 and lies in column 1 of row 1, at (257.5, 466.5).
    const int pictures[] = {6, 1, 16, 3, 14, 5, 12, 11};
    const float xs[] = {132.5f, 257.5f, 382.5f, 507.5f};
    const float ys[] = {631.5f, 466.5f, 301.5f, 136.5f};
    for (int index = 0; index < MiniGameCardMemoryLayer::kCards; ++index) {
        EXPECT_EQ(card(index)->getCardPicType(), pictures[index / 2]) << index;
        EXPECT_EQ(card(index)->getTag(), index + 1);
        EXPECT_EQ(card(index)->getPosition(), Vec2(xs[index % 4], ys[index / 4]));
        EXPECT_EQ(card(index)->getCardState(), MiniGameCardItem::kFaceDown);
        EXPECT_EQ(shows(index), back());
    }
}

TEST_F(CardMemory, ADealFromTheSeededSourceHoldsOnePictureOfEachOfEightPairTypes) {
    for (int seed = 1; seed <= 3; ++seed) {
        host.random().seed(seed);
        MiniGameCardMemoryLayer* layer = MiniGameCardMemoryLayer::create();
        std::map<int, int> counts;
        std::set<int> types;
        for (int index = 0; index < MiniGameCardMemoryLayer::kCards; ++index)
            ++counts[layer->cardAt(index)->getCardPicType()];
        EXPECT_EQ(counts.size(), 8u) << seed;
        for (const auto& [picture, count] : counts) {
            EXPECT_EQ(count, 2) << picture;
            // Pictures 2t and 2t + 1 belong to type t, so 6 and 7 both reduce to 3. The insert
            // reports false for the second of them, which catches a deal that uses both pictures
            // of one type.
            EXPECT_TRUE(types.insert(picture / 2).second) << "both pictures of type " << picture / 2;
        }
    }
}

TEST_F(CardMemory, AMismatchShowsTheFaceLowersTheScoreAndTurnsBothBackOnItsFrames) {
    startPlaying();
    tapCard(0);
    const uint64_t k = tapCard(2);
    EXPECT_EQ(card(2)->getCardState(), MiniGameCardItem::kTurning);
    struct Mark {
        uint64_t frame;
        bool secondFace;
        int score;
        bool backs;
        int state;
    };
    // The rows come in twos: the last frame before a change and the frame of the change. The face
    // appears at k + 18, the pair is judged at k + 66 and costs one point, the backs return 18
    // frames later at k + 84, and after another 18 the cards count as face down at k + 102.
    const Mark marks[] = {{k + 17, false, 60, false, MiniGameCardItem::kTurning},
                          {k + 18, true, 60, false, MiniGameCardItem::kTurning},
                          {k + 65, true, 60, false, MiniGameCardItem::kTurning},
                          {k + 66, true, 59, false, MiniGameCardItem::kTurning},
                          {k + 83, true, 59, false, MiniGameCardItem::kTurning},
                          {k + 84, false, 59, true, MiniGameCardItem::kTurning},
                          {k + 101, false, 59, true, MiniGameCardItem::kTurning},
                          {k + 102, false, 59, true, MiniGameCardItem::kFaceDown}};
    for (const Mark& mark : marks) {
        stepTo(mark.frame);
        // Meanwhile a third card stays down and the first card's face ignores taps.
        if (mark.frame == k + 65) {
            host.input().tap(card(4)->getPosition());
            host.input().tap(card(0)->getPosition(), 1);
        }
        host.step();
        EXPECT_EQ(shows(2) == card(2)->facePicture(), mark.secondFace) << mark.frame - k;
        EXPECT_EQ(MiniGameCardMemoryLayer::score, mark.score) << mark.frame - k;
        EXPECT_EQ(shows(0) == back() && shows(2) == back(), mark.backs) << mark.frame - k;
        EXPECT_EQ(card(2)->getCardState(), mark.state) << mark.frame - k;
    }
    EXPECT_EQ(card(0)->getCardState(), MiniGameCardItem::kFaceDown);
    EXPECT_EQ(card(4)->getCardState(), MiniGameCardItem::kFaceDown);
    // The disabled picture stays the back.
    EXPECT_EQ(static_cast<engine::Sprite*>(card(2)->getDisabledImage())->getTextureName(), back());
}

TEST_F(CardMemory, AMatchSettlesFaceUpAndTheNextTapStartsANewAttempt) {
    startPlaying();
    tapCard(0);
    const uint64_t k = tapCard(1);
    stepTo(k + 66);
    EXPECT_EQ(card(1)->getCardState(), MiniGameCardItem::kTurning);
    host.step();
    EXPECT_EQ(card(1)->getCardState(), MiniGameCardItem::kFaceUp);
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 60);
    tapCard(2);
    // The settled pair is no longer the current attempt, so this card takes the first place and
    // the second place is empty.
    EXPECT_EQ(game->getFirstCard(), card(2));
    EXPECT_EQ(game->getSecondCard(), nullptr);
}

TEST_F(CardMemory, SolvingShowsTheGameOverInTheFrameOfTheSixteenthFace) {
    startPlaying();
    for (int pair = 0; pair < 7; ++pair)
        solvePair(pair);
    tapCard(14);
    const uint64_t k = tapCard(15);
    stepTo(k + 66);
    EXPECT_FALSE(gameOverShows());
    host.step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_TRUE(gameOverShows());
    confirmGameOver();
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getScore(), 60);
    EXPECT_EQ(result()->getCoins(), 50);
}

TEST_F(CardMemory, SixtyMismatchesEndTheGameAtZeroWhileTheCardsTurnAndARestartStartsAtSixty) {
    startPlaying();
    uint64_t last = 0;
    for (int mismatch = 0; mismatch < 60; ++mismatch) {
        tapCard(0);
        last = tapCard(2);
        // After 102 frames both cards are face down again and can start the next attempt. The
        // sixtieth pair is left turning so that the end can be seen in its own frame, last + 66.
        if (mismatch < 59)
            host.step(102);
    }
    stepTo(last + 66);
    host.step();
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 0);
    EXPECT_TRUE(gameOverShows());
    EXPECT_EQ(card(2)->getCardState(), MiniGameCardItem::kTurning);
    // A press held across the end turns nothing when it is released.
    host.step(60);

    // Restart through the pause page: a new game from 60.
    host.director()->queueInputEvent([this] { game->getUILayer()->Pause(nullptr); });
    host.step();
    ASSERT_NE(host.findFirst<MiniGamePause>(), nullptr);
    tap(buttonCentre("re1.png"));
    host.step();
    auto* again = host.findFirst<MiniGameCardMemoryLayer>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, game);
    // The score is a static member and stood at 0 when the old game ended, so this shows that a
    // new game sets it again.
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 60);
}

TEST_F(CardMemory, APressHeldAcrossTheEndTurnsNoCard) {
    startPlaying();
    // With one point left a single mismatch ends the game at k + 66. The press begins before that,
    // at k + 60, and is released after it, at k + 70.
    MiniGameCardMemoryLayer::score = 1;
    tapCard(0);
    const uint64_t k = tapCard(2);
    stepTo(k + 60);
    host.input().touchBegan(card(5)->getPosition());
    stepTo(k + 70);
    ASSERT_TRUE(gameOverShows());
    host.input().touchEnded(card(5)->getPosition());
    host.step();
    EXPECT_EQ(card(5)->getCardState(), MiniGameCardItem::kFaceDown);
}

TEST_F(CardMemory, ThePoppedGameLeavesNoObjectBehind) {
    // A first game fills the picture caches.
    std::size_t before = 0;
    for (int round = 0; round < 2; ++round) {
        // Measured again in each round, so the final comparison uses the count from before the
        // second game, when the pictures cached by the first already exist.
        before = engine::Ref::liveCount();
        startPlaying(false);
        host.director()->queueInputEvent([this] { host.director()->popScene(); });
        host.step(3);
        EXPECT_EQ(host.findFirst<MiniGameCardMemoryLayer>(), nullptr);
    }
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

}  // namespace
