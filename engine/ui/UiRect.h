#pragma once
// UiRect: the placement of a UI element. A rectangle laid out inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
// offset from the anchor point) and a size delta (size beyond the anchors' span).
//
// The transform's local position stays the source of truth for where the element is, so tweens
// and code that move a UI element through the plain transform keep working; when the parent's
// rectangle changes, ApplyLayout (run by the canvas before raycasts and before drawing) shifts the
// element with its anchor point, so its anchored position is kept.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Stage {

class Camera;

/// An axis-aligned rectangle: x, y at the lower left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

enum class RectAxis { Horizontal, Vertical };

class UiRect : public Transform {
public:
    UiRect() = default;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// Changing anchors or the pivot keeps the anchored position. Children follow at once.
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);

    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 position);

    /// Offsets of the lower left / upper right corner from the lower left / upper right anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    /// The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// World corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The point under a screen point (lower left origin, pixels) in this rectangle's local
    /// units. A null camera means the screen is the world (overlay canvases). False when the
    /// rectangle's plane cannot be reached (degenerate scale).
    bool ScreenToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;

    /// The parent's UiRect, or null under a plain transform (whose rectangle counts as empty, at
    /// its origin).
    UiRect* ParentRect() const;

    /// Moves the element with its anchor point when the parent's rectangle has changed since the
    /// last call. Parents first: the canvas walks its tree in hierarchy order.
    void ApplyLayout();

private:
    /// Places the rectangle between two local corners of its parent's space (lower left, upper right).
    void SetCorners(Vec2 lo, Vec2 hi);
    Vec2 AnchorReference() const;
    Rect ParentArea() const;
    void LayoutChildren();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _lastAnchorRef;
    const Transform* _lastParent = nullptr;  // a new parent starts from the current placement
    bool _refKnown = false;
};

}  // namespace Stage
