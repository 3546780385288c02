#pragma once

class KVPourOutAccelerateSprite;

// Told how far a pour-out sprite has turned, and once that the pour is complete.
class KVPourOutAccelerateSpriteDelegate {
public:
    virtual void didUpdatePourOutRotation(float rotation) = 0;
    virtual void didFinishPourOut(KVPourOutAccelerateSprite* sprite) = 0;

protected:
    // Sprites never own their delegate, so nobody deletes one through this interface.
    ~KVPourOutAccelerateSpriteDelegate() = default;
};
