/*
 * Drives the mini-game hub on a headless host: scenes are pushed, frames stepped by count and
 * touches fed in, then the node tree, scene stack, sounds and globals are read back. HubView gives
 * the lookups into the grid and its cells. Hub holds the single cases, HubDrag repeats one drag
 * with several distances, and WideHub launches the app anew on a wider frame. The coin tests seed
 * the stored balance and getCoin before the hub opens, because the counter starts from them.
 * Expected frames and places rest on 60 frames a second and a design height of 960.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameDataService.h"
#include "core/SalonApp.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "game/minigames/MiniGameTestSupport.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePropInfo.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameScrollViewDelegate.h"
#include "minigames/framework/MiniGameSharedService.h"

using engine::Vec2;
using minigametest::centreOf;
using minigametest::HubView;

// The hub: its grid, its close button, the drag guard over its cells, its cells and the coin
// fly-in that no live path starts.
namespace {

class Hub : public minigametest::MiniGameTest {};

TEST_F(Hub, ItsGridOfNineCellsComesOnTheFirstUpdateTwoToARowWithTheTopRowInView) {
    // Pushed by hand rather than through openHub, so the test can look at the page before its
    // first update and find no grid yet.
    const uint64_t pushed = pushInInput([] { return MiniGameMainPage::scene(4, true); });
    HubView hub(host.runningScene());
    ASSERT_NE(hub.page(), nullptr);
    EXPECT_TRUE(isMiniGamePractice);
    EXPECT_EQ(hub.grid(), nullptr) << "frame " << pushed;
    host.step();
    ASSERT_NE(hub.grid(), nullptr);
    EXPECT_TRUE(hub.page()->isGridShown());
    // Above the page, below the top bar.
    engine::Node* gridLayer = hub.grid()->getParent();
    EXPECT_EQ(gridLayer->getParent(), host.runningScene());
    EXPECT_EQ(gridLayer->getLocalZOrder(), 1);
    EXPECT_EQ(hub.page()->getTopBarLayer()->getLocalZOrder(), 4);

    EXPECT_EQ(hub.grid()->getContentSize(), engine::Size(640, 1824));
    // The content is 6 x 304 = 1824 high, and 960 - 1824 = -864 puts its top edge at the top of
    // the view.
    EXPECT_EQ(hub.grid()->getContentOffset(), Vec2(0, -864));
    EXPECT_TRUE(hub.grid()->isScrollEnabled());
    ASSERT_EQ(hub.cells().size(), 9u);
    const float tops[] = {1712, 1408, 1104, 800, 496};
    for (int id = 1; id <= 9; ++id) {
        engine::MenuItem* cell = hub.cell(id);
        ASSERT_NE(cell, nullptr) << id;
        // Odd ids take the left column. Id 5 gives (5 - 1) / 2 = 2, so its top edge is at 1104 and
        // its centre at x 164.8.
        const Vec2 expected((id - 1) % 2 == 0 ? 164.8f : 468.8f, tops[(id - 1) / 2]);
        EXPECT_NEAR(cell->getPositionX(), expected.x, 1e-3) << id;
        EXPECT_NEAR(cell->getPositionY(), expected.y, 1e-3) << id;
        EXPECT_EQ(cell->getAnchorPoint(), Vec2(0.5f, 1.0f));
        EXPECT_EQ(testsupport::NodeFinder::byPicture(
                      cell, minigametest::common("game" + std::to_string(id) + ".png"))
                      .size(),
                  1u);
    }
    // Built and hidden.
    ASSERT_EQ(host.findByPicture(minigametest::common("goldbar 2.png")).size(), 1u);
    // findByPicture returns hidden nodes too, so finding the bar does not tell whether it can be
    // seen.
    EXPECT_FALSE(host.findByPicture(minigametest::common("goldbar 2.png"))[0]->isVisible());
}

// The first tap starts a delay of 36 frames, or 0.6 s. The second comes 11 frames into it and must
// neither play the sound again nor move the pop, which is why the wait is measured from the first.
TEST_F(Hub, CloseTappedTwicePlaysOnceAndPopsThirtySixFramesAfterTheFirstTap) {
    HubView hub = openHub();
    const Vec2 close = centreOf(hub.close());
    tap(close);
    const uint64_t tapped = host.frame();
    host.step(11);
    tap(close);
    EXPECT_EQ(minigametest::buttonSounds(), 1u);
    host.stepUntil([this] { return host.sceneStack().size() == 1; }, 60);
    EXPECT_EQ(host.frame(), tapped + 36);
    EXPECT_EQ(host.runningScene(), treatment->getParent());
}

// Neither scene is pushed, so the record has to be handled while the scene is built. The true case
// goes first, since the false one empties the service that both share.
TEST_F(Hub, BuiltWithFalseItClearsThePrizeRecordAndWithTrueItKeepsIt) {
    MiniGameSharedService* service = MiniGameSharedService::getGameInstance();
    service->setPropInfoNode(MiniGamePropInfo::create());
    MiniGameMainPage::scene(4, true);
    EXPECT_NE(service->getPropInfoNode(), nullptr);
    MiniGameMainPage::scene(6, false);
    EXPECT_EQ(service->getPropInfoNode(), nullptr);
}

// One drag and what should come of it. A positive distance moves up, and starts tells whether the
// lift opens the pre-game screen of the cell under the finger.
struct Drag {
    const char* name;
    float distance;
    bool cancelled;
    bool starts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Drag.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Drag& drag, std::ostream* out) {
    *out << drag.name;
}

class HubDrag : public Hub, public testing::WithParamInterface<Drag> {};

// Follows one touch through press, move and lift. A move of 5 gives offset -859, keeps the cell
// pressed, and the lift starts game 3. A move of 6 gives -858, disables the cells and drops the
// selection, and the lift just enables them again.
TEST_P(HubDrag, OnlyADragOfMoreThanFivePointsDisablesTheCellsUntilTheTouchEnds) {
    const Drag& drag = GetParam();
    HubView hub = openHub();
    const Vec2 start = centreOf(hub.cell(3));
    host.input().touchBegan(start);
    host.step();
    EXPECT_TRUE(hub.cell(3)->isSelected());
    const Vec2 lifted = start + Vec2(0, drag.distance);
    host.input().touchMoved(lifted);
    host.step();
    EXPECT_EQ(hub.grid()->getContentOffset().y, -864 + drag.distance);
    // The limit is strict and looks at the size of the move, so 5 still counts as a tap while 6
    // and -6 do not.
    const bool guarded = std::fabs(drag.distance) > 5;
    EXPECT_EQ(hub.anyCellEnabled(), !guarded);
    EXPECT_EQ(hub.cell(3)->isSelected(), !guarded);

    // A cancelled touch must end the guard as a lifted one does, or the cells would stay disabled
    // with no finger down.
    if (drag.cancelled)
        host.input().touchCancelled(lifted);
    else
        host.input().touchEnded(lifted);
    host.step();
    EXPECT_TRUE(hub.cellsEnabled());
    EXPECT_EQ(host.findFirst<MiniGameReminder>() != nullptr, drag.starts);
    // The treatment scene and the hub make two; a started game adds its pre-game screen as the
    // third.
    EXPECT_EQ(host.sceneStack().size(), drag.starts ? 3u : 2u);
    if (!drag.starts) {
        // The lift leaves the grid gliding, which disables nothing.
        EXPECT_TRUE(hub.grid()->isScrolling());
        host.step(5);
        EXPECT_TRUE(hub.cellsEnabled());
    }
}

// 5 and 6 sit on either side of the limit. The move of -6 goes the other way, past the resting
// offset to -870.
INSTANTIATE_TEST_SUITE_P(Distances, HubDrag,
                         testing::Values(Drag{"exactly_five_points", 5, false, true},
                                         Drag{"six_points", 6, false, false},
                                         Drag{"six_points_cancelled", 6, true, false},
                                         Drag{"six_points_down", -6, false, false}));

// Opening the hub has already loaded the grid once. If the second load added another touch
// listener, the move of 100 would count twice and leave the offset at -664 instead of -764.
TEST_F(Hub, ASecondReloadKeepsOneListenerSoADragMovesTheContentOnce) {
    HubView hub = openHub();
    hub.grid()->reloadData();
    const Vec2 start(320, 600);
    host.input().touchBegan(start);
    host.step();
    host.input().touchMoved(start + Vec2(0, 100));
    host.step();
    EXPECT_NEAR(hub.grid()->getContentOffset().y, -764, 1e-3);
}

// Two small cells that fit into the view.
class FittingCells : public MiniGameScrollViewDelegate {
public:
    // Two rows of 160 take 320 points, which leaves nothing to scroll.
    int numberOfCellInScrollView(MiniGameScrollView*) override { return 2; }
    int numberOfCellInARow(MiniGameScrollView*) override { return 1; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {160, 160}; }
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override {
        // The callback holds a raw pointer to this delegate, so the delegate must outlive any tap
        // on its cells. Indices start at 0, unlike the hub's ids, which start at 1.
        return engine::MenuItemImage::create(minigametest::common("gbar1.png"),
                                             minigametest::common("gbar2.png"),
                                             [this, index](engine::Ref*) { pressed.push_back(index); });
    }
    std::vector<int> pressed;
};

TEST_F(Hub, AGridThatFitsIgnoresTouchesAndItsCellsStillAnswer) {
    FittingCells cells;
    engine::Layer* layer = MiniGameScrollView::showPopupScrollViewWithDelegate(&cells);
    ASSERT_NE(layer, nullptr);
    // HubView is given the popup layer instead of a scene here, so the same lookups serve a grid
    // outside the hub.
    HubView grid(layer);
    ASSERT_FALSE(grid.grid()->isScrollEnabled());
    const Vec2 offset = grid.grid()->getContentOffset();
    const Vec2 first = centreOf(grid.cells().at(0));
    host.input().drag(first, first + Vec2(0, 40), 4);
    host.step(3);
    EXPECT_EQ(grid.grid()->getContentOffset(), offset);
    tap(first);
    // A single entry shows two things: the tap reached cell 0, and the drag before it pressed
    // nothing.
    EXPECT_EQ(cells.pressed, std::vector<int>{0});
}

TEST_F(Hub, EachCellSetsItsGameAndTargetAndPushesThePreGameScreen) {
    HubView hub = openHub();
    const int targets[] = {80, 1300, 10000, 80, 70, 40, 50, 80, 5500};
    for (int id = 1; id <= 9; ++id) {
        // Set anew for each cell, so that the reset to 0 can be seen nine times.
        getCoin = 7;
        // Calls the menu callback without a touch, so the cell need not be in view. Cell 9 hangs
        // at 496 - 864 = -368, below the screen, and could not be tapped without scrolling first.
        hub.cell(id)->activate();
        host.step();
        EXPECT_EQ(globle_GameId, id);
        EXPECT_EQ(targetScore, targets[id - 1]);
        EXPECT_EQ(getCoin, 0);
        ASSERT_NE(host.findFirst<MiniGameReminder>(), nullptr) << id;
        // Back to the hub before the next cell, with one step for the director to carry out the
        // change.
        host.director()->popScene();
        host.step();
    }
    EXPECT_EQ(minigametest::buttonSounds(), 9u);
    EXPECT_TRUE(hub.cellsEnabled());
}

TEST_F(Hub, ACellTapShowsThePracticePreGameScreenOfItsGame) {
    HubView hub = openHub();
    tapCell(hub, 3);
    EXPECT_EQ(minigametest::buttonSounds(), 1u);
    ASSERT_EQ(host.sceneStack().size(), 3u);
    // The hub stays in the stack under the new screen, so going back returns to the same scene
    // object.
    EXPECT_EQ(host.sceneStack().at(1), hub.scene);
    MiniGameReminder* screen = host.findFirst<MiniGameReminder>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getGameId(), 3);
    for (const char* picture : {"bar1.png", "name3.png", "start.png", "tsbar.png", "remind3.png"})
        EXPECT_TRUE(shows(minigametest::common(picture))) << picture;
    engine::Sprite* board = host.findByPicture(minigametest::common("tsbar.png")).at(0);
    EXPECT_EQ(board->getPosition(), Vec2(320, 432));
    EXPECT_FLOAT_EQ(host.findByPicture(minigametest::common("remind3.png")).at(0)->getScale(), 0.9f);
    EXPECT_FALSE(shows("ui_smtr_1.png"));
    EXPECT_FALSE(shows("MiniGameTip/ui_dhk.png"));
    EXPECT_TRUE(host.findAll<MiniGameImageLabelSprite>().empty());
}

TEST_F(Hub, TheCoinFliesToTheCounterAndTheCountClimbsToTheBalance) {
    // A balance of 100 of which 40 has yet to be counted in makes the counter start at 60.
    host.store()->setIntegerForKey("My_Coins", 100);
    getCoin = 40;
    globle_GameId = 3;
    HubView hub = openHub();
    MiniGameMainPage* page = hub.page();
    EXPECT_FALSE(page->isPageReady());
    const uint64_t built = host.frame();
    std::vector<engine::Sprite*> coins = host.findByPicture(minigametest::common("jinbi1.png"));
    ASSERT_EQ(coins.size(), 1u);

    // The first 0.3 s tick starts the flight; 0.5 s later the coin is at the counter.
    host.stepUntil([&] { return host.findByPicture(minigametest::common("jinbi1.png")).size() == 2; }, 40);
    const uint64_t flown = host.frame();
    // 0.3 s is 18 frames; one frame either way is allowed for the timer's start.
    EXPECT_NEAR(static_cast<double>(flown - built), 18, 1);
    engine::Sprite* flying = host.findByPicture(minigametest::common("jinbi1.png")).at(1);
    EXPECT_FALSE(coins[0]->isVisible());
    // The flight lasts 30 frames, and one more makes sure that the move has ended.
    host.step(31);
    EXPECT_NEAR(flying->getPositionX(), page->getCoinAim().x, 1e-3);
    EXPECT_NEAR(flying->getPositionY(), page->getCoinAim().y, 1e-3);

    // 60 shown, counting by 2 to 100: the first tick 0.6 s after the flight, then every 3 frames.
    MiniGameImageLabelSprite* counter = host.findFirst<MiniGameImageLabelSprite>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(minigametest::digitsOf(counter), "60");
    host.stepUntil([&] { return minigametest::digitsOf(counter) != "60"; }, 60);
    EXPECT_EQ(host.frame() - flown, 36u);
    // Nineteen values, 62 to 98, each held for 3 frames. The last pass brings up 100, and the page
    // must not report ready before that.
    for (int shown = 62; shown < 100; shown += 2) {
        EXPECT_EQ(minigametest::digitsOf(counter), std::to_string(shown));
        EXPECT_FALSE(page->isPageReady());
        host.step(3);
    }
    EXPECT_EQ(minigametest::digitsOf(counter), "100");
    EXPECT_TRUE(page->isPageReady());
    EXPECT_EQ(getCoin, 0);
    EXPECT_FALSE(flying->isVisible());
}

TEST_F(Hub, AFlyInWithNothingLeftToCountEndsAndTheHubCloses) {
    host.store()->setIntegerForKey("My_Coins", 100);
    getCoin = 40;
    globle_GameId = 3;
    HubView hub = openHub();
    // Drops the balance below the 60 already shown. A count that climbed by 2 until it met 50
    // would never end, and the page would never be ready. The 60 frames cover the 18 before the
    // flight and the 36 from there to the first tick.
    GameDataService::getGameInstance()->setCurrentCoins(50);
    host.step(60);
    EXPECT_TRUE(hub.page()->isPageReady());
    EXPECT_EQ(getCoin, 0);
    tap(centreOf(hub.close()));
    host.step(36);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

// The hub on a 1536 x 2048 frame: a design of 720 x 960.
class WideHub : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the launch, as the design size follows from the frame: the height stays
        // 960 and the width becomes 960 x 1536 / 2048 = 720.
        host.setFrameSize({1536, 2048});
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
    }
    // Members are destroyed in reverse order, so the host goes first and the app outlives it.
    SalonApp app;
    testsupport::TestHost host;
};

TEST_F(WideHub, TheBarStretchesTheCellsStand342ApartAndCloseIsHitThroughTheStretch) {
    host.director()->pushScene(MiniGameMainPage::scene(4, true));
    host.step(2);
    HubView hub(host.runningScene());
    ASSERT_EQ(host.director()->getWinSize(), engine::Size(720, 960));
    EXPECT_FLOAT_EQ(host.findByPicture(minigametest::common("bar1.png")).at(0)->getScaleX(), 720.0f / 640.0f);
    // Cells grow with the width: 304 x 720 / 640 = 342. The side inset grows the same way, from
    // 12.8 to 14.4, while the 192 in the top row's y is the same as on the narrow frame, where 5 x
    // 304 + 192 = 1712.
    EXPECT_EQ(hub.grid()->getCellSize(), engine::Size(342, 342));
    EXPECT_NEAR(hub.cell(1)->getPositionX(), 171 + 14.4, 1e-3);
    EXPECT_NEAR(hub.cell(2)->getPositionX(), 513 + 14.4, 1e-3);
    EXPECT_NEAR(hub.cell(1)->getPositionY(), 5 * 342 + 192, 1e-3);
    EXPECT_EQ(hub.grid()->getContentSize(), engine::Size(720, 6 * 342));

    host.input().tap(centreOf(hub.close()));
    // One frame more than the 36 of the close delay.
    host.step(37);
    EXPECT_EQ(host.sceneStack().size(), 1u);
}

}  // namespace
