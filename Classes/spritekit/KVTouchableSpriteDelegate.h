#pragma once

namespace engine {
class Touch;
}

class KVTouchableSprite;

// What a draggable sprite reports to the scene that owns it: the start, every move and the end
// of a drag. The plain reports come first, then their touch-carrying variants, which most
// owners leave empty.
class KVTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(KVTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(KVTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(KVTouchableSprite* sprite) = 0;
    virtual void didStartMovingSpriteWithTouch(KVTouchableSprite*, engine::Touch*) {}
    virtual void didMoveSpriteWithTouch(KVTouchableSprite*, engine::Touch*) {}
    virtual void didEndMovingSpriteWithTouch(KVTouchableSprite*, engine::Touch*) {}

protected:
    // Sprites never own their delegate, so nobody deletes one through this interface.
    ~KVTouchableSpriteDelegate() = default;
};
