#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "game/spritekit/SpriteKitFixture.h"
#include "sceneframework/TQMenu.h"
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQScrollView.h"
#include "sceneframework/TQScrollViewDelegate.h"
#include "support/JvmHost.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using spritekittest::centreOf;
using spritekittest::expectNear;
using testsupport::JvmHost;

// The pop-up grid over a 640 x 960 window: cells of 200 x 150 points from a delegate, a title
// bar, a cancel button, and the banner ad hidden while it is open.
namespace {

class GridSource : public TQScrollViewDelegate {
public:
    int numberOfCellInScrollView(TQScrollView*) override {
        asked.push_back("count");
        return cells;
    }
    int numberOfCellInARow(TQScrollView*) override {
        asked.push_back("per row");
        return perRow;
    }
    engine::Size sizeOfCellInScrollView(TQScrollView*) override {
        asked.push_back("size");
        return {200, 150};
    }
    engine::MenuItem* itemInScrollViewAtIndex(TQScrollView*, int index) override {
        auto* cell = engine::MenuItemImage::create("CloseNormal.png", "CloseSelected.png",
                                                   [this, index](engine::Ref*) { pressed.push_back(index); });
        cell->setTag(index);
        return cell;
    }
    void scrollViewDidClose() override { ++closes; }

    int cells = 7;
    int perRow = 3;
    std::vector<std::string> asked;
    std::vector<int> pressed;
    int closes = 0;
};

class PopupGrid : public spritekittest::SpriteKitTest {
protected:
    void SetUp() override {
        jvm.clearRecordedCalls();
        SpriteKitTest::SetUp();
    }
    TQUI::TQPopLayer* open() {
        backdrop = TQScrollView::showPopupScrollViewWithDelegate(&source);
        EXPECT_NE(backdrop, nullptr);
        view = testsupport::NodeFinder::allOfType<TQScrollView>(backdrop).at(0);
        return backdrop;
    }
    std::vector<engine::MenuItem*> cells() const {
        return testsupport::NodeFinder::allOfType<engine::MenuItem>(view->getGridMenu());
    }
    engine::MenuItem* cancelButton() const {
        for (TQMenu* menu : testsupport::NodeFinder::allOfType<TQMenu>(view->getContainer())) {
            if (menu != view->getGridMenu())
                return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(0));
        }
        return nullptr;
    }
    std::vector<std::string> showAdCalls() const {
        std::vector<std::string> arguments;
        for (const auto& call : jvm.recordedCalls()) {
            if (call.name == "showAD")
                arguments.push_back(call.arguments);
        }
        return arguments;
    }
    void tap(const Vec2& point) {
        host.input().tap(point);
        host.step();
    }

    JvmHost& jvm = JvmHost::start();
    GridSource source;
    TQUI::TQPopLayer* backdrop = nullptr;
    TQScrollView* view = nullptr;
};

TEST_F(PopupGrid, RowsHangFromBelowTheTitleBarAndTheLastOneHoldsTheRest) {
    const struct {
        int cells;
        float containerHeight;
        std::vector<Vec2> positions;
    } grids[] = {
        {7, 600, {{100, 450}, {300, 450}, {500, 450}, {100, 300}, {300, 300}, {500, 300}, {100, 150}}},
        {6, 450, {{100, 300}, {300, 300}, {500, 300}, {100, 150}, {300, 150}, {500, 150}}},
        {0, 150, {}},
    };
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.cells);
        source.cells = grid.cells;
        source.asked.clear();
        open();
        EXPECT_EQ(source.asked, (std::vector<std::string>{"size", "count", "per row"}));
        EXPECT_EQ(view->getContainer()->getContentSize(), engine::Size(640, grid.containerHeight));
        const std::vector<engine::MenuItem*> made = cells();
        ASSERT_EQ(made.size(), grid.positions.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->getTag(), static_cast<int>(i));
            expectNear(made[i]->getPosition(), grid.positions[i]);
            EXPECT_EQ(made[i]->getAnchorPoint(), Vec2(0.5f, 1.0f));
        }
        ASSERT_NE(cancelButton(), nullptr);
        engine::Sprite* bar = host.findByPicture("ui_slt.png").back();
        EXPECT_EQ(bar->getParent(), view->getContainer());
        EXPECT_FLOAT_EQ(bar->getPositionY() + bar->getContentSize().height / 2, grid.containerHeight);
        EXPECT_FALSE(view->isScrollEnabled()) << "it fits the 960-point view";
        TQScrollView::removePopScrollView();
        host.step(19);
    }
}

TEST_F(PopupGrid, OpeningHidesTheBannerFadesTheBackdropInAndGrowsTheCells) {
    open();
    EXPECT_EQ(showAdCalls(), std::vector<std::string>{"false"});
    EXPECT_EQ(backdrop->getParent(), host.runningScene());
    EXPECT_EQ(backdrop->getLocalZOrder(), 10);
    EXPECT_EQ(backdrop->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    for (engine::MenuItem* cell : cells())
        EXPECT_FLOAT_EQ(cell->getScale(), 0.1f);

    host.step(10);
    EXPECT_GT(backdrop->getOpacity(), 0);
    EXPECT_LT(backdrop->getOpacity(), 150);
    host.step(9);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    for (engine::MenuItem* cell : cells())
        EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
}

TEST_F(PopupGrid, AGridThatFitsDoesNotScrollAndItsCellsArePressable) {
    open();
    host.step(19);
    const Vec2 offset = view->getContentOffset();
    host.step(host.input().drag({620, 500}, {620, 300}, 4));
    EXPECT_EQ(view->getContentOffset(), offset);

    tap(centreOf(cells().at(4)));
    EXPECT_EQ(source.pressed, std::vector<int>{4});
}

TEST_F(PopupGrid, ADragOfMoreThanFivePointsBetweenScrollEventsDisablesTheCellsUntilTheFingerLifts) {
    source.cells = 30;
    open();
    host.step(19);
    ASSERT_TRUE(view->isScrollEnabled());
    const struct {
        float move;
        bool disabled;
    } drags[] = {{5, false}, {6, true}, {-6, true}, {-5, false}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.move);
        const float before = view->getContentOffset().y;
        host.input().touchBegan({620, 480});
        host.step();
        host.input().touchMoved({620, 480 + drag.move});
        host.step();
        EXPECT_FLOAT_EQ(view->getContentOffset().y, before + drag.move);
        EXPECT_EQ(view->getGridMenu()->isEnabled(), !drag.disabled);
        for (engine::MenuItem* cell : cells())
            EXPECT_EQ(cell->isEnabled(), !drag.disabled);
        host.input().touchEnded({620, 480 + drag.move});
        host.step();
        EXPECT_TRUE(view->getGridMenu()->isEnabled());
        EXPECT_TRUE(cells().at(0)->isEnabled());
        host.step(60);
    }
}

TEST_F(PopupGrid, CancelTellsTheDelegateOnceAndTheBackdropGoesWithTheView) {
    auto& sounds = coretest::sounds();
    open();
    host.step(19);
    engine::Layer* later = engine::Layer::create();
    host.runningScene()->addChild(later, 20);

    const Vec2 cancel = centreOf(cancelButton());
    tap(cancel);
    EXPECT_EQ(source.closes, 1);
    ASSERT_FALSE(sounds.callsOf(engine::AudioCallKind::PlayEffect).empty());
    EXPECT_EQ(sounds.callsOf(engine::AudioCallKind::PlayEffect).back().file, "sub_button.wav");
    EXPECT_EQ(showAdCalls(), (std::vector<std::string>{"false", "true"}));
    for (engine::MenuItem* cell : cells())
        EXPECT_FALSE(cell->isEnabled());

    tap(cancel);
    EXPECT_EQ(source.closes, 1);
    host.step(15);
    EXPECT_EQ(backdrop->getParent(), host.runningScene()) << "still fading";
    host.step(2);
    const std::vector<TQUI::TQPopLayer*> left =
        testsupport::NodeFinder::allOfType<TQUI::TQPopLayer>(host.runningScene());
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(later->getParent(), host.runningScene());
    EXPECT_EQ(showAdCalls().size(), 2u);
}

TEST_F(PopupGrid, ClosingWithNothingOpenDoesNothing) {
    TQScrollView::removePopScrollView();
    engine::Layer* dialog = engine::Layer::create();
    host.runningScene()->addChild(dialog);
    TQScrollView::removePopScrollView();
    host.step(30);
    EXPECT_EQ(dialog->getParent(), host.runningScene());
    EXPECT_TRUE(showAdCalls().empty());
}

TEST_F(PopupGrid, BadAnswersFromTheDelegateFallBackWithALogLine) {
    source.perRow = 0;
    source.cells = 3;
    open();
    const std::vector<engine::MenuItem*> column = cells();
    ASSERT_EQ(column.size(), 3u);
    for (engine::MenuItem* cell : column)
        EXPECT_FLOAT_EQ(cell->getPositionX(), 100);
    EXPECT_TRUE(host.logs().hasLine("TQScrollView: 0 cells per row asked for; showing one"));

    source.perRow = 3;
    source.cells = -4;
    view->reloadData();
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(view->getContainer()->getContentSize().height, 150);
    EXPECT_TRUE(host.logs().hasLine("TQScrollView: -4 cells asked for; showing none"));

    view->setTQDelegate(nullptr);
    view->reloadData();
    EXPECT_TRUE(cells().empty());
    EXPECT_TRUE(host.logs().hasLine("TQScrollView: no delegate; the grid stays empty"));
}

TEST_F(PopupGrid, TheGridsMenuKeepsAHeldCellSelectedWhenItLeavesTheStage) {
    open();
    host.step(19);
    engine::MenuItem* held = cells().at(0);
    host.input().touchBegan(centreOf(held));
    host.step();
    ASSERT_TRUE(held->isSelected());
    view->getGridMenu()->onExit();
    EXPECT_TRUE(held->isSelected());
    EXPECT_FALSE(view->getGridMenu()->isRunning());
}

}  // namespace
