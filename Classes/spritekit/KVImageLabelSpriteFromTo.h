#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

// Counts a number label (KVImageLabelSpriteFormated) from one value to another over a duration,
// showing each intermediate value.
//
//   label->runAction(KVImageLabelSpriteFromTo::create(1.0f, 0, 250));   // autoreleased
//
// Differences within ±16,777,216 step in single precision; larger ones in a wider type. The last
// step shows the target exactly. Run on any other node it does nothing.
class KVImageLabelSpriteFromTo : public engine::ActionInterval {
public:
    static KVImageLabelSpriteFromTo* create(float duration, long long from, long long to);
    bool initWithDuration(float duration, long long from, long long to);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    // The engine's copy and constant reverse keep their defaults (none).
    using engine::ActionInterval::reverse;
    // Autoreleased: the same duration, counting from toValue back to fromValue.
    virtual KVImageLabelSpriteFromTo* reverse();

    long long getFromValue() const { return fromValue; }
    long long getToValue() const { return toValue; }
    // The value shown at progress t.
    long long valueAt(float t) const;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVImageLabelSpriteFromTo() = default;

private:
    long long toValue = 0;
    long long fromValue = 0;
};
