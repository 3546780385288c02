/*
 * Fills a scroll view with a menu of cells supplied by a delegate and keeps drags apart from
 * presses. showPopupScrollViewWithDelegate() creates the view, sets the delegate and calls
 * reloadData(), which sizes a fresh container and has addCells() place the items in one menu.
 * During a touch, onTouchBegan() notes the content offset, scrollViewDidScroll() compares the
 * current one with it and may disable the cells, and the end or cancellation of the touch enables
 * them again.
 */
#include "minigames/framework/MiniGameScrollView.h"

#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "minigames/framework/MiniGameScrollViewDelegate.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"
#include "sceneframework/TQCellGrid.h"

namespace {

constexpr int kGridZOrder = 1;
constexpr int kContainerZOrder = -1;
constexpr float kNarrowWindowWidth = 320.0f;
constexpr float kColumnInset = 0.02f;
constexpr float kRowLift = 0.2f;

}  // namespace

engine::Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::log("MiniGameScrollView: no running scene to show the grid on");
        return nullptr;
    }
    KMAD::showAD(false);
    engine::Layer* layer = engine::Layer::create();
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    scene->addChild(layer, kGridZOrder);

    // The view takes the design's width and the window's proportions: for a design 640 wide, a 320
    // x 480 window gives a view of 640 x 960.
    const engine::Size window = director->getWinSize();
    const float width = kMiniGameSizeDevice.width;
    MiniGameScrollView* view =
        createWithSize(engine::Size(width, width * window.height / window.width), nullptr);
    // The order matters: createWithSize() runs initScrollView(), which clears the delegate, and
    // reloadData() shows nothing without one.
    view->setTQDelegate(delegate);
    view->setAnchorPoint(engine::Vec2::ZERO);
    view->setPosition(engine::Vec2::ZERO);
    view->reloadData();
    layer->addChild(view);
    return layer;
}

MiniGameScrollView* MiniGameScrollView::createWithSize(const engine::Size& viewSize,
                                                       engine::Node* container) {
    return engine::createAutoreleasedWith<MiniGameScrollView>([&](MiniGameScrollView& view) {
        if (!view.initWithViewSize(viewSize, container))
            return false;
        view.initScrollView();
        return true;
    });
}

void MiniGameScrollView::initScrollView() {
    scrollDelegate = nullptr;
    setDelegate(this);
    cellCount = 0;
    touchStartOffsetY = 0.0f;
    cellSize = engine::Size::ZERO;
    scrollEnabled = true;
    // The view's one listener, registered once however often the grid is rebuilt; it lets
    // every touch through to the cells.
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void MiniGameScrollView::reloadData() {
    setDelegate(this);
    cellCount = 0;
    cellSize = engine::Size::ZERO;
    removeAllChildrenWithCleanup(true);
    // The old menu went with the removed children, so the pointer must be cleared; without a
    // delegate the method stops here and setCellsEnabled() relies on the null.
    cellMenu = nullptr;
    if (!scrollDelegate) {
        engine::log("MiniGameScrollView: no delegate; the grid stays empty");
        return;
    }

    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    const engine::Size asked = scrollDelegate->sizeOfCellInScrollView(this);
    // Both sides scale by the window's width, which keeps the cell's shape: 150 x 100 asked for
    // becomes 300 x 200 in a window 640 wide.
    cellSize = engine::Size(asked.width * windowWidth / kNarrowWindowWidth,
                            asked.height * windowWidth / kNarrowWindowWidth);
    cellCount = scrollDelegate->numberOfCellInScrollView(this);
    const int perRow = scrollDelegate->numberOfCellInARow(this);
    const int rows = TQCellGrid(cellCount, perRow).rows();
    // One row's height is added to the rows themselves. Three rows of 100 give 400; in a view 300
    // high that turns scrolling on, and the offset set at the end is 300 - 400 = -100. A container
    // lower than the view gets a positive offset, which lifts it to the top.
    const float height = static_cast<float>(rows + 1) * cellSize.height;

    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint(engine::Vec2::ZERO);
    container->setPosition(engine::Vec2::ZERO);
    container->setContentSize(engine::Size(windowWidth, height));
    container->setLocalZOrder(kContainerZOrder);
    setContainer(container);
    scrollEnabled = height > getViewSize().height;

    addCells(container, perRow, rows);
    // The top of the container meets the top of the view.
    setContentOffset(engine::Vec2(0.0f, getViewSize().height - height), false);
}

// Uses the cellCount and cellSize that reloadData() has just set, so it must run after them.
void MiniGameScrollView::addCells(engine::Node* container, int perRow, int rows) {
    const TQCellGrid grid(cellCount, perRow);
    const engine::Size& design = kMiniGameSizeDevice;
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < grid.cellsInRow(i); ++j) {
            engine::MenuItem* item = scrollDelegate->itemInScrollViewAtIndex(this, grid.indexOf(i, j));
            // A missing item leaves a gap: positions come from row and column, not from the number
            // of items collected, so the later cells keep their places.
            if (!item) {
                engine::log("MiniGameScrollView: no item for cell %d; left out", grid.indexOf(i, j));
                continue;
            }
            item->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            // The anchor is the middle of the cell's top edge and y grows upwards, hence rows - i.
            // With 3 rows of 100, row 0 hangs at 300 and row 2 at 100, both plus the lift; with
            // cells 300 wide, column 1 is centred at 450 plus the inset.
            item->setPosition(
                static_cast<float>(j) * cellSize.width + cellSize.width / 2 + kColumnInset * design.width,
                static_cast<float>(rows - i) * cellSize.height + kRowLift * design.height);
            items.push_back(item);
        }
    }
    cellMenu = engine::Menu::createWithArray(items);
    cellMenu->setAnchorPoint(engine::Vec2::ZERO);
    cellMenu->setPosition(engine::Vec2::ZERO);
    container->addChild(cellMenu);
}

bool MiniGameScrollView::onTouchBegan(engine::Touch* touch) {
    if (!scrollEnabled)
        return false;
    // Noted before the base class sees the touch, so that the drag distance is measured from the
    // untouched position.
    touchStartOffsetY = getContentOffset().y;
    return engine::ScrollView::onTouchBegan(touch);
}

void MiniGameScrollView::onTouchMoved(engine::Touch* touch) {
    if (scrollEnabled)
        engine::ScrollView::onTouchMoved(touch);
}

void MiniGameScrollView::onTouchEnded(engine::Touch* touch) {
    if (!scrollEnabled)
        return;
    engine::ScrollView::onTouchEnded(touch);
    setCellsEnabled(true);
}

void MiniGameScrollView::onTouchCancelled(engine::Touch* touch) {
    if (!scrollEnabled)
        return;
    engine::ScrollView::onTouchCancelled(touch);
    setCellsEnabled(true);
}

// Runs before the cell menu's own moved handler, which then drops the disabled cell.
void MiniGameScrollView::scrollViewDidScroll(engine::ScrollView*) {
    // Counts in both directions: from -240, an offset of -234 gives -6 and disables the cells,
    // while exactly 5 points still leaves them on. isDragging() keeps an offset changed without a
    // finger from doing so.
    const float moved = touchStartOffsetY - getContentOffset().y;
    if (isDragging() && (moved > kDragGuardDistance || moved < -kDragGuardDistance))
        setCellsEnabled(false);
}

void MiniGameScrollView::scrollViewDidZoom(engine::ScrollView*) {}

void MiniGameScrollView::setCellsEnabled(bool enabled) {
    if (!cellMenu)
        return;
    // The menu and its items are switched together, so that an item already pressed is disabled as
    // well as the menu around it.
    cellMenu->setEnabled(enabled);
    for (engine::Node* child : cellMenu->getChildren()) {
        if (auto* cell = dynamic_cast<engine::MenuItem*>(child))
            cell->setEnabled(enabled);
    }
}

std::string MiniGameScrollView::getDescription() const {
    return "MiniGameScrollView";
}
