/*
 * Moves a content rect inside a viewport in answer to drags, the wheel, scrollbars and leftover
 * speed. Drags, wheel steps and the clamped glide pass their wanted position through Overshoot,
 * which tells how far it leaves the view; a scrollbar value is turned straight into a position.
 * Both ways end in MoveContentTo, and NotifyIfMoved then refreshes the bars and calls the
 * listeners. OnDrag does nothing until OnBeginDrag has recorded a start, and OnAfterFrame samples
 * the drag's speed so that it can spend it as a glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"

namespace Stage {
namespace {

// How far a drag past the edge actually moves the content: less and less the further it goes.
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // k climbs from 0 towards 1, so the result levels off towards viewSize. With a view of 100 and
    // an overshoot of 100, k is 1 - 1 / 1.55, about 0.355, and the content moves about 35 units
    // past the edge.
    const float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// The reference form lets the per-axis loops write through an index; 0 is x and anything else is
// y.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::OnSetUp() {
    // ViewRect casts this transform to UiRect without a check, so the replacement has to come
    // before anything that measures the view.
    if (dynamic_cast<UiRect*>(&GetTransform()) == nullptr) Owner().ReplaceTransform<UiRect>();
    // Bars filled in through the Ref accessors have no listener yet. Passing each one back through
    // its setter connects it.
    SetHorizontalScrollbar(_hBar.Get());
    SetVerticalScrollbar(_vBar.Get());
    // Start both records at the present place, so the initial position is not reported as a move
    // or measured as speed.
    if (UiRect* content = _content.Get()) _lastPosition = _prevPosition = content->AnchoredPosition();
    SyncScrollbars();
}

UiRect& ScrollRect::ViewRect() const {
    if (UiRect* viewport = _viewport.Get()) return *viewport;
    return static_cast<UiRect&>(GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const UiRect* content = _content.Get();
    // Without content the view stands in for it, so the two bounds match.
    if (content == nullptr) return ViewBounds();
    const Mat4 toView = ViewRect().WorldToLocal();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // Taking the extremes of all four corners in view space keeps the bounds right when the
    // content is scaled or rotated against the viewport.
    for (const Vec3& corner : content->WorldCorners()) {
        const Vec3 p = toView.TransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// The result is signed so that callers subtract it. With a view of 0..100 and content of 0..300,
// an extraMove of 20 puts the content's min at 20 and gives 20; taking that away brings the edge
// back to 0. Axes that are switched off stay at zero.
Vec2 ScrollRect::Overshoot(Vec2 extraMove) const {
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    // The bounds are shifted by the planned move, so a position can be tested before the content
    // is placed there.
    content.min = content.min + extraMove;
    content.max = content.max + extraMove;
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical)) continue;
        const float cmin = Axis(content.min, axis), cmax = Axis(content.max, axis);
        const float vmin = Axis(view.min, axis), vmax = Axis(view.max, axis);
        float& o = Axis(offset, axis);
        if (cmax - cmin < vmax - vmin) {
            // Content smaller than the view rests at the left / top.
            o = axis == 0 ? cmin - vmin : cmax - vmax;
        } else if (cmin > vmin) {
            o = cmin - vmin;
        } else if (cmax < vmax) {
            o = cmax - vmax;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vec2 anchoredPosition) {
    UiRect* content = _content.Get();
    if (content == nullptr) return;
    const Vec2 current = content->AnchoredPosition();
    // A locked axis keeps its current coordinate, so callers may pass a full position without
    // checking the flags.
    if (!_horizontal) anchoredPosition.x = current.x;
    if (!_vertical) anchoredPosition.y = current.y;
    if (anchoredPosition == current) return;
    content->SetAnchoredPosition(anchoredPosition);
    NotifyIfMoved();
}

// Gives the pointer in the viewport's local units, with a null camera when there is no canvas. On
// false the callers drop the event.
bool ScrollRect::LocalPointer(const PointerEventData& data, Vec2& local) const {
    const Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    return ViewRect().ScreenToLocalPoint(data.position, camera, local);
}

void ScrollRect::OnInitializeDrag(PointerEventData& data) {
    // Clearing the speed stops a running glide before the new drag takes over.
    if (data.button == PointerButton::Left) _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || _content.Get() == nullptr) return;
    // From the press, not from where the threshold was passed, so the content stays under the
    // finger.
    PointerEventData atPress = data;
    atPress.position = data.pressPosition;
    // If the press can't be projected, _dragging stays false and the OnDrag calls that follow are
    // ignored.
    if (!LocalPointer(atPress, _pointerStart)) return;
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || _content.Get() == nullptr) return;
    Vec2 local;
    if (!LocalPointer(data, local)) return;
    // Viewport units and the content's parent units agree when the content sits in the viewport,
    // which is how scroll views are built.
    Vec2 position = _contentStart + (local - _pointerStart);
    // Overshoot measures from where the content is now, so it gets the difference to the target
    // and not the target itself. As the target is built from _contentStart, the rubber effect
    // doesn't pile up from one event to the next.
    const Vec2 offset = Overshoot(position - _content->AnchoredPosition());
    if (_movement == MovementType::Clamped) {
        position = position - offset;
    } else if (_movement == MovementType::Elastic) {
        // In elastic mode the raw overshoot is swapped for its damped form: in a view of 100, an
        // overshoot of 100 becomes about 35, so the position is pulled back by about 65.
        const Bounds view = ViewBounds();
        const Vec2 size = view.max - view.min;
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) += Rubber(Axis(offset, axis), Axis(size, axis)) - Axis(offset, axis);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // _velocity is left as it is, since OnAfterFrame turns it into the glide.
    if (data.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    UiRect* content = _content.Get();
    if (content == nullptr || !IsActiveAndEnabled()) return;
    Vec2 delta = data.scrollDelta;
    // A one-axis view takes the main wheel for its axis.
    if (_horizontal && !_vertical && delta.x == 0) delta.x = -delta.y;
    if (_vertical && !_horizontal) delta.x = 0;
    // A positive wheel y lowers the content and so shows what is higher up. In a view that only
    // scrolls sideways the y part is still computed here, but MoveContentTo discards it.
    Vec2 position = content->AnchoredPosition() + Vec2{-delta.x, -delta.y} * _sensitivity;
    // The wheel stops hard at the edge in elastic mode too; only a drag gets the rubber stretch.
    if (_movement != MovementType::Unrestricted)
        position = position - Overshoot(position - content->AnchoredPosition());
    // Otherwise an earlier glide would go on moving the content after the wheel step.
    _velocity = {};
    MoveContentTo(position);
    data.Use();
}

void ScrollRect::OnAfterFrame() {
    UiRect* content = _content.Get();
    if (content == nullptr) return;
    const auto dt = static_cast<float>(Engine::Current().UnscaledDeltaTime());
    // The drag speed below divides by dt, so a frame without elapsed time is skipped.
    if (dt <= 0) return;
    const Vec2 before = content->AnchoredPosition();
    Vec2 position = before;
    const Vec2 offset = Overshoot({});
    // The content moves by itself only when no drag holds it, and only if it is out of bounds or
    // still has speed.
    if (!_dragging && (!(offset == Vec2{}) || !(_velocity == Vec2{}))) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(_velocity, axis);
            float& p = Axis(position, axis);
            const float o = Axis(offset, axis);
            if (_movement == MovementType::Elastic && o != 0) {
                // Spring back: most of the way within `elasticity` seconds.
                const float k = 1 - std::exp(-dt * 4 / std::max(_elasticity, 1e-3f));
                // With an elasticity of 0.1 a frame of 0.016 s covers about 47% of the remaining
                // way, and 0.1 s covers about 98%. The curve alone would never quite arrive, so
                // the last half unit is taken in one step.
                p -= std::fabs(o) < 0.5f ? o : o * k;
                v = 0;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135 a speed of 1000 is 135 after one second. Below 1 unit per second it is cut
                // to zero, which ends the glide.
                v *= std::pow(_deceleration, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide may have carried the content past an edge in this frame, so clamped mode takes
        // the excess off before the move.
        if (_movement == MovementType::Clamped) position = position - Overshoot(position - before);
        MoveContentTo(position);
    }
    if (_dragging && _inertia) {
        // Follow the drag's speed, smoothed, so a flick keeps going after release.
        const Vec2 speed = (content->AnchoredPosition() - _prevPosition) * (1 / dt);
        // At 0.016 s per frame the speed moves 16% of the way to the new sample, and from 0.1 s on
        // it takes the sample whole. Holding the pointer still before release therefore lets the
        // speed die down.
        const float t = std::min(1.0f, dt * 10);
        _velocity = _velocity + (speed - _velocity) * t;
    }
    // Recorded on frames without a drag too, so the first sample of a new drag doesn't include
    // older movement.
    _prevPosition = content->AnchoredPosition();
    // Catches moves made directly on the content rect, which don't pass through MoveContentTo.
    NotifyIfMoved();
}

// The share of the hidden length that lies before the view's min edge. With a view of 0..100 and
// content of -50..250, free is 200 and shift is 50, which gives 0.25. The result is not clamped,
// so stretched content reads below 0 or above 1.
Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float free = (Axis(content.max, axis) - Axis(content.min, axis)) -
                           (Axis(view.max, axis) - Axis(view.min, axis));
        const float shift = Axis(view.min, axis) - Axis(content.min, axis);
        // Content as long as the view leaves nothing to divide by, so the value is one of the two
        // ends.
        if (std::fabs(free) < 1e-4f)
            Axis(out, axis) = shift > 0 ? 1.0f : 0.0f;
        else
            Axis(out, axis) = shift / free;
    }
    return out;
}

// Each axis moves and notifies by itself, so listeners may be called twice, the first time with
// only x changed.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    UiRect* content = _content.Get();
    if (content == nullptr) return;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    const float free =
        (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // The inverse of NormalizedPosition: for a view min of 0, a free length of 200 and a value of
    // 0.25, the content's min belongs at -50. Values outside 0..1 are accepted and place the
    // content past the edge.
    const float wantedMin = Axis(view.min, axis) - value * free;
    Vec2 p = content->AnchoredPosition();
    Axis(p, axis) += wantedMin - Axis(c.min, axis);
    // Set even along an axis the user may not drag.
    bool& movable = axis == 0 ? _horizontal : _vertical;
    const bool was = movable;
    // MoveContentTo would hold a locked axis in place, so its flag is raised for this one call and
    // then put back.
    movable = true;
    MoveContentTo(p);
    movable = was;
    Axis(_velocity, axis) = 0;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = _hBar.Get(); old && old != bar)
        old->OnValueChanged().RemoveListener(Delegate<float>(this, &ScrollRect::OnHorizontalBar));
    _hBar = bar;
    if (bar) {
        // Removing first keeps a single registration when the same bar is set again, as OnSetUp
        // does.
        bar->OnValueChanged().RemoveListener(Delegate<float>(this, &ScrollRect::OnHorizontalBar));
        bar->OnValueChanged().AddListener(Delegate<float>(this, &ScrollRect::OnHorizontalBar));
    }
    SyncScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = _vBar.Get(); old && old != bar)
        old->OnValueChanged().RemoveListener(Delegate<float>(this, &ScrollRect::OnVerticalBar));
    _vBar = bar;
    if (bar) {
        bar->OnValueChanged().RemoveListener(Delegate<float>(this, &ScrollRect::OnVerticalBar));
        bar->OnValueChanged().AddListener(Delegate<float>(this, &ScrollRect::OnVerticalBar));
    }
    SyncScrollbars();
}

void ScrollRect::OnHorizontalBar(float value) {
    // SyncScrollbars sets bar values itself; without this check that echo would move the content
    // again, to the clamped or snapped value of the bar.
    if (!_updatingBars) SetHorizontalNormalizedPosition(value);
}

void ScrollRect::OnVerticalBar(float value) {
    if (!_updatingBars) SetVerticalNormalizedPosition(value);
}

void ScrollRect::SyncScrollbars() {
    if (_content.Get() == nullptr) return;
    _updatingBars = true;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const Vec2 n = NormalizedPosition();
    const Vec2 viewSize = view.max - view.min, contentSize = content.max - content.min;
    if (Scrollbar* bar = _hBar.Get()) {
        // The handle's length is the visible share: a view of 200 over content of 800 gives 0.25.
        bar->SetSize(contentSize.x > 0 ? std::clamp(viewSize.x / contentSize.x, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(n.x);
    }
    if (Scrollbar* bar = _vBar.Get()) {
        bar->SetSize(contentSize.y > 0 ? std::clamp(viewSize.y / contentSize.y, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(n.y);
    }
    _updatingBars = false;
}

void ScrollRect::NotifyIfMoved() {
    UiRect* content = _content.Get();
    if (content == nullptr) return;
    const Vec2 now = content->AnchoredPosition();
    if (now == _lastPosition) return;
    // Stored before the bars and listeners run, so a nested call at the same position returns
    // early and doesn't notify again.
    _lastPosition = now;
    SyncScrollbars();
    _onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Stage
