/*
 * Computes a rectangle from its parent's rectangle, its anchors, pivot and size delta, and turns
 * that into the transform's local position and back. GetRect recurses up through the parents and
 * caches nothing, so a size is current at once, while the position has to be shifted by
 * ApplyLayout. For that shift the last anchor reference and the parent it belonged to are
 * remembered. Setters that alter the rectangle end by laying out the children.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Stage {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

UiRect* UiRect::ParentRect() const {
    return dynamic_cast<UiRect*>(Parent());
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

// The pivot picks a point between the two anchors. In a parent spanning x from -100 to 100,
// anchors 0 and 1 give lo -100 and hi 100, and a pivot of 0.25 gives -50.
Vec2 UiRect::AnchorReference() const {
    const Rect area = ParentArea();
    const Vec2 lo = area.Min() + Mul(_anchorMin, area.Size());
    const Vec2 hi = area.Min() + Mul(_anchorMax, area.Size());
    return Lerp(lo, hi, _pivot);
}

Rect UiRect::GetRect() const {
    const Rect area = ParentArea();
    // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give a width of 180; with a
    // pivot of 0.5, x is then -90.
    const Vec2 size = Mul(_anchorMax - _anchorMin, area.Size()) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec3 local = LocalPosition();
    // Until ApplyLayout runs, the local position still belongs to the remembered reference, so a
    // fresh one would report an offset that is off by the parent's change.
    const bool known = _refKnown && _lastParent == Parent();
    const Vec2 ref = known ? _lastAnchorRef : AnchorReference();
    return Vec2{local.x, local.y} - ref;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    const Vec3 local = LocalPosition();
    SetAnchoredPosition3D({position.x, position.y, local.z});
}

Vec3 UiRect::AnchoredPosition3D() const {
    const Vec2 ap = AnchoredPosition();
    return {ap.x, ap.y, LocalPosition().z};
}

void UiRect::SetAnchoredPosition3D(Vec3 position) {
    const Vec2 ref = AnchorReference();
    SetLocalPosition({ref.x + position.x, ref.y + position.y, position.z});
    _lastAnchorRef = ref;
    _lastParent = Parent();
    _refKnown = true;
}

void UiRect::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, _anchorMax);
}
void UiRect::SetAnchorMax(Vec2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, since AnchorReference depends on them.
    const Vec2 ap = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(ap);
    LayoutChildren();
}

void UiRect::SetPivot(Vec2 pivot) {
    const Vec2 ap = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(ap);
    LayoutChildren();
}

void UiRect::SetSizeDelta(Vec2 size) {
    ApplyLayout();
    _sizeDelta = size;
    LayoutChildren();
}

Vec2 UiRect::OffsetMin() const {
    const Rect area = ParentArea();
    const Vec2 anchorLo = area.Min() + Mul(_anchorMin, area.Size());
    const Rect r = GetRect();
    const Vec3 local = LocalPosition();
    return Vec2{local.x, local.y} + r.Min() - anchorLo;
}

Vec2 UiRect::OffsetMax() const {
    const Rect area = ParentArea();
    const Vec2 anchorHi = area.Min() + Mul(_anchorMax, area.Size());
    const Rect r = GetRect();
    const Vec3 local = LocalPosition();
    return Vec2{local.x, local.y} + r.Max() - anchorHi;
}

void UiRect::SetOffsetMin(Vec2 offset) {
    // Catches up with a changed parent first, so the opposite corner, taken from the local
    // position, stays where it should.
    ApplyLayout();
    const Rect area = ParentArea();
    const Vec3 local = LocalPosition();
    SetCorners(area.Min() + Mul(_anchorMin, area.Size()) + offset, Vec2{local.x, local.y} + GetRect().Max());
}

void UiRect::SetOffsetMax(Vec2 offset) {
    ApplyLayout();
    const Rect area = ParentArea();
    const Vec3 local = LocalPosition();
    SetCorners(Vec2{local.x, local.y} + GetRect().Min(), area.Min() + Mul(_anchorMax, area.Size()) + offset);
}

void UiRect::SetCorners(Vec2 lo, Vec2 hi) {
    const Rect area = ParentArea();
    const Vec2 size = hi - lo;
    // Inverse of GetRect's size: corners 10 and 110 with both anchors at 0.5 give a size delta of
    // 100, and a pivot of 0.5 puts the position at 60.
    _sizeDelta = size - Mul(_anchorMax - _anchorMin, area.Size());
    const Vec2 pivotPos = lo + Mul(_pivot, size);
    SetLocalPosition({pivotPos.x, pivotPos.y, LocalPosition().z});
    // Both callers have run ApplyLayout, which already recorded the parent and set _refKnown.
    _lastAnchorRef = AnchorReference();
    LayoutChildren();
}

void UiRect::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Rect area = ParentArea();
    Vec2 delta = _sizeDelta;
    if (axis == RectAxis::Horizontal)
        delta.x = size - (_anchorMax.x - _anchorMin.x) * area.width;
    else
        delta.y = size - (_anchorMax.y - _anchorMin.y) * area.height;
    SetSizeDelta(delta);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect r = GetRect();
    const Mat4 m = LocalToWorld();
    return {m.TransformPoint({r.x, r.y, 0}), m.TransformPoint({r.x, r.y + r.height, 0}),
            m.TransformPoint({r.x + r.width, r.y + r.height, 0}), m.TransformPoint({r.x + r.width, r.y, 0})};
}

bool UiRect::ScreenToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const {
    const Vec3 world = camera ? camera->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
    const Mat4 toLocal = WorldToLocal();
    for (float v : toLocal.m)
        if (!std::isfinite(v)) return false;
    const Vec3 p = toLocal.TransformPoint({world.x, world.y, Position().z});
    local = {p.x, p.y};
    return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    return ScreenToLocalPoint(screen, camera, local) && GetRect().Contains(local);
}

void UiRect::ApplyLayout() {
    const Vec2 ref = AnchorReference();
    // A first call or a new parent only records the reference. Otherwise a reference going from
    // 100 to 150 moves a local x of 30 to 80.
    if (_refKnown && _lastParent == Parent() && !(ref == _lastAnchorRef)) {
        const Vec3 local = LocalPosition();
        SetLocalPosition({local.x + ref.x - _lastAnchorRef.x, local.y + ref.y - _lastAnchorRef.y, local.z});
    }
    _lastAnchorRef = ref;
    _lastParent = Parent();
    _refKnown = true;
}

void UiRect::LayoutChildren() {
    // Each child is placed before its own children, which depend on its rectangle. Plain
    // transforms are skipped with their subtree, because a UiRect directly under one sees an empty
    // parent area that cannot change.
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<UiRect*>(Child(i))) {
            child->ApplyLayout();
            child->LayoutChildren();
        }
}

}  // namespace Stage
