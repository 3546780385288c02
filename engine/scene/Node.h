#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;

// The scene-graph node: transform, children ordered by (local z, arrival), enter/exit,
// timers, per-frame update and actions.
//
//   auto* holder = Node::create();          // autoreleased
//   holder->setPosition(Vec2(320, 480));
//   holder->addChild(Sprite::create("a.png"), 2, kTagA);   // the parent retains the child
//   holder->scheduleOnce(timer_selector(MyNode::later), 0.4f);
//   holder->runAction(MoveTo::create(0.3f, Vec2(0, 0)));
//   scene->addChild(holder);                 // enters at once when the scene runs
//
// Ownership: a parent retains its children and releases them on removal; factories return
// autoreleased objects. Removing with cleanup stops the node's actions and timers,
// recursively; listeners stay until the node is destroyed.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Position, anchor and transform.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // Anchor × stored content size.
    Vec2 getAnchorPointInPoints() const;
    // Layers, scenes, menus and scroll views place their origin, not their anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, positive clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setContentSize(const Size& size);
    // Virtual for widgets that report another size; transforms use the stored size.
    virtual const Size& getContentSize() const { return contentSize_; }
    const Size& getStoredContentSize() const { return contentSize_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // This node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Opacity and colour, with the cascade rule: a child's displayed value is multiplied by
    // its parent's displayed value only when the parent cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Retained; released when replaced or when the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // Z order. Setting the local z re-sorts the child and makes it the latest arrival.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return globalZOrder_; }
    uint64_t getArrivalOrder() const { return arrivalOrder_; }

    // Children. Adding a null child or one that has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    // Always sorted by (local z, arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setParent(Node* parent) { parent_ = parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Nearest ancestor of type T (the parent first), or null.
    template <class T>
    T* getAncestorOfType() const {
        for (Node* p = parent_; p; p = p->parent_) {
            if (auto* t = dynamic_cast<T*>(p))
                return t;
        }
        return nullptr;
    }

    // Lifecycle. Both may be called by hand; the bookkeeping is idempotent.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, timers and the update, recursively. Listeners are kept.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pause and resume the node's own timers, update, actions and listeners.
    void pause();
    void resume();

    // Per-frame update and timers; scheduled paused while the node is not running.
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(TimerSelector selector, float interval, unsigned int repeat, float delay);
    void schedule(TimerSelector selector, float interval);
    void schedule(TimerSelector selector) { schedule(selector, 0.0f); }
    void scheduleOnce(TimerSelector selector, float delay);
    void unschedule(TimerSelector selector);
    void unscheduleAllCallbacks();
    bool isScheduled(TimerSelector selector) const;

    // Actions: the action manager retains the action and its target while it runs.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Transforms. Node space has its origin at the bottom left of the content.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // Up to and including the topmost ancestor; works on detached subtrees.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The box of (0, 0, stored size) in the parent's space.
    Rect getBoundingBox() const;

    // Drawing: visit() draws this node and its subtree; draw() draws the node alone.
    virtual void draw(Renderer* renderer, const AffineTransform& worldTransform);
    // Appends this subtree in visit order (negative z children, the node, the others).
    // Hidden subtrees are included only when `includeHidden` is true.
    void collectVisitOrder(std::vector<Node*>& out, bool includeHidden);
    // A window-space rectangle that clips everything drawn below this node; none by default.
    virtual std::optional<Rect> getClipRectForDescendants() const { return std::nullopt; }

    // Class name for tree dumps.
    virtual std::string getDescription() const;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Node();
    void sortChildren();
    // Recomputes the displayed opacity and colour of this subtree from the parent.
    void refreshDisplayedColors();

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    uint64_t arrivalOrder_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Ref* userObject_ = nullptr;
    bool running_ = false;
};

}  // namespace engine
