#pragma once
// Scrollbar: a handle that slides inside its track; value 0..1 is the handle's place and size
// 0..1 its length as a part of the track. Dragging the handle moves it; pressing the track jumps
// towards the pointer by one page.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

class UiRect;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable,
                  public InitializeDragHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public MoveHandler {
public:
    float Value() const { return _value; }
    /// Clamped to 0..1 (and snapped to steps when numberOfSteps > 1).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    int NumberOfSteps() const { return _steps; }
    void SetNumberOfSteps(int steps);
    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);
    UiRect* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(UiRect* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializeDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

    Ref<UiRect>& HandleRectRef() { return _handle; }

protected:
    void OnSetUp() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool Horizontal() const;
    bool Reversed() const;
    /// The pointer's position along the track as 0..1 of the free track length.
    bool TrackFraction(const PointerEventData& data, float offset, float& fraction) const;

    float _value = 0, _size = 0.2f;
    int _steps = 0;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    Ref<UiRect> _handle;
    float _grabOffset = 0;  // where on the handle the drag began, in track fractions
    bool _draggingHandle = false;
    UiEvent<float> _onValueChanged;
};

}  // namespace Stage
