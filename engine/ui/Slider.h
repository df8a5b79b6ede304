#pragma once
// Slider: a value between a minimum and a maximum, set by dragging (or pressing) anywhere in its
// rectangle and by the arrow keys while selected. It stretches its fill rect up to the value and
// places its handle rect at it, through their anchors.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public InitializeDragHandler, public DragHandler, public MoveHandler {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    float Value() const { return _value; }
    /// Clamps (and rounds for whole numbers); listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    UiRect* FillRect() const { return _fill.Get(); }
    void SetFillRect(UiRect* rect);
    UiRect* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(UiRect* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

    Ref<UiRect>& FillRectRef() { return _fill; }
    Ref<UiRect>& HandleRectRef() { return _handle; }

protected:
    void OnSetUp() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
    bool Horizontal() const;
    bool Reversed() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
    UiEvent<float> _onValueChanged;
};

}  // namespace Stage
