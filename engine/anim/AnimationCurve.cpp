/*
 * Keeps two parallel arrays, the keys in time order and one slope pair per key, both settled in
 * the constructor so that evaluation changes nothing. Evaluate answers times at or beyond the ends
 * itself, then finds the segment through KeyIndexAt and blends its two keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace Stage {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ComputeSlopes();
}

void AnimationCurve::ComputeSlopes() {
    const std::size_t n = _keys.size();
    _slopes.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        float automatic = 0;
        if (i > 0 && i + 1 < n) {
            const Keyframe& prev = _keys[i - 1];
            const Keyframe& next = _keys[i + 1];
            const float v = _keys[i].value;
            // A key level with a neighbour counts as an extremum too, so plateaus stay flat.
            // Values 0, 4, 6 at times 0, 1, 2 give the middle key (6 - 0) / 2 = 3; values 0, 12, 0
            // give it 0.
            const bool extremum =
                (v >= prev.value && v >= next.value) || (v <= prev.value && v <= next.value);
            const float span = next.time - prev.time;
            if (!extremum && span > 0) automatic = (next.value - prev.value) / span;
        }
        _slopes[i].in = _keys[i].inTangent.value_or(automatic);
        _slopes[i].out = _keys[i].outTangent.value_or(automatic);
    }
}

std::size_t AnimationCurve::KeyIndexAt(float time) const {
    // First key strictly after `time`, then step back: equal times resolve to the later key.
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const auto index = static_cast<std::size_t>(after - _keys.begin());
    return index == 0 ? 0 : index - 1;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    const std::size_t i = KeyIndexAt(time);
    const Keyframe& a = _keys[i];
    // For a time between the first and last key, the last key at or before it has a successor, so
    // i + 1 is in range.
    const Keyframe& b = _keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
        case Interpolation::Constant:
            return a.value;
        case Interpolation::Linear:
            return a.value + (b.value - a.value) * s;
        case Interpolation::Smooth: {
            // At s = 0 only h00 is non-zero and at s = 1 only h01, so the curve meets both keys.
            // Tangents are per second, hence the factor span. Halfway the weights are 0.5, 0.125,
            // 0.5 and -0.125.
            const float s2 = s * s, s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1;
            const float h10 = s3 - 2 * s2 + s;
            const float h01 = -2 * s3 + 3 * s2;
            const float h11 = s3 - s2;
            return h00 * a.value + h10 * span * _slopes[i].out + h01 * b.value +
                   h11 * span * _slopes[i + 1].in;
        }
    }
    return a.value;
}

}  // namespace Stage
