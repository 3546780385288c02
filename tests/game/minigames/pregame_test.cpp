/*
 * Follows the way from a hub cell or a salon tip to the pre-game screen and on to what its start
 * button leads to. The globals for game id, target and practice mode carry the choice from one
 * screen to the next; the hub or the tip fills them, or a test sets them before it pushes the
 * screen. Timing is checked against the frame read right after a tap, so that read must stay
 * directly behind it. The practice cases end in a game or back on the hub, while the salon cases
 * look at layout and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/platform/UserDefault.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameReminder.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

using engine::Vec2;
using minigametest::centreOf;
using minigametest::HubView;
using testsupport::TestMiniGame;

// The pre-game screen: its start, which builds the game through the registry half a second
// later, and its salon layout when a lock tip opens it.
namespace {

class PreGame : public minigametest::MiniGameTest {
protected:
    // The hub with cell `id` tapped: [treatment, hub, pre-game].
    HubView chooseOnHub(int id) {
        HubView hub = openHub();
        // The cell is activated in code, without a touch at its position, and the step lets the
        // new screen take over.
        hub.cell(id)->activate();
        host.step();
        return hub;
    }
};

TEST_F(PreGame, StartTappedTwiceReplacesTheScreenOnceThirtyFramesAfterTheFirstTap) {
    TestMiniGame::installUnder(3);
    HubView hub = chooseOnHub(3);
    const std::size_t soundsBefore = minigametest::buttonSounds();
    const Vec2 start = startButton();
    tap(start);
    const uint64_t tapped = host.frame();
    host.step(11);
    tap(start);
    // Both taps sound, so the second one did reach the button and was not simply a miss.
    EXPECT_EQ(minigametest::buttonSounds(), soundsBefore + 2);
    ASSERT_TRUE(host.stepUntil([this] { return host.findFirst<TestMiniGame>() != nullptr; }, 40));
    // Counted from the first tap: tapped at frame 200, the game is there at 230, and the second
    // tap does not put it off.
    EXPECT_EQ(host.frame(), tapped + 30);
    // The game takes the place of the pre-game screen. Had it been pushed on top, there would be
    // four scenes.
    ASSERT_EQ(host.sceneStack().size(), 3u);
    EXPECT_EQ(host.sceneStack().at(1), hub.scene);
    TestMiniGame* game = host.findFirst<TestMiniGame>();
    EXPECT_EQ(game->seenGameId(), 3);
    EXPECT_TRUE(game->seenPractice());
    EXPECT_EQ(game->seenTarget(), 10000);
    // Runs past the time at which the second tap's own start would have come.
    host.step(40);
    EXPECT_EQ(host.findAll<TestMiniGame>().size(), 1u);
}

TEST_F(PreGame, TheScreenShowsAndStartsTheGameInGlobleGameIdWhateverItsArgument) {
    TestMiniGame::installUnder(2);
    globle_GameId = 2;
    // The argument and the global differ, so the name picture and the started game show which of
    // them is used.
    pushInInput([] { return MiniGameReminder::scene(7); });
    EXPECT_TRUE(shows(minigametest::common("name2.png")));
    EXPECT_FALSE(shows(minigametest::common("name7.png")));
    tap(startButton());
    host.step(30);
    ASSERT_NE(host.findFirst<TestMiniGame>(), nullptr);
    EXPECT_EQ(host.findFirst<TestMiniGame>()->seenGameId(), 2);
}

// One way for the registry to come up empty: no factory at all, or a factory that returns null.
// The log line must match exactly, since the two cases are told apart by it.
struct NoGame {
    const char* name;
    bool factoryInstalled;
    const char* logLine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoGame; without it a failing row is printed as raw bytes.
void PrintTo(const NoGame& row, std::ostream* out) {
    *out << row.name;
}

class PreGameWithoutGame : public PreGame, public testing::WithParamInterface<NoGame> {};

TEST_P(PreGameWithoutGame, StartPopsBackToTheHubWithOneLineNamingTheGame) {
    const NoGame& row = GetParam();
    // Both arms are wrapped in Factory because a lambda and an empty factory have no common type
    // for the conditional.
    MiniGameRegistry::setFactory(6, row.factoryInstalled ? MiniGameRegistry::Factory([] { return nullptr; })
                                                         : MiniGameRegistry::Factory());
    HubView hub = chooseOnHub(6);
    tap(startButton());
    const uint64_t tapped = host.frame();
    ASSERT_TRUE(host.stepUntil([this] { return host.sceneStack().size() == 2; }, 40));
    // A failed start keeps the same wait of 30 frames as one that builds a game.
    EXPECT_EQ(host.frame(), tapped + 30);
    EXPECT_EQ(host.runningScene(), hub.scene);
    EXPECT_EQ(host.logs().countLines(row.logLine), 1u);
}

INSTANTIATE_TEST_SUITE_P(Registry, PreGameWithoutGame,
                         testing::Values(NoGame{"no_factory", false,
                                                "MiniGameRegistry: no game registered under id 6"},
                                         NoGame{"factory_builds_nothing", true,
                                                "MiniGameRegistry: the game under id 6 could not be built"}));

// Through the real stage tip: stage 3 plays break-out (4) for a target of 40.
class SalonPreGame : public PreGame {
protected:
    // Opens the stage tip, starts the clock that the 1.3 second tap is measured by, and returns
    // the frame after the tap. The slide and growth below are counted from that frame.
    uint64_t playStage(int stage) {
        treatment->showStageTip(stage);
        startClock();
        tapAtTime(1.3, mainButton("unlock/ul1.png"));
        return host.frame();
    }
    engine::Sprite* picture(const std::string& name) const { return host.findByPicture(name).at(0); }
};

TEST_F(SalonPreGame, TheCustomerSlidesInAndHerBubbleGrowsWithTheTarget) {
    const uint64_t pushed = playStage(3);
    EXPECT_EQ(globle_GameId, 4);
    EXPECT_EQ(targetScore, 40);
    EXPECT_FALSE(isMiniGamePractice);
    MiniGameReminder* screen = host.findFirst<MiniGameReminder>();
    ASSERT_NE(screen, nullptr);
    engine::Node* topBar = screen->getTopBarLayer();

    engine::Sprite* board = picture(minigametest::common("tsbar.png"));
    const float barHeight = picture(minigametest::common("bar1.png"))->getContentSize().height;
    EXPECT_EQ(board->getAnchorPoint(), Vec2(0.5f, 1.0f));
    // Hung by its top centre in a 640 by 960 space, so the board meets the lower edge of the bar
    // whatever the height of the bar's picture.
    EXPECT_EQ(board->getPosition(), Vec2(320, 960 - barHeight));
    EXPECT_FLOAT_EQ(board->getScale(), 0.6f);

    engine::Sprite* portrait = picture("ui_smtr_1.png");
    engine::Sprite* bubble = picture("MiniGameTip/ui_dhk.png");
    const float home = 0.45f * portrait->getContentSize().width;
    EXPECT_EQ(portrait->getAnchorPoint(), Vec2(0.5f, 0.0f));
    // The portrait starts one screen width, 640, to the left of its resting place.
    EXPECT_FLOAT_EQ(portrait->getPositionX(), home - 640);
    // Subtracting the current frame keeps the target at pushed + 18. The slide is one step short
    // there and ends at pushed + 19, with the bubble still at zero scale.
    host.step(static_cast<int>(pushed + 18 - host.frame()));
    EXPECT_LT(portrait->getPositionX(), home);
    EXPECT_EQ(bubble->getScale(), 0.0f);
    host.step();
    EXPECT_FLOAT_EQ(portrait->getPositionX(), home);
    EXPECT_EQ(bubble->getScale(), 0.0f);
    // The bubble hangs on a point inside the portrait. Going through world space gives that point
    // in the top bar's coordinates, and it is taken with the portrait at rest because the point
    // moves with it.
    const Vec2 mouth = topBar->convertToNodeSpace(portrait->convertToWorldSpace(Vec2(234, 408)));
    EXPECT_NEAR(bubble->getPositionX(), mouth.x, 1e-3);
    EXPECT_NEAR(bubble->getPositionY(), mouth.y, 1e-3);
    EXPECT_EQ(bubble->getAnchorPoint(), Vec2::ZERO);
    // The growth takes 12 frames after the slide: below full size at pushed + 30, exactly 1 at
    // pushed + 31.
    host.step(11);
    EXPECT_LT(bubble->getScale(), 1.0f);
    host.step();
    EXPECT_EQ(bubble->getScale(), 1.0f);

    engine::Sprite* text = picture("MiniGameTip/ui_dhnr4.png");
    MiniGameImageLabelSprite* digits = host.findFirst<MiniGameImageLabelSprite>();
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getParent(), text);
    EXPECT_EQ(digits->getPosition(), Vec2(110, 185));
    EXPECT_EQ(minigametest::digitsOf(digits), "40");
    const float digitWidth = digits->getChildren().at(0)->getContentSize().width;
    // Two centred digits of equal width reach from one width left of the label's position to one
    // width right of it.
    EXPECT_FLOAT_EQ(digits->getChildren().at(0)->getPositionX(), -digitWidth);
}

TEST_F(SalonPreGame, TheBubbleSaysWhatTheGameOpensAndAZeroTargetShowsOneDigit) {
    const struct {
        UnlockStateOnPlayMiniGames purpose;
        const char* text;
    } rows[] = {{kUnlockOnPlayStage, "MiniGameTip/ui_dhnr4.png"},
                {kUnlockOnPlayTool, "MiniGameTip/ui_dhnr4_2.png"},
                {kUnlockOnPlayCloth, "MiniGameTip/ui_dhnr4_1.png"}};
    // No stage tip runs here, so the three globals are set by hand before a screen is built.
    isMiniGamePractice = false;
    globle_GameId = 1;
    targetScore = 0;
    for (const auto& row : rows) {
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(row.purpose);
        pushInInput([] { return MiniGameReminder::scene(1); });
        EXPECT_TRUE(shows(row.text)) << row.text;
        EXPECT_EQ(minigametest::digitsOf(host.findFirst<MiniGameImageLabelSprite>()), "0");
        // Popped and stepped before the next row, so that its searches meet only its own screen.
        host.director()->popScene();
        host.step();
    }
}

}  // namespace
