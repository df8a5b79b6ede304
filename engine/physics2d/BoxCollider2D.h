#pragma once
// BoxCollider2D: an axis-aligned box in its object's frame (it turns with the object).

#include "engine/physics2d/Collider2D.h"

namespace Stage {

class BoxCollider2D : public Collider2D {
public:
    /// Full width and height in local units; negative parts count as their size.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    ShapeSettings2D ScaledShape(Vec2 scale) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace Stage
