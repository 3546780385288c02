#include "spritekit/KVImageLabelSpriteFromTo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "spritekit/KVImageLabelSpriteFormated.h"

namespace {

// Every integer difference up to this size is exact in single precision.
constexpr long double kSinglePrecisionExactLimit = 16777216.0L;

}  // namespace

KVImageLabelSpriteFromTo* KVImageLabelSpriteFromTo::create(float duration, long long from, long long to) {
    return engine::createAutoreleasedWith<KVImageLabelSpriteFromTo>(
        [&](KVImageLabelSpriteFromTo& action) { return action.initWithDuration(duration, from, to); });
}

bool KVImageLabelSpriteFromTo::initWithDuration(float duration, long long from, long long to) {
    if (!engine::ActionInterval::initWithDuration(duration))
        return false;
    fromValue = from;
    toValue = to;
    return true;
}

void KVImageLabelSpriteFromTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
}

void KVImageLabelSpriteFromTo::update(float t) {
    if (auto* label = dynamic_cast<KVImageLabelSpriteFormated*>(getTarget()))
        label->displayString(std::to_string(valueAt(t)).c_str());
}

KVImageLabelSpriteFromTo* KVImageLabelSpriteFromTo::reverse() {
    return create(getDuration(), toValue, fromValue);
}

long long KVImageLabelSpriteFromTo::valueAt(float t) const {
    if (t >= 1.0f)
        return toValue;
    // Both values are exact in the wider type; the difference of extreme ones may round, which
    // the clamp below absorbs.
    const long double difference = static_cast<long double>(toValue) - static_cast<long double>(fromValue);
    if (std::fabs(difference) <= kSinglePrecisionExactLimit)
        return fromValue + static_cast<long long>(static_cast<float>(difference) * t);
    const long double lowest = static_cast<long double>(std::min(fromValue, toValue));
    const long double highest = static_cast<long double>(std::max(fromValue, toValue));
    const long double value = static_cast<long double>(fromValue) + difference * t;
    return static_cast<long long>(std::clamp(value, lowest, highest));
}
