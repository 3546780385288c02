/*
 * Finds the key in force at a time and blends it with the one after it. sample relies on
 * keyIndexAt, whose scan stops at the first later key and so needs the keys in time order.
 */
#include "engine/skeletal/SkeletalTimeline.h"

namespace engine {

namespace {

// Key times compare with the engine's time tolerance, so a key at 0.5 s holds at frame 30.
constexpr double kTolerance = 1e-6;

}  // namespace

int SkeletalTimeline::keyIndexAt(double time) const {
    int found = -1;
    // When several keys share a time, the last of them wins.
    for (std::size_t i = 0; i < keys_.size() && keys_[i].time <= time + kTolerance; ++i)
        found = static_cast<int>(i);
    return found;
}

void SkeletalTimeline::sample(double time, float values[4]) const {
    // The caller's array is left as it was, so its initial values stand.
    if (keys_.empty())
        return;
    const int index = keyIndexAt(time);
    const Key& from = keys_[index < 0 ? 0 : static_cast<std::size_t>(index)];
    const bool last = index < 0 || static_cast<std::size_t>(index) + 1 >= keys_.size();
    if (index < 0 || last || from.stepped) {
        for (int i = 0; i < 4; ++i)
            values[i] = from.values[i];
        return;
    }
    const Key& to = keys_[static_cast<std::size_t>(index) + 1];
    const double span = to.time - from.time;
    const float weight = span <= 0 ? 1.0f : static_cast<float>((time - from.time) / span);
    // The tolerance can select a key slightly before its time, as with a key at 0.5 sampled at
    // 0.4999995; the negative weight is then held at 0.
    const float clamped = weight < 0 ? 0.0f : (weight > 1 ? 1.0f : weight);
    for (int i = 0; i < 4; ++i)
        values[i] = from.values[i] + (to.values[i] - from.values[i]) * clamped;
}

}  // namespace engine
