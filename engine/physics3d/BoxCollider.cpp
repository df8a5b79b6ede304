/*
 * Fits the box to the mesh bounds once, at set-up or on first use of the size, and builds its
 * scaled shape from the result.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/mesh/MeshFilter.h"

namespace Stage {

void BoxCollider::EnsureFitted() const {
    if (!_fitPending) return;
    _fitPending = false;
    const MeshFilter* filter = Owner().Get<MeshFilter>();
    if (!filter || !filter->SharedMesh() || filter->SharedMesh()->VertexCount() == 0) return;
    const Bounds& bounds = filter->SharedMesh()->LocalBounds();
    _center = bounds.center;
    _size = bounds.size;
}

Vec3 BoxCollider::Size() const {
    EnsureFitted();
    return _size;
}

void BoxCollider::SetSize(Vec3 size) {
    // Fitting first uses up the pending fit, which would otherwise overwrite this size later.
    EnsureFitted();
    _size = size;
    Changed();
}

ShapeDesc3D BoxCollider::ScaledShape(Vec3 scale) const {
    ShapeDesc3D shape;
    shape.kind = ShapeKind3D::Box;
    shape.halfExtents = Size().Scaled(scale) * 0.5f;
    return shape;
}

}  // namespace Stage
