/*
 * Carries transforms, colours, running state and draw order through a tree of nodes. addChild and
 * removeChild keep the parent pointer, the parent's reference and the sorted children_ list in
 * step, and pass on entry or exit while the parent runs. Timers, actions and listeners live in the
 * director's shared managers under the node's pointer; timers and actions added before onEnter
 * start paused and are resumed by it. Walks that call enter, exit or cleanup handlers go over a
 * retained copy of the children, since a handler may change the real list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

namespace {

// One counter for all nodes, raised before each use, so a later arrival has a higher number
// whichever parent it joins.
uint64_t gNextArrival = 0;

// Equal local z falls back to arrival: of two nodes at z 1 with arrivals 5 and 7, the one with 5
// draws first, under the other.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder())
        return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getArrivalOrder() < b->getArrivalOrder();
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* eventDispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Children visited while they may be removed: each is retained for the walk.
class ChildrenSnapshot {
public:
    // Retains through the copy, so the destructor releases exactly these nodes however the live
    // list has changed since.
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : children_(children) {
        for (Node* child : children_)
            child->retain();
    }
    ~ChildrenSnapshot() {
        for (Node* child : children_)
            child->release();
    }
    // A member-wise copy would release each child again without having retained it.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return children_; }

private:
    std::vector<Node*> children_;
};

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    for (Node* child : children_) {
        // A child that someone else retains outlives this node, so its parent pointer must be
        // cleared before the release.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The managers find entries by this pointer, so they must let go of it before the memory is
    // freed.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this);
    if (userObject_)
        userObject_->release();
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

void Node::setScale(float scale) {
    // Goes through the virtual setters, so an override of setScaleX or setScaleY also sees a
    // uniform scale.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    refreshDisplayedColors();
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    refreshDisplayedColors();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    refreshDisplayedColors();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    refreshDisplayedColors();
}

// 255 is the neutral factor and the division rounds down: opacity 128 under a parent value of 128
// displays as 128 * 128 / 255 = 64.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading, the children start afresh from 255, yet the walk still goes on so that
    // their stored values stay current.
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_)
        child->updateDisplayedOpacity(passed);
}

// The same rule for each channel, with white as the neutral factor.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                              static_cast<uint8_t>(color_.g * parentColor.g / 255),
                              static_cast<uint8_t>(color_.b * parentColor.b / 255));
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_)
        child->updateDisplayedColor(passed);
}

// Starts from the parent's displayed values, which already include its ancestors, so only this
// subtree has to be recomputed.
void Node::refreshDisplayedColors() {
    bool parentCascadesOpacity = parent_ && parent_->cascadeOpacity_;
    bool parentCascadesColor = parent_ && parent_->cascadeColor_;
    updateDisplayedOpacity(parentCascadesOpacity ? parent_->displayedOpacity_ : 255);
    updateDisplayedColor(parentCascadesColor ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::setUserObject(Ref* object) {
    // The new object is retained first, so setting the object already held cannot destroy it in
    // between.
    if (object)
        object->retain();
    if (userObject_)
        userObject_->release();
    userObject_ = object;
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    // A fresh arrival number is taken even when z is unchanged, so the call moves the node above
    // its siblings of equal z.
    arrivalOrder_ = ++gNextArrival;
    if (parent_)
        parent_->sortChildren();
}

void Node::setGlobalZOrder(float z) {
    globalZOrder_ = z;
}

// Reorders children_ in place, so a loop over getChildren() must not change a child's local z.
void Node::sortChildren() {
    std::stable_sort(children_.begin(), children_.end(), drawsBefore);
}

void Node::addChild(Node* child) {
    // Keeps the z and tag the child already has. A null child is passed on, so that the full
    // overload logs the refusal.
    if (child)
        addChild(child, child->localZOrder_, child->tag_);
    else
        addChild(child, 0, INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("engine: addChild refused a null child");
        return;
    }
    if (child->parent_) {
        log("engine: addChild refused a child that already has a parent");
        return;
    }
    if (child == this) {
        log("engine: addChild refused a node as its own child");
        return;
    }
    // From here the parent owns one reference, which removeChild or the destructor gives back.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->arrivalOrder_ = ++gNextArrival;
    // Relies on the list being sorted already. The new child has the highest arrival number, so it
    // lands after its equals: z 0 added to 0, 0, 2 goes in at index 2.
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
    child->refreshDisplayedColors();
    // Entering comes last because onEnter can be overridden: by then the child is listed, has its
    // parent and shows the right colours.
    if (running_)
        child->onEnter();
}

// Looks at direct children only; when several share a tag, the first in draw order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    // The handlers below may themselves remove the child and drop the list's reference, so this
    // guard keeps it valid until the end.
    RefGuard keepAlive(child);
    // The child exits and cleans up while still attached, so its handlers can reach the parent.
    if (running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Exit handlers may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    // Gone from the list means a nested removal has already released the child; going on would
    // release it twice.
    if (it == children_.end())
        return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("engine: removeChildByTag found no child with tag %d", tag);
    }
}

// Does nothing without a parent. The parent's reference may be the last one, so a caller must hold
// its own to use the node afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        // A handler of an earlier child may have removed this one already. Children added during
        // the walk are not in the snapshot and stay.
        if (child->parent_ == this)
            removeChild(child, cleanup);
    }
}

// Children enter before this node is marked as running, so on a first entry a child's onEnter
// still sees isRunning() false on its parent.
void Node::onEnter() {
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this)
            child->onEnter();
    }
    resume();
    running_ = true;
}

// The reverse of onEnter: this node is paused and marked as stopped before its children exit.
void Node::onExit() {
    pause();
    running_ = false;
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this)
            child->onExit();
    }
}

void Node::cleanup() {
    // Stopping the actions may drop the last reference to this node.
    RefGuard keepAlive(this);
    stopAllActions();
    unscheduleAllCallbacks();
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this)
            child->cleanup();
    }
}

// Touches this node alone; descendants are reached by the recursion in onEnter and onExit.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // The last argument asks for a paused start while the node is not running; resume() in onEnter
    // then sets it going.
    scheduler()->scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::schedule(TimerSelector selector, float interval, unsigned int repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::schedule(TimerSelector selector, float interval) {
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::scheduleOnce(TimerSelector selector, float delay) {
    // Zero repeats after the delay makes a single call.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(TimerSelector selector) {
    scheduler()->unschedule(selector, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(TimerSelector selector) const {
    return scheduler()->isScheduled(selector, this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log("engine: runAction refused a null action");
        return nullptr;
    }
    // Added paused while the node is not running, as with timers.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// The rightmost step acts on a point first: move the anchor to the origin, scale, rotate, then
// move to the pivot. With size 100 x 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the
// corner (0, 0) goes to (-50, -25), (-100, -50) and then (100, 50).
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // When the anchor is ignored, adding it back puts the unscaled, unrotated origin at the
    // position; scaling and rotation still turn about the anchor.
    Vec2 pivot = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    return AffineTransform::translation(pivot.x, pivot.y)
        .concat(AffineTransform::rotationClockwiseDegrees(rotation_))
        .concat(AffineTransform::scaling(scaleX_, scaleY_))
        .concat(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor goes on the left, so it acts after everything below it. Nothing is cached, so
    // the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_)
        transform = p->getNodeToParentTransform().concat(transform);
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::draw(Renderer*, const AffineTransform&) {}

// A hidden node returns before its children are looked at, which drops its whole subtree. The
// collected pointers are not retained, so the tree must keep these nodes alive while the list is
// in use.
void Node::collectVisitOrder(std::vector<Node*>& out, bool includeHidden) {
    if (!includeHidden && !visible_)
        return;
    // The list is sorted by z, so one split point is enough: children at -1, 0 and 3 come out as
    // -1, this node, 0, 3.
    auto firstNonNegative = std::find_if(children_.begin(), children_.end(),
                                         [](const Node* child) { return child->localZOrder_ >= 0; });
    for (auto it = children_.begin(); it != firstNonNegative; ++it)
        (*it)->collectVisitOrder(out, includeHidden);
    out.push_back(this);
    for (auto it = firstNonNegative; it != children_.end(); ++it)
        (*it)->collectVisitOrder(out, includeHidden);
}

std::string Node::getDescription() const {
    return "Node";
}

}  // namespace engine
