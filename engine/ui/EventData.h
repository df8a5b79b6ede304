#pragma once
// The data that travels with UI events: the base (which event system, whether a handler used
// it), pointer data (one per mouse button or finger, kept across frames by the input module) and
// navigation data (arrow keys). Plain data: fields are public.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Stage {

class EventSystem;
class Graphic;
class GraphicRaycaster;

/// One graphic under a pointer, as a raycaster found it.
struct RaycastResult {
    Ref<SceneObject> object;
    Graphic* graphic = nullptr;  // valid during the frame it was found in
    GraphicRaycaster* raycaster = nullptr;
    int sortingOrder = 0;  // the graphic's canvas sorting order
    int depth = 0;         // draw order within the canvas (later draws above)
    Vec2 screenPosition;   // pixels, lower left origin
    Vec3 worldPosition;
    bool IsValid() const { return object.IsLive(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    /// Marks the event as handled; input fields and scroll views check it.
    void Use() { used = true; }
    /// The event system's selected object, or null.
    SceneObject* SelectedObject() const;

    EventSystem* eventSystem = nullptr;
    bool used = false;
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }

    /// -1, -2, -3: the mouse's left, right and middle buttons; 0 and up: finger ids.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position;        // screen pixels, lower left origin, y up
    Vec2 delta;           // since the previous frame
    Vec2 pressPosition;   // where the current press began
    Vec2 scrollDelta;     // wheel amount this frame
    int clickCount = 0;   // consecutive clicks on the same object
    float clickTime = 0;  // unscaled time of the last click
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over (handler or not)
    Ref<SceneObject> pointerPress;     // the object that took the down (its handler)
    Ref<SceneObject> rawPointerPress;  // the object hit at the down, handler or not
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;   // the object that takes drag events
    Ref<SceneObject> pointerClick;  // the object the last click went to
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every object that got an enter and no exit yet, innermost first.
    std::vector<Ref<SceneObject>> hovered;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// +1 or -1 for a move along a widget's axis (right or up is +1, flipped for a reversed widget);
/// 0 for a move across it.
inline float MoveSign(MoveDirection dir, bool horizontal, bool reversed) {
    float sign = 0;
    if (horizontal) {
        if (dir == MoveDirection::Right) sign = 1;
        if (dir == MoveDirection::Left) sign = -1;
    } else {
        if (dir == MoveDirection::Up) sign = 1;
        if (dir == MoveDirection::Down) sign = -1;
    }
    return reversed ? -sign : sign;
}

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Stage
