#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// Keeps a followed node in view by moving the node it runs on (a layer holding the followed
// node) so that the followed node sits at the half-screen point, clamped to a world rectangle.
//
//   layer->addChild(hero);
//   auto* camera = Follow::create(hero, Rect(0, 0, worldWidth, winHeight));
//   layer->runAction(camera);
//   camera->step(0);    // may be called at once, before any action pass and with no parent
//
// It is no interval action: it steps in every action pass from its first one (no zero-time
// step) until the followed node stops running for good (removed from its parent); a scene
// pushed over it only pauses it. Subclass it to change the point (set halfScreenSize_ after
// the base initialisation) or the step.
//
// Ownership: factories return it autoreleased; it retains the followed node until it stops.
class Follow : public Action {
public:
    // A zero rectangle follows without clamping.
    static Follow* create(Node* followedNode, const Rect& worldRect = Rect::ZERO);
    Follow() = default;
    ~Follow() override;

    // Computes the boundaries from the rectangle and the window size, and the default
    // half-screen point, the window centre. False for a null followed node.
    virtual bool initWithTarget(Node* followedNode, const Rect& worldRect);

    // Takes the target at once, so the step works before the first action pass.
    void willRunOn(Node* target) override;
    // Places the target at halfScreenSize_ − the followed node's position, clamped per axis.
    void step(float dt) override;
    bool isDone() const override;

    Node* getFollowedNode() const { return followedNode_; }
    bool isBoundarySet() const { return boundarySet_; }

protected:
    Node* followedNode_ = nullptr;
    Vec2 halfScreenSize_;
    bool boundarySet_ = false;
    // The rectangle fits in the window on both axes: the target stays where it is.
    bool boundaryFullyCovered_ = false;
    float leftBoundary_ = 0.0f;
    float rightBoundary_ = 0.0f;
    float bottomBoundary_ = 0.0f;
    float topBoundary_ = 0.0f;
};

}  // namespace engine
