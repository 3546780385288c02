/*
 * Shows a scrolling grid of menu items over a darkened backdrop and closes it again with an
 * animation. showPopupScrollViewWithDelegate makes the backdrop and the view, and reloadData asks
 * the delegate for the grid's shape and items and builds a fresh container from them. Cells are
 * switched off while a drag moves quickly and on again when the touch ends, so that scrolling does
 * not pick a cell. Closing runs from the cancel button or removePopScrollView through
 * closeAnimated to removeCallFunc, which removes the backdrop with the view. The file-wide
 * openView links opening and closing, so one pop-up at a time can be closed this way.
 */
#include "sceneframework/TQScrollView.h"

#include <cmath>
#include <vector>

#include "core/SalonApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "sceneframework/TQCellGrid.h"
#include "sceneframework/TQMenu.h"
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQScrollViewDelegate.h"

namespace {

constexpr const char* kTitleBarPicture = "ui_slt.png";
constexpr const char* kTitlePicture = "ui_choose.png";
constexpr const char* kCancelPicture = "ui_cancel.png";
constexpr const char* kCancelSound = "sub_button.wav";

// The pop-up opened last, until its close begins or it dies. Only the view itself sets it, so a
// dialog added to the scene later is never taken for it.
TQScrollView* openView = nullptr;

// The returned sprite belongs to its parent; null means the picture was left out and the caller
// goes on without it.
engine::Sprite* addPicture(engine::Node* parent, const char* picture, const engine::Vec2& position) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        engine::log("TQScrollView: the picture \"%s\" is missing; left out", picture);
        return nullptr;
    }
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

// Children that are not menu items are passed over, and a null menu, as before the first
// reloadData, has no cells to visit.
template <class Visit>
void forEachCell(engine::Node* menu, Visit visit) {
    if (!menu)
        return;
    for (engine::Node* child : menu->getChildren()) {
        if (auto* cell = dynamic_cast<engine::MenuItem*>(child))
            visit(cell);
    }
}

}  // namespace

TQUI::TQPopLayer* TQScrollView::showPopupScrollViewWithDelegate(TQScrollViewDelegate* delegate) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::log("TQScrollView: no running scene to show the grid on");
        return nullptr;
    }
    // Comes after the scene check, so a failed call leaves the advertisement as it was.
    KMAD::showAD(false);
    TQUI::TQPopLayer* backdrop = TQUI::TQPopLayer::create();
    backdrop->setIsSelfDismiss(false);
    scene->addChild(backdrop, kBackdropZOrder);
    backdrop->setColor(engine::Color3B::BLACK);
    backdrop->setOpacity(0);

    const engine::Size window = director->getWinSize();
    // Keeps the device width and takes the window's proportions for the height: 640 wide in a 750
    // x 1500 window gives 640 x 1500 / 750 = 1280.
    const engine::Size viewSize(kSizeDevice.width, kSizeDevice.width * window.height / window.width);
    TQScrollView* view = createWithSize(viewSize, nullptr);
    // Must come after createWithSize, whose initScrollView clears the delegate, and before
    // reloadData, which asks it for the cells.
    view->setTQDelegate(delegate);
    view->setAnchorPoint(engine::Vec2::ZERO);
    view->setPosition(engine::Vec2::ZERO);
    view->reloadData();
    backdrop->addChild(view);

    // The backdrop starts at opacity 0 and the cells at kCellStartScale; both reach their final
    // values in the same time.
    backdrop->runAction(engine::FadeTo::create(kTransitionDuration, kBackdropOpacity));
    forEachCell(view->gridMenu, [](engine::MenuItem* cell) {
        cell->runAction(engine::ScaleTo::create(kTransitionDuration, 1.0f));
    });
    openView = view;
    return backdrop;
}

void TQScrollView::removePopScrollView() {
    if (!openView)
        return;
    TQScrollView* view = openView;
    // Cleared before the animation starts, so a second call during the close returns early and
    // neither shows the advertisement nor starts the close again.
    openView = nullptr;
    KMAD::showAD(true);
    view->closeAnimated();
}

TQScrollView* TQScrollView::createWithSize(const engine::Size& viewSize, engine::Node* container) {
    TQScrollView* view = engine::createAutoreleasedWith<TQScrollView>(
        [&](TQScrollView& made) { return made.initWithViewSize(viewSize, container); });
    if (view)
        view->initScrollView();
    return view;
}

// Covers a view that dies without being closed, for example with its scene. A newer pop-up's
// pointer is left alone.
TQScrollView::~TQScrollView() {
    if (openView == this)
        openView = nullptr;
}

void TQScrollView::initScrollView() {
    delegate = nullptr;
    setDelegate(this);
    cellCount = 0;
    lastOffsetY = 0.0f;
    cellSize = engine::Size::ZERO;
    scrollEnabled = true;
    // The view's only listener: the engine's scroll view registers none of its own.
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// Throws away the old grid and builds a new one in a new container. The closing offset is the view
// height minus the content height: 1200 of content in a 960 high view gives -240, which lines up
// their top edges.
void TQScrollView::reloadData() {
    setDelegate(this);
    cellCount = 0;
    cellSize = engine::Size::ZERO;
    const float width = getContentSize().width;
    removeAllChildrenWithCleanup(true);
    // The old menu went with the children just removed, so the pointer must not outlive it.
    gridMenu = nullptr;

    const GridShape shape = askDelegateForShape();
    cellCount = shape.count;
    cellSize = shape.cellSize;
    const int rows = TQCellGrid(shape.count, shape.perRow).rows();
    // One extra row of height leaves room for the title bar. With 3 rows of 200 the container is
    // 800 high and the first row's top edge is at 600.
    const float height = static_cast<float>(rows + 1) * cellSize.height;

    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint(engine::Vec2::ZERO);
    container->setPosition(engine::Vec2::ZERO);
    container->setContentSize(engine::Size(width, height));
    setContainer(container);
    // A grid that fits the view does not scroll, and the touch handlers then leave touches alone.
    scrollEnabled = height > getViewSize().height;

    // The inner call runs first: it adds the title bar and returns the height at which the cancel
    // button is centred.
    addCancelButton(container, addTitleBar(container, height));
    addCells(container, shape, rows);
    // The top of the grid shows first.
    setContentOffset(engine::Vec2(0.0f, getViewSize().height - height), false);
}

// Puts the delegate's answers into a usable range: a negative count becomes 0 and fewer than one
// cell per row becomes 1.
TQScrollView::GridShape TQScrollView::askDelegateForShape() {
    GridShape shape;
    if (!delegate) {
        engine::log("TQScrollView: no delegate; the grid stays empty");
        return shape;
    }
    shape.cellSize = delegate->sizeOfCellInScrollView(this);
    shape.count = delegate->numberOfCellInScrollView(this);
    shape.perRow = delegate->numberOfCellInARow(this);
    if (shape.count < 0) {
        engine::log("TQScrollView: %d cells asked for; showing none", shape.count);
        shape.count = 0;
    }
    if (shape.perRow < 1) {
        engine::log("TQScrollView: %d cells per row asked for; showing one", shape.perRow);
        shape.perRow = 1;
    }
    return shape;
}

// Returns the y of the title's centre. A bar picture 100 high in an 800 high container is centred
// at 750; without the bar the title sits at 800.
float TQScrollView::addTitleBar(engine::Node* container, float height) {
    const float centreX = kSizeDevice.width / 2;
    float titleY = height;
    if (engine::Sprite* bar = addPicture(container, kTitleBarPicture, engine::Vec2(centreX, height))) {
        const engine::Size& size = bar->getContentSize();
        titleY = height - size.height / 2;
        bar->setPositionY(titleY);
        // Stretches the bar to the device width: a 320 wide picture on a 640 wide device gets
        // scale 2, in height as well.
        bar->setScale(kSizeDevice.width / size.width);
    }
    addPicture(container, kTitlePicture, engine::Vec2(centreX, titleY));
    return titleY;
}

// The menu sits one button width in from the right edge: an 80 wide button on a 640 wide device is
// at x 560. It scrolls with the grid, being in the same container.
void TQScrollView::addCancelButton(engine::Node* container, float titleY) {
    engine::MenuItemImage* cancel = engine::MenuItemImage::create(
        kCancelPicture, kCancelPicture, this, menu_handler(TQScrollView::removeScrollView));
    if (!cancel) {
        engine::log("TQScrollView: the cancel button \"%s\" is missing; left out", kCancelPicture);
        return;
    }
    TQMenu* menu = TQMenu::createWithArray({cancel});
    menu->setPosition(kSizeDevice.width - cancel->getContentSize().width, titleY);
    menu->alignItemsHorizontallyWithPadding(kSizeDevice.width / 4);
    container->addChild(menu);
}

void TQScrollView::addCells(engine::Node* container, const GridShape& shape, int rows) {
    const TQCellGrid grid(shape.count, shape.perRow);
    std::vector<engine::MenuItem*> cells;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < grid.cellsInRow(i); ++j) {
            // Items are asked for row by row from the top, and the view gives each its place and
            // scale.
            engine::MenuItem* cell = delegate->itemInScrollViewAtIndex(this, grid.indexOf(i, j));
            // A missing item leaves a gap; the others keep their places, since those come from row
            // and column and not from the list.
            if (!cell) {
                engine::log("TQScrollView: no item for cell %d; left out", grid.indexOf(i, j));
                continue;
            }
            // The anchor is the middle of the top edge. With 3 rows of 200 x 150 cells, row 1 and
            // column 2 give x = 2 x 200 + 100 = 500 and y = (3 - 1) x 150 = 300.
            cell->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            cell->setPosition(static_cast<float>(j) * cellSize.width + cellSize.width / 2,
                              static_cast<float>(rows - i) * cellSize.height);
            // The growth to full size is started by showPopupScrollViewWithDelegate; reloadData
            // alone leaves the cells at this scale.
            cell->setScale(kCellStartScale);
            cells.push_back(cell);
        }
    }
    gridMenu = TQMenu::createWithArray(cells);
    gridMenu->setAnchorPoint(engine::Vec2::ZERO);
    gridMenu->setPosition(engine::Vec2::ZERO);
    container->addChild(gridMenu);
}

bool TQScrollView::onTouchBegan(engine::Touch* touch) {
    return scrollEnabled && engine::ScrollView::onTouchBegan(touch);
}

void TQScrollView::onTouchMoved(engine::Touch* touch) {
    if (scrollEnabled)
        engine::ScrollView::onTouchMoved(touch);
}

void TQScrollView::onTouchEnded(engine::Touch* touch) {
    if (!scrollEnabled)
        return;
    engine::ScrollView::onTouchEnded(touch);
    // Undoes what scrollViewDidScroll may have switched off during the drag.
    setCellsEnabled(true);
}

void TQScrollView::onTouchCancelled(engine::Touch* touch) {
    if (!scrollEnabled)
        return;
    engine::ScrollView::onTouchCancelled(touch);
    // A cancelled drag ends the touch too; the cells must not stay dead until the next one.
    setCellsEnabled(true);
}

// Compares with the offset of the previous call, not with the drag's start, so a slow drag in
// small steps leaves the cells enabled. Movement after the finger has lifted does not count as
// dragging and leaves them enabled too.
void TQScrollView::scrollViewDidScroll(engine::ScrollView*) {
    const float offsetY = getContentOffset().y;
    if (isDragging() && std::fabs(offsetY - lastOffsetY) > kDragGuardDistance)
        setCellsEnabled(false);
    lastOffsetY = offsetY;
}

void TQScrollView::scrollViewDidZoom(engine::ScrollView*) {}

// Switches the menu and its items together; the cancel button is in another menu and keeps
// working.
void TQScrollView::setCellsEnabled(bool enabled) {
    if (!gridMenu)
        return;
    gridMenu->setEnabled(enabled);
    forEachCell(gridMenu, [enabled](engine::MenuItem* cell) { cell->setEnabled(enabled); });
}

void TQScrollView::removeScrollView(engine::Ref* sender) {
    // A second tap during the close must not tell the delegate again.
    if (auto* button = dynamic_cast<engine::MenuItem*>(sender))
        button->setEnabled(false);
    engine::AudioEngine::getInstance()->playEffect(kCancelSound);
    // The delegate hears of the close before the animation begins. If it calls removePopScrollView
    // itself, openView is already null and the call below does nothing.
    if (delegate)
        delegate->scrollViewDidClose();
    removePopScrollView();
}

// Shrinks the cells, disabled so that none can be picked on the way out, and removes the pop-up
// when the fade of the same length is over.
void TQScrollView::closeAnimated() {
    forEachCell(gridMenu, [](engine::MenuItem* cell) {
        cell->setEnabled(false);
        cell->runAction(engine::ScaleTo::create(kTransitionDuration, kCellStartScale));
    });
    runAction(engine::Sequence::create(
        engine::FadeTo::create(kTransitionDuration, 0),
        engine::CallFunc::create(this, call_selector(TQScrollView::removeCallFunc)), nullptr));
}

void TQScrollView::removeCallFunc() {
    // Removing the backdrop takes this view along and may free it, so the function returns at
    // once. A view made through createWithSize may have another parent, and then just the view is
    // removed.
    if (auto* backdrop = dynamic_cast<TQUI::TQPopLayer*>(getParent())) {
        backdrop->removeFromParentAndCleanup(true);
        return;
    }
    engine::log("TQScrollView: the grid has no pop-up backdrop; removing the grid alone");
    removeFromParentAndCleanup(true);
}

std::string TQScrollView::getDescription() const {
    return "TQScrollView";
}
