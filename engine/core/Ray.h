#pragma once
// Ray: a half line from an origin along a direction (unit length when made by the engine).

#include "engine/core/Math.h"

namespace Stage {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Vec3 Normalized(Vec3 v) {
    const float length = v.Length();
    return length > 1e-12f ? v / length : Vec3{};
}

}  // namespace Stage
