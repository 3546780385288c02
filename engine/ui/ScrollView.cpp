/*
 * Moves a container node vertically under a drag and carries the motion on after release. Drags,
 * timed steps and setContentOffset all go through moveContainerTo, which then tells the delegate.
 * Letting go picks deceleration or a glide back into bounds; both share one scheduled step, and
 * mode_ says which of them it runs. The delegate is called in the middle of a step and may change
 * mode_ there.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

namespace {

// Accumulated frame times reach the bounce's duration within this.
constexpr float kTimeTolerance = 1e-6f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleasedWith<ScrollView>(
        [&](ScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    setSwallowsTouches(false);
    if (!container) {
        container = Layer::create();
        container->setAnchorPoint(Vec2::ZERO);
        container->setPosition(Vec2::ZERO);
    }
    setViewSize(viewSize);
    setContainer(container);
    return container_ != nullptr;
}

ScrollView::~ScrollView() {
    if (container_)
        container_->release();
}

// Container and sizes --------------------------------------------------------------------------

void ScrollView::setContainer(Node* container) {
    // A refused null leaves the present container in place; the offset methods use container_
    // without checking it.
    if (!container) {
        log("engine: scroll view refused a null container");
        return;
    }
    if (container == container_)
        return;
    // The view's own reference, separate from the child list's and released on the next swap or in
    // the destructor. It is taken before the old container is let go.
    container->retain();
    if (container_) {
        // After a remove-all-children the old container has no parent but is still retained, so
        // only the release applies.
        if (container_->getParent() == this)
            removeChild(container_, true);
        container_->release();
    }
    container_ = container;
    addChild(container, container->getLocalZOrder());
}

void ScrollView::setViewSize(const Size& viewSize) {
    viewSize_ = viewSize;
    // Qualified because this class's own setContentSize would resize the container instead.
    Node::setContentSize(viewSize);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    if (container_)
        container_->setContentSize(size);
    else
        Node::setContentSize(size);
}

Rect ScrollView::getViewRectInWorld() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, viewSize_));
}

std::optional<Rect> ScrollView::getClipRectForDescendants() const {
    return getViewRectInWorld();
}

// Offsets ----------------------------------------------------------------------------------------

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        glideTo(offset);
        return;
    }
    // Stops first, or a running glide would overwrite the new offset on its next step. Neither
    // path clamps the offset.
    stopScrolling();
    moveContainerTo(offset);
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// With a view 800 high and content 2400 high, y is -1600 at scale 1 and -400 at scale 0.5. Content
// 500 high gives +300, above the maximum of 0.
Vec2 ScrollView::getMinContainerOffset() const {
    const Size& content = container_->getContentSize();
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

Vec2 ScrollView::getMaxContainerOffset() const {
    return Vec2::ZERO;
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const float lowest = getMinContainerOffset().y;
    const float highest = getMaxContainerOffset().y;
    // The outer max decides when the bounds cross: with lowest 300 and highest 0, every y becomes
    // 300. x passes through unclamped.
    return Vec2(offset.x, std::max(lowest, std::min(highest, offset.y)));
}

void ScrollView::moveContainerTo(const Vec2& offset) {
    container_->setPosition(offset);
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

// Touches ----------------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch) {
    // While one drag is running a further touch is refused, so two fingers cannot both move the
    // container.
    if (dragging_ || !isVisibleInTree() || !getViewRectInWorld().containsPoint(touch->getLocation()))
        return false;
    stopScrolling();
    dragging_ = true;
    // A touch that never moves is then let go at speed 0 and does not repeat the previous drag's
    // speed.
    lastMoveY_ = 0.0f;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!dragging_)
        return;
    // Both points are converted to the view's space, so a view drawn at scale 2 turns 20 window
    // points into 10. The drag is not clamped and can pull the content past its ends.
    lastMoveY_ =
        convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    if (lastMoveY_ != 0.0f)
        moveContainerTo(getContentOffset() + Vec2(0.0f, lastMoveY_));
}

void ScrollView::onTouchEnded(Touch*) {
    letGo();
}

void ScrollView::onTouchCancelled(Touch*) {
    letGo();
}

void ScrollView::letGo() {
    if (!dragging_)
        return;
    dragging_ = false;
    // The last move's distance becomes the speed in points per frame.
    velocityY_ = lastMoveY_;
    if (std::fabs(velocityY_) < STOP_SPEED)
        bounceBack();
    else
        startScrolling(Mode::Decelerating);
}

// Deceleration and bounce-back ------------------------------------------------------------------

void ScrollView::startScrolling(Mode mode) {
    mode_ = mode;
    // A glide that takes over from deceleration keeps the timer already running.
    if (!isScheduled(timer_selector(ScrollView::stepScrolling)))
        schedule(timer_selector(ScrollView::stepScrolling));
}

void ScrollView::stopScrolling() {
    mode_ = Mode::Idle;
    unschedule(timer_selector(ScrollView::stepScrolling));
}

void ScrollView::stepScrolling(float dt) {
    if (mode_ == Mode::Decelerating)
        decelerate();
    else if (mode_ == Mode::Gliding)
        glide(dt);
    else
        stopScrolling();
}

// Steps per frame, ignoring dt. Released at 10, it moves 10, then 9.5, and drops below STOP_SPEED
// after 59 steps, about 190 points on if no end is reached.
void ScrollView::decelerate() {
    moveContainerTo(getContentOffset() + Vec2(0.0f, velocityY_));
    if (mode_ != Mode::Decelerating)
        return;  // the delegate took over
    velocityY_ *= DECELERATION_PER_FRAME;
    const Vec2 offset = getContentOffset();
    // Past either end it turns back at once instead of sailing on.
    if (std::fabs(velocityY_) < STOP_SPEED || clampedOffset(offset) != offset)
        bounceBack();
}

void ScrollView::bounceBack() {
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampedOffset(offset);
    if (inside == offset)
        stopScrolling();
    else
        glideTo(inside);
}

void ScrollView::glideTo(const Vec2& offset) {
    // Starting from the current offset lets a new glide replace a running one without a jump.
    glideFrom_ = getContentOffset();
    glideTo_ = offset;
    glideElapsed_ = 0.0f;
    startScrolling(Mode::Gliding);
}

void ScrollView::glide(float dt) {
    glideElapsed_ += dt;
    const bool arrived = glideElapsed_ + kTimeTolerance >= BOUNCE_DURATION;
    // Capped at 1, so a single 0.2 second frame lands on the target and not a third beyond it;
    // steps of 0.05 give a third, two thirds, then 1.
    const float fraction = arrived ? 1.0f : glideElapsed_ / BOUNCE_DURATION;
    moveContainerTo(glideFrom_ + (glideTo_ - glideFrom_) * fraction);
    if (arrived && mode_ == Mode::Gliding)
        stopScrolling();
}

std::string ScrollView::getDescription() const {
    return "ScrollView";
}

}  // namespace engine
