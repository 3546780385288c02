#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace TQUI {
class TQPopLayer;
}

class TQMenu;
class TQScrollViewDelegate;

// A modal pop-up over the running scene: a vertically scrolling grid of menu items from a
// delegate, under a title bar with a cancel button. The cells grow in when it opens and shrink
// away when it closes.
//
//   TQUI::TQPopLayer* backdrop = TQScrollView::showPopupScrollViewWithDelegate(this);
//   ...
//   void scrollViewDidClose() override { ... }   // the cancel button was pressed
//
// A drag of more than 5 points between two scroll events disables the cells until the finger
// lifts, so that scrolling presses no cell. A grid that fits the view does not scroll.
// Ownership: the delegate is not retained and must outlive the view; the backdrop owns the view.
class TQScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr int kBackdropZOrder = 10;
    static constexpr uint8_t kBackdropOpacity = 150;
    static constexpr float kTransitionDuration = 0.3f;
    static constexpr float kCellStartScale = 0.1f;
    static constexpr float kDragGuardDistance = 5.0f;

    // The backdrop, added to the running scene; null when there is no running scene.
    static TQUI::TQPopLayer* showPopupScrollViewWithDelegate(TQScrollViewDelegate* delegate);
    // Closes the pop-up opened last, if it is still open.
    static void removePopScrollView();
    // Autoreleased; a null container lets the engine make one.
    static TQScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container);
    ~TQScrollView() override;

    void initScrollView();
    void setTQDelegate(TQScrollViewDelegate* newDelegate) { delegate = newDelegate; }
    TQScrollViewDelegate* getTQDelegate() const { return delegate; }
    // Builds the grid from the delegate's answers.
    void reloadData();
    TQMenu* getGridMenu() const { return gridMenu; }
    bool isScrollEnabled() const { return scrollEnabled; }
    int getCellCount() const { return cellCount; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The cancel button.
    void removeScrollView(engine::Ref* sender);
    // Takes the backdrop, and the view with it, away.
    virtual void removeCallFunc();

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQScrollView() = default;

private:
    struct GridShape {
        engine::Size cellSize;
        int count = 0;
        int perRow = 1;
    };

    GridShape askDelegateForShape();
    float addTitleBar(engine::Node* container, float height);
    void addCancelButton(engine::Node* container, float titleY);
    void addCells(engine::Node* container, const GridShape& shape, int rows);
    void setCellsEnabled(bool enabled);
    void closeAnimated();

    TQScrollViewDelegate* delegate = nullptr;
    int cellCount = 0;
    engine::Size cellSize;
    TQMenu* gridMenu = nullptr;
    float lastOffsetY = 0.0f;
    bool scrollEnabled = true;
};
