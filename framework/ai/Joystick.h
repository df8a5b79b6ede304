#pragma once
// Joystick: a virtual thumb-stick on a UI canvas. The component sits on the base image; a touch
// that starts inside the touch area moves the base under the finger (unless locked) and the knob
// follows the drag up to the radius, reporting each step as a JoystickData reading. The pointer is
// the primary one: mouse button 0, or the first touch.
//
// Coordinates: the pointer is read in screen pixels and drags are measured in canvas units
// (pixels over the canvas's scale factor). The base is placed under the finger through the
// canvas's camera, so the joystick works on overlay and camera canvases alike.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"
#include "framework/ai/JoystickData.h"

namespace TrellEngine {

class Joystick : public Stage::Component {
public:
    std::function<void()> OnTouchDown;
    /// Called for each drag step with the joystick's own reading record.
    std::function<void(const JoystickData&)> OnTouchMove;
    /// Called when the touch ends, also after one that began outside the area.
    std::function<void()> OnTouchUp;

    /// The knob image; may be empty (the readings then are not clamped to the radius).
    Stage::Ref<Stage::SceneObject> joystick;
    float joystickRadius = 200.0f;
    /// Where a touch may start: screen fractions, or canvas units when wider or taller than 1
    /// (converted before the first frame).
    Stage::Rect touchArea{0, 0, 1, 1};
    /// The base stays where it is placed instead of jumping to the touch.
    bool locked = false;

    const JoystickData& Data() const { return data; }
    const Stage::Rect& TouchArea() const { return touchArea; }
    bool IsOnArea() const { return isOnArea; }
    bool IsDragged() const { return isDragged; }

    bool enabled() const { return m_enabled; }
    /// Once started, writing also ends any touch (as Reset).
    void enabled(bool value);
    bool visible() const { return m_visible; }
    /// Once started, writing also shows or hides the images of the base and the knob.
    void visible(bool value);

    /// Ends the touch: not on the area, not dragged, base and knob back in place.
    void Reset();
    /// Unless locked, the base goes back to where it stood at the start; the knob always does.
    void ReplaceImmediate();

protected:
    void OnSetUp() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void TouchDown(Stage::Vec2 pointer);
    void TouchMove(Stage::Vec2 pointer);
    void TouchUp();
    void ApplyVisible();
    Stage::Vec2 ScreenSize() const;
    Stage::Vec3 ScreenToWorld(Stage::Vec2 screen, float z) const;
    Stage::Vec2 WorldToScreen(Stage::Vec3 world) const;

    JoystickData data;
    Stage::Vec3 touchOrigin;
    float scaleFactor = 1.0f;
    Stage::Ref<Stage::Transform> self;
    Stage::Vec3 selfDefaultPosition;
    Stage::Vec3 joystickDefaultLocalPos;
    bool isStarted = false;
    bool isOnArea = false;
    bool isDragged = false;
    bool m_enabled = true;
    bool m_visible = true;
};

}  // namespace TrellEngine
