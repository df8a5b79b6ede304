/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle rects.
 * Presses, drags and arrow keys end in Set, as the value setters do; it clamps, stores, redraws
 * and then calls the listeners, in that order. Pointer input first becomes a fraction of the
 * track's length and goes through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Stage {

void Slider::OnSetUp() {
    Selectable::OnSetUp();
    // Assigned directly, so a correction made at set-up does not reach the listeners.
    _value = Clamp(_value);
    UpdateVisuals();
}

bool Slider::Horizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    // std::clamp requires lo <= hi, so the bounds are sorted in case _min is above _max.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
    // Set returns early when the value stays equal, yet its place can change: 5 is at 0.5 in 0..10
    // but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // This also stops the recursion when a listener sets the value it was just given.
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    // A falling range works too: with _min 10 and _max 0, a value of 8 gives -2 / -10 = 0.2.
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_min + (_max - _min) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(UiRect* rect) {
    _fill = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(UiRect* rect) {
    _handle = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    auto along = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (UiRect* fill = _fill.Get()) {
        Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // At n = 0.3 a normal fill spans 0 to 0.3 and a reversed one 0.7 to 1; the anchors across
        // the axis keep their values.
        lo = along(lo, Reversed() ? 1 - n : 0);
        hi = along(hi, Reversed() ? 1 : n);
        fill->SetAnchors(lo, hi);
    }
    if (UiRect* handle = _handle.Get()) {
        const float at = Reversed() ? 1 - n : n;
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The area the value spans: the handle's container, else the fill's, else the slider.
    UiRect* area = nullptr;
    if (UiRect* handle = _handle.Get()) area = handle->ParentRect();
    if (area == nullptr)
        if (UiRect* fill = _fill.Get()) area = fill->ParentRect();
    if (area == nullptr) area = dynamic_cast<UiRect*>(&GetTransform());
    if (area == nullptr) return;
    const Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    Vec2 local;
    if (!area->ScreenToLocalPoint(data.position, camera, local)) return;
    const Rect r = area->GetRect();
    const float length = Horizontal() ? r.width : r.height;
    if (length <= 0) return;
    // A pointer dragged past either end gives t outside 0..1, which SetNormalizedValue clamps.
    float t = Horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnInitializeDrag(PointerEventData& data) {
    // StandaloneInputModule::Press sets this flag to true just before the call, so it has to be
    // cleared on every press.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnMove(AxisEventData& data) {
    if (!IsInteractable()) return;
    // A range of 0..50 moves by 5 per key; whole numbers move by 1, since a smaller step could
    // round back to the old value.
    const float step = _wholeNumbers ? 1.0f : (_max - _min) * 0.1f;
    const float sign = MoveSign(data.moveDir, Horizontal(), Reversed());
    if (sign == 0) return;
    SetValue(_value + sign * step);
    data.Use();
}

}  // namespace Stage
