/*
 * Turns the box's full size into scaled half extents: size (2, 1) at scale (-3, 1) gives (3, 0.5).
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace Stage {

ShapeSettings2D BoxCollider2D::ScaledShape(Vec2 scale) const {
    ShapeSettings2D shape = BaseShape(scale);
    shape.kind = ShapeKind2D::Box;
    shape.halfSize = {std::fabs(_size.x * scale.x) / 2, std::fabs(_size.y * scale.y) / 2};
    return shape;
}

}  // namespace Stage
