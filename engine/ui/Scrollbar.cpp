/*
 * Keeps a value and a handle size, both 0..1, and shows them by setting the handle's anchors
 * within its parent rect, the track. Pointer and key input is turned into a value and goes through
 * SetValue to Set, which snaps it, redraws the handle and notifies only on a real change. A press
 * decides between grabbing the handle and paging, and leaves the grab offset that later drag
 * events rely on.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

float Snap(float value, int steps) {
    value = std::clamp(value, 0.0f, 1.0f);
    // N steps make N - 1 intervals: with 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. With 0 or 1
    // steps the value stays continuous.
    if (steps > 1) value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    return value;
}

}  // namespace

void Scrollbar::OnSetUp() {
    Selectable::OnSetUp();
    UpdateVisuals();
}

bool Scrollbar::Horizontal() const {
    return _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::Reversed() const {
    return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
    const float snapped = Snap(value, _steps);
    // Compared after snapping, so small drags within one step cause neither a redraw nor an event.
    if (snapped == _value) return;
    _value = snapped;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _steps = std::max(0, steps);
    // Snaps the present value to the new steps; listeners hear of it if that changes the value.
    Set(_value, true);
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(UiRect* rect) {
    _handle = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    UiRect* handle = _handle.Get();
    if (handle == nullptr) return;
    // The handle travels over the part of the track it doesn't cover. A value of 0.5 with size 0.2
    // spans 0.4..0.6.
    float lo = _value * (1 - _size);
    float hi = lo + _size;
    if (Reversed()) {
        // Mirrors the span for reversed directions: 0..0.2 becomes 0.8..1, so value 0 sits at the
        // far end.
        const float l = 1 - hi;
        hi = 1 - lo;
        lo = l;
    }
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    if (Horizontal()) {
        min.x = lo;
        max.x = hi;
    } else {
        min.y = lo;
        max.y = hi;
    }
    handle->SetAnchors(min, max);
}

// Gives the pointer's place as a fraction of the whole track, counted in the direction of growing
// value, less `offset`. It can fall outside 0..1 when the pointer leaves the track. On false,
// `fraction` is left untouched.
bool Scrollbar::TrackFraction(const PointerEventData& data, float offset, float& fraction) const {
    UiRect* handle = _handle.Get();
    UiRect* track = handle ? handle->ParentRect() : nullptr;
    if (track == nullptr) return false;
    const Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    Vec2 local;
    if (!track->ScreenToLocalPoint(data.position, camera, local)) return false;
    const Rect r = track->GetRect();
    const float length = Horizontal() ? r.width : r.height;
    if (length <= 0) return false;
    float t = Horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (Reversed()) t = 1 - t;
    fraction = t - offset;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Forgets any earlier grab, so a press on the track isn't taken for a hold on the handle.
    _draggingHandle = false;
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    float t = 0;
    if (!TrackFraction(data, 0, t)) return;
    const float start = _value * (1 - _size);
    if (t >= start && t <= start + _size) {
        // Grabbed the handle: keep the grab point under the pointer while dragging.
        _grabOffset = t - start;
        _draggingHandle = true;
        return;
    }
    // The track: one page towards the pointer.
    SetValue(_value + (t < start ? -_size : _size));
}

void Scrollbar::OnInitializeDrag(PointerEventData& data) {
    // Lets the handle follow the pointer from the smallest movement.
    data.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (!_draggingHandle) {
        float t = 0;
        // The drag began off the handle, after a press on the track. Measuring the offset from the
        // handle's present start keeps it from jumping to the pointer.
        if (TrackFraction(data, 0, t)) _grabOffset = t - _value * (1 - _size);
        _draggingHandle = true;
    }
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable() || !_draggingHandle) return;
    float start = 0;
    if (!TrackFraction(data, _grabOffset, start)) return;
    const float free = 1 - _size;
    // Undoes the scaling in UpdateVisuals: a start of 0.6 with size 0.2 gives 0.6 / 0.8 = 0.75. A
    // handle that fills the track has no room to move, so the value is 0.
    SetValue(free > 0 ? start / free : 0);
}

void Scrollbar::OnMove(AxisEventData& data) {
    if (!IsInteractable()) return;
    // One key move is exactly one step, 0.25 with 5 steps, or a tenth of the range when the bar is
    // continuous.
    const float step = _steps > 1 ? 1.0f / static_cast<float>(_steps - 1) : 0.1f;
    const float sign = MoveSign(data.moveDir, Horizontal(), Reversed());
    // A move that has no sign for this bar is left unused.
    if (sign == 0) return;
    SetValue(_value + sign * step);
    data.Use();
}

}  // namespace Stage
