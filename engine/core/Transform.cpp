/*
 * Stores placement relative to the parent and derives world values by climbing the ancestors on
 * each call. Nothing is cached, so a change to an ancestor shows at once and the cost grows with
 * depth. The setters run the same relation backwards to find the local value. Hierarchy calls pass
 * through the owner object, so a transform needs its owner set before they are used.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace Stage {

Mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->WorldToLocal().TransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = Parent();
    // World is parent times local, so the inverse goes on the left: 120 degrees about one axis
    // under a parent turned 90 about it gives a local 30.
    _localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale().Scaled(_localScale) : _localScale;
}

Vec3 Transform::RestLossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->RestLossyScale().Scaled(_restScale) : _restScale;
}

Transform* Transform::Parent() const {
    SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, keepWorld);
}

std::size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform* Transform::Child(std::size_t index) const {
    SceneObject* child = Owner().Child(index);
    return child ? &child->GetTransform() : nullptr;
}

std::size_t Transform::SiblingIndex() const {
    return Owner().SiblingIndex();
}
void Transform::SetSiblingIndex(std::size_t index) {
    Owner().SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // SceneObject::SetSiblingIndex clamps this to the last position.
    Owner().SetSiblingIndex(SIZE_MAX);
}
void Transform::SetAsFirstSibling() {
    Owner().SetSiblingIndex(0);
}

void Transform::CopyPlacementFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    // Copied as well, so a replacement made during an animation keeps the scale to rest at.
    _restScale = other._restScale;
}

}  // namespace Stage
