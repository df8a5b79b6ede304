#pragma once
// Bounds: an axis-aligned box by centre and size, for meshes, renderers and colliders.

#include <algorithm>

#include "engine/core/Math.h"

namespace Stage {

struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }

    /// The box around this one after `m` (all eight corners transformed).
    Bounds Transformed(const Mat4& m) const {
        const Vec3 lo = Min(), hi = Max();
        Vec3 outLo = m.TransformPoint(lo), outHi = outLo;
        for (int i = 1; i < 8; ++i) {
            const Vec3 p = m.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
            outLo = {std::min(outLo.x, p.x), std::min(outLo.y, p.y), std::min(outLo.z, p.z)};
            outHi = {std::max(outHi.x, p.x), std::max(outHi.y, p.y), std::max(outHi.z, p.z)};
        }
        return FromMinMax(outLo, outHi);
    }
};

}  // namespace Stage
