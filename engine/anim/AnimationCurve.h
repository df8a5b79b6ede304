#pragma once
// AnimationCurve: one keyframed float over time, the building block of animation clips. Each
// segment between two keys is interpolated the way its left key says: linear, constant (holds
// the left value up to the next key) or smooth (cubic Hermite through the keys' tangents). A
// smooth key without tangents gets automatic ones: flat at the ends and at local peaks and dips
// (so a curve never overshoots its keys there), the slope through the neighbours elsewhere.
// Before the first key the curve holds the first value, after the last key the last value.

#include <optional>
#include <vector>

namespace Stage {

enum class Interpolation { Linear, Constant, Smooth };

struct Keyframe {
    float time = 0;
    float value = 0;
    Interpolation interpolation = Interpolation::Linear;
    /// Slopes (value per second) arriving at and leaving the key; unset means automatic.
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are put in time order (keys with equal times keep their order, making a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The value at `time` seconds; 0 for a curve without keys.
    float Evaluate(float time) const;
    bool Empty() const { return _keys.empty(); }
    /// Time of the last key (0 without keys).
    float LastKeyTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Index of the last key at or before `time` (0 before the first key).
    std::size_t KeyIndexAt(float time) const;

private:
    struct Slopes {
        float in = 0, out = 0;
    };
    void ComputeSlopes();

    std::vector<Keyframe> _keys;
    std::vector<Slopes> _slopes;  // resolved tangents, one per key
};

}  // namespace Stage
