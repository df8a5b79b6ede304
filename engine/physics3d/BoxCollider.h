#pragma once
// BoxCollider: a box. Added to an object with a mesh, it fits the mesh's local bounds (centre
// and size) unless a size or centre is set first.

#include "engine/physics3d/Collider.h"

namespace Stage {

class BoxCollider : public Collider {
public:
    Vec3 Size() const;
    void SetSize(Vec3 size);

    ShapeDesc3D ScaledShape(Vec3 scale) const override;

protected:
    void OnSetUp() override { EnsureFitted(); }
    void EnsureFitted() const override;

private:
    mutable Vec3 _size{1, 1, 1};
    mutable bool _fitPending = true;
};

}  // namespace Stage
