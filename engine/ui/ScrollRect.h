#pragma once
// ScrollRect: a scroll view. Its content rect moves inside its viewport by dragging and by the
// wheel; after a drag it glides on (inertia) and, in elastic mode, springs back inside the
// bounds. Put a RectClip on the viewport to clip the content. The normalized position is 0..1 per
// axis (0 = left / bottom).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace Stage {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    UiRect* Content() const { return _content.Get(); }
    void SetContent(UiRect* content) { _content = content; }
    /// Empty: the scroll view's own rect is the viewport.
    UiRect* Viewport() const { return _viewport.Get(); }
    void SetViewport(UiRect* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    /// Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    /// The part of the speed left after one second (0.135 by default).
    float DecelerationRate() const { return _deceleration; }
    void SetDecelerationRate(float rate) { _deceleration = rate; }
    /// Canvas units per wheel step.
    float ScrollSensitivity() const { return _sensitivity; }
    void SetScrollSensitivity(float units) { _sensitivity = units; }
    Scrollbar* HorizontalScrollbar() const { return _hBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return _vBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    /// Heard whenever the content moved, with the normalized position.
    UiEvent<Vec2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializeDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    Ref<UiRect>& ContentRef() { return _content; }
    Ref<UiRect>& ViewportRef() { return _viewport; }
    Ref<Scrollbar>& HorizontalScrollbarRef() { return _hBar; }
    Ref<Scrollbar>& VerticalScrollbarRef() { return _vBar; }

protected:
    void OnSetUp() override;
    void OnAfterFrame() override;

private:
    /// Places the content so that its normalized position along `axis` (0 x, 1 y) is `value`.
    void SetNormalizedAxis(int axis, float value);
    struct Bounds {
        Vec2 min, max;
    };
    UiRect& ViewRect() const;
    /// The content's bounds and the viewport's, both in the viewport's local units.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    /// How far the content must move to be back inside (zero when inside).
    Vec2 Overshoot(Vec2 extraMove) const;
    void MoveContentTo(Vec2 anchoredPosition);
    bool LocalPointer(const PointerEventData& data, Vec2& local) const;
    void SyncScrollbars();
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);
    void NotifyIfMoved();

    Ref<UiRect> _content;
    Ref<UiRect> _viewport;
    Ref<Scrollbar> _hBar;
    Ref<Scrollbar> _vBar;
    bool _horizontal = true, _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _deceleration = 0.135f;
    float _sensitivity = 1.0f;
    Vec2 _velocity;
    bool _dragging = false;
    Vec2 _pointerStart, _contentStart;
    Vec2 _lastPosition;  // content anchored position at the last notification
    Vec2 _prevPosition;  // content anchored position at the last after-frame call
    bool _updatingBars = false;
    UiEvent<Vec2> _onValueChanged;
};

}  // namespace Stage
