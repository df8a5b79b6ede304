#pragma once
// TweenTrack: the property a tween drives. A track reads its start value when the tween starts
// (after its delay) and then writes the value for an eased progress. Tracks of any value type
// (float, Vec3, Color) share one interface so the tween timeline never needs to know the type.

#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace Stage {

inline float Lerp(float a, float b, float k) {
    return a + (b - a) * k;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}
inline Color Lerp(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}
inline float Offset(float a, float b) {
    return a + b;
}
inline Vec3 Offset(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Reads the start value; with `relative` the end value is the start plus the target.
    virtual void Capture(bool relative) = 0;
    /// Writes the value at progress `k` (0 is the start value, 1 the end value; may overshoot).
    virtual void Apply(float k) = 0;
};

/// A track over a getter and a setter. The tween manager calls them only while the tween's
/// target is live, so they may hold plain pointers to it.
template <class V>
class ValueTrack : public TweenTrack {
public:
    ValueTrack(std::function<V()> get, std::function<void(V)> set, V to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void Capture(bool relative) override {
        _from = _get ? _get() : V{};
        _end = relative ? Offset(_from, _to) : _to;
    }
    void Apply(float k) override {
        if (_set) _set(k == 1.0f ? _end : Lerp(_from, _end, k));  // exact end, whatever the rounding
    }

private:
    std::function<V()> _get;
    std::function<void(V)> _set;
    V _to, _from{}, _end{};
};

template <class V>
std::unique_ptr<TweenTrack> MakeTrack(std::function<V()> get, std::function<void(V)> set, V to) {
    return std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), to);
}

}  // namespace Stage
