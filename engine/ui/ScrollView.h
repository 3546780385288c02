#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {

class ScrollViewDelegate;

// A vertical scroll view: a window of `viewSize` onto a container that moves up and down under
// the finger, decelerates when let go and bounces back into its bounds. The content offset is
// the container's position; it ranges over [min, max] = [view − content × container scale, 0].
// What the container draws is clipped to the view's rectangle.
//
//   auto* grid = ScrollView::create(Size(600, 800), nullptr);   // a full-window container
//   grid->getContainer()->setContentSize(Size(600, 2400));
//   grid->setDelegate(this);                                      // did-scroll on every change
//   grid->setContentOffset(grid->getMinContainerOffset());        // the top of the content
//
// It registers no touch listener: subclasses bind their own to the onTouch… handlers (and
// chain to them), or setTouchEnabled(true) registers one that does not swallow. Began claims
// a touch inside the view while the view and its ancestors are visible. Deceleration and
// bounce-back step every frame while the view runs, so they pause with the scene.
//
// Ownership: autoreleased by create(). The view retains its container (besides holding it as
// a child), so the container outlives a remove-all-children. The delegate is not retained.
class ScrollView : public Layer {
public:
    static constexpr float DECELERATION_PER_FRAME = 0.95f;
    // Points per frame.
    static constexpr float STOP_SPEED = 0.5f;
    // Seconds.
    static constexpr float BOUNCE_DURATION = 0.15f;

    // A null container makes a full-window layer at (0, 0), anchored at (0, 0).
    static ScrollView* create(const Size& viewSize, Node* container);
    virtual bool initWithViewSize(const Size& viewSize, Node* container);
    ~ScrollView() override;

    // Replaces the container: the old one leaves, the new one is added with its own local z.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& viewSize);
    const Size& getViewSize() const { return viewSize_; }
    // The container's.
    const Size& getContentSize() const override;
    void setContentSize(const Size& size) override;

    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const;
    // The view in window space: its world origin and the view size under its world transform.
    Rect getViewRectInWorld() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    bool isDragging() const { return dragging_; }
    // Decelerating or bouncing back.
    bool isScrolling() const { return mode_ != Mode::Idle; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    std::optional<Rect> getClipRectForDescendants() const override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    ScrollView() = default;

private:
    enum class Mode { Idle, Decelerating, Gliding };

    void moveContainerTo(const Vec2& offset);
    // Offset clamped into [min, max]; the top of the content wins when it is shorter than the view.
    Vec2 clampedOffset(const Vec2& offset) const;
    void letGo();
    void glideTo(const Vec2& offset);
    void bounceBack();
    void startScrolling(Mode mode);
    void stopScrolling();
    void stepScrolling(float dt);
    void decelerate();
    void glide(float dt);

    Node* container_ = nullptr;
    Size viewSize_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool dragging_ = false;
    float lastMoveY_ = 0.0f;
    Mode mode_ = Mode::Idle;
    float velocityY_ = 0.0f;
    Vec2 glideFrom_;
    Vec2 glideTo_;
    float glideElapsed_ = 0.0f;
};

}  // namespace engine
