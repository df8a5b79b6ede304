/*
 * Scales the circle by the larger axis, signs dropped: radius 0.5 at scale (-3, 2) gives 1.5.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Stage {

ShapeSettings2D CircleCollider2D::ScaledShape(Vec2 scale) const {
    ShapeSettings2D shape = BaseShape(scale);
    shape.kind = ShapeKind2D::Circle;
    shape.radius = std::fabs(_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

}  // namespace Stage
