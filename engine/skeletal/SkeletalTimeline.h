#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The keys of one property of one bone or slot over an animation's time. Between two keys
// values run linearly, or hold when the earlier key is stepped.
//
//   SkeletalTimeline turn(SkeletalTimeline::Kind::Rotate, boneIndex);
//   turn.addKey({0.0, {0}});
//   turn.addKey({0.5, {90}});
//   float values[4];
//   turn.sample(0.25, values);    // values[0] == 45
//
// Values per kind: rotate (degrees added to the setup rotation), translate (x, y added to the
// setup position), scale (x, y multiplying the setup scale), colour (r, g, b, a in 0..1),
// attachment (a name, or none for an empty slot).
class SkeletalTimeline {
public:
    enum class Kind { Rotate, Translate, Scale, Color, Attachment };

    struct Key {
        double time = 0;
        float values[4] = {0, 0, 0, 0};
        bool stepped = false;
        std::optional<std::string> attachment;
    };

    SkeletalTimeline(Kind kind, int target) : kind_(kind), target_(target) {}

    Kind getKind() const { return kind_; }
    // The bone's index for bone kinds, the slot's for the others.
    int getTarget() const { return target_; }
    bool isBoneTimeline() const {
        return kind_ == Kind::Rotate || kind_ == Kind::Translate || kind_ == Kind::Scale;
    }

    // Keys come in time order.
    void addKey(const Key& key) { keys_.push_back(key); }
    const std::vector<Key>& getKeys() const { return keys_; }
    double getLastTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }

    // The values at `time`: the first key's before it, the last key's after it.
    void sample(double time, float values[4]) const;
    // The last key at or before `time`; -1 before the first.
    int keyIndexAt(double time) const;

private:
    Kind kind_;
    int target_;
    std::vector<Key> keys_;
};

}  // namespace engine
