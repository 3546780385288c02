#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {
class Layer;
class Menu;
}  // namespace engine

class MiniGameScrollViewDelegate;

// The hub's vertically scrolling grid of cells, two to a row, asked of a delegate.
//
//   engine::Layer* grid = MiniGameScrollView::showPopupScrollViewWithDelegate(this);
//
// A drag that has moved the content more than 5 points away from where it stood when the touch
// began disables every cell until the finger lifts (or the touch is cancelled), so a drag never
// presses a cell. A grid whose rows fit into the view does not scroll and ignores touches.
// Touch order: the view sees a touch before its cells (its container lies at local z -1).
// Ownership: the delegate is not retained and must outlive the view.
class MiniGameScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr float kDragGuardDistance = 5.0f;

    // A full-window layer holding the grid, added to the running scene at z 1; null (with a log
    // line) when no scene runs.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate);
    // Autoreleased; a null container lets the engine make one.
    static MiniGameScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container);

    void initScrollView();
    void setTQDelegate(MiniGameScrollViewDelegate* delegate) { scrollDelegate = delegate; }
    // Rebuilds every cell from the delegate's answers, the top row in view.
    void reloadData();
    engine::Menu* getCellMenu() const { return cellMenu; }
    bool isScrollEnabled() const { return scrollEnabled; }
    int getCellCount() const { return cellCount; }
    const engine::Size& getCellSize() const { return cellSize; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    std::string getDescription() const override;

protected:
    MiniGameScrollView() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void setCellsEnabled(bool enabled);
    void addCells(engine::Node* container, int perRow, int rows);

    MiniGameScrollViewDelegate* scrollDelegate = nullptr;
    int cellCount = 0;
    engine::Size cellSize;
    engine::Menu* cellMenu = nullptr;
    float touchStartOffsetY = 0.0f;
    bool scrollEnabled = true;
};
