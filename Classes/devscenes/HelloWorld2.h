#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"
#include "spritekit/KVTouchableSprite.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

namespace engine {
class Dictionary;
class Scene;
class SkeletonNode;
class Touch;
}  // namespace engine

// Trial scene: a balloon skeleton driven by a state table ("StateChange.plist"), a hit test on
// the balloon's body, and a draggable sprite above everything. The state machine moves only
// through changeStateWithCondition, which nothing in the scene calls; the current state
// changes when the skeleton reports the new animation's start.
class HelloWorld2 : public engine::Layer, public KVTouchableSpriteDelegate {
public:
    // Null when the skeleton cannot be loaded.
    static HelloWorld2* create();
    static engine::Scene* createScene();
    ~HelloWorld2() override;
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);
    // One step: the current state's target for `condition`, if it is a state name, becomes the
    // next state, and that state's animation plays.
    void changeStateWithCondition(const std::string& condition);
    engine::Vec2 getLocationByTouchesInNode(engine::Touch* touch, engine::Node* node);

    // Always claims the touch; logs when it lands on the balloon's body.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

    void didStartMovingSprite(KVTouchableSprite* sprite) override;
    void didMoveSprite(KVTouchableSprite* sprite) override;
    void didEndMovingSprite(KVTouchableSprite* sprite) override;

    engine::SkeletonNode* skeleton = nullptr;
    std::string currentState;
    std::string nextState;
    // Retained; null when the table cannot be read.
    engine::Dictionary* stateTable = nullptr;

protected:
    HelloWorld2() = default;
    template <typename Created, typename... Args>
    friend Created* engine::createAutoreleasedNoThrow(Args&&... args);

private:
    void readStateTable();
    void addDraggableSprite();
};
