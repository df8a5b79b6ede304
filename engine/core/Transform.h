#pragma once
// Transform: an object's placement relative to its parent (position, rotation, scale) and the
// world placement derived from it. The hierarchy itself belongs to SceneObject; Transform offers
// it in placement terms. UI rectangles derive from it.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Stage {

class Transform : public Component {
public:
    Transform() = default;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q) { _localRotation = q; }
    Vec3 LocalEuler() const { return _localRotation.ToEuler(); }
    void SetLocalEuler(Vec3 degrees) { _localRotation = Quat::FromEuler(degrees); }
    Vec3 LocalScale() const { return _localScale; }
    /// Sets the scale for good: the resting scale too.
    void SetLocalScale(Vec3 s) { _localScale = _restScale = s; }
    /// Sets the scale an animation shows for now (tweens, clips), leaving the resting scale, so
    /// pictures keep the rasters made for it while the animation plays.
    void SetAnimatedLocalScale(Vec3 s) { _localScale = s; }
    Vec3 RestLocalScale() const { return _restScale; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 Euler() const { return Rotation().ToEuler(); }
    void SetEuler(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    /// World scale, exact without rotation and approximate with rotated non-uniform parents.
    Vec3 LossyScale() const;
    /// The same over the resting scales: the world scale without what animations add.
    Vec3 RestLossyScale() const;

    Mat4 LocalMatrix() const { return Mat4::Compose(_localPosition, _localRotation, _localScale); }
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    /// The parent's transform, or null for a root.
    Transform* Parent() const;
    /// Re-parents the owner object; with keepWorld its world placement stays as it was.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const;
    Transform* Child(std::size_t index) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Copies the local placement of another transform (used when a UI rectangle replaces a
    /// plain transform).
    void CopyPlacementFrom(const Transform& other);

private:
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
    Vec3 _restScale = Vec3::One();
};

}  // namespace Stage
