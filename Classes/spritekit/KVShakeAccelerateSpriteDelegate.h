#pragma once

class KVShakeAccelerateSprite;

// Told on every frame while the phone is shaken hard enough.
class KVShakeAccelerateSpriteDelegate {
public:
    virtual void startOrResumeShakeOutFlour(KVShakeAccelerateSprite* sprite) = 0;

protected:
    // Sprites never own their delegate, so nobody deletes one through this interface.
    ~KVShakeAccelerateSpriteDelegate() = default;
};
