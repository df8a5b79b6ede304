#pragma once
// CircleCollider2D: a circle; under a non-uniform scale it takes the larger of the two axes.

#include "engine/physics2d/Collider2D.h"

namespace Stage {

class CircleCollider2D : public Collider2D {
public:
    /// Radius in local units.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    ShapeSettings2D ScaledShape(Vec2 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Stage
