/*
 * Turns the primary pointer into an on-screen stick. OnFrame reads the pointer and passes it on as
 * down, move and up; TouchDown decides whether the press belongs to the stick, and isOnArea
 * carries that answer to the later moves. Positions arrive in screen pixels and are divided by
 * scaleFactor, so the radius means the same at every canvas scale. OnFirstFrame has to remember
 * the rest positions before ReplaceImmediate can restore them, which isStarted guards.
 */
#include "framework/ai/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TrellEngine {
namespace {

/// The primary pointer this frame: mouse button 0, else the first touch.
struct Pointer {
    bool pressed = false, held = false, released = false;
    Stage::Vec2 position;
};

Pointer ReadPointer() {
    Pointer p;
    p.position = Stage::Input::MousePosition();
    p.pressed = Stage::Input::GetMouseButtonDown(0);
    p.held = Stage::Input::GetMouseButton(0);
    p.released = Stage::Input::GetMouseButtonUp(0);
    // The mouse wins: touch is read only when button 0 reports nothing this frame.
    if (!p.pressed && !p.held && !p.released && Stage::Input::TouchCount() > 0) {
        const Stage::Touch touch = Stage::Input::GetTouch(0);
        p.position = touch.position;
        p.pressed = touch.phase == Stage::TouchPhase::Began;
        p.released = touch.phase == Stage::TouchPhase::Ended || touch.phase == Stage::TouchPhase::Canceled;
        p.held = !p.released;
    }
    return p;
}

void ShowImage(Stage::SceneObject* object, bool show) {
    if (!object) return;
    if (auto* image = object->Get<Stage::Image>()) image->SetEnabled(show);
}

}  // namespace

void Joystick::enabled(bool value) {
    m_enabled = value;
    // Before the first frame only the flag is stored. Afterwards any call, on or off, ends a drag
    // and recentres the stick without calling OnTouchUp.
    if (isStarted) Reset();
}

void Joystick::visible(bool value) {
    m_visible = value;
    if (isStarted) ApplyVisible();
}

void Joystick::Reset() {
    isOnArea = false;
    isDragged = false;
    ReplaceImmediate();
}

void Joystick::ReplaceImmediate() {
    if (!isStarted) return;  // nothing remembered yet
    // TouchDown moves only a free base, so a locked one has nothing to go back from.
    if (!locked)
        if (Stage::Transform* base = self.Get()) base->SetPosition(selfDefaultPosition);
    if (Stage::SceneObject* knob = joystick.Get())
        knob->GetTransform().SetLocalPosition(joystickDefaultLocalPos);
}

void Joystick::OnSetUp() {
    Stage::Input::Install(Stage::Engine::Current());
}

void Joystick::OnFirstFrame() {
    self = &GetTransform();
    selfDefaultPosition = GetTransform().Position();
    const Stage::SceneObject* knob = joystick.Get();
    const Stage::Canvas* canvas = Stage::Canvas::Of(knob ? *knob : Owner());
    scaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
    // A side above 1 means the area was given in canvas units, and it is turned into fractions of
    // the screen. With scale factor 2 and a screen 1600 wide, a width of 400 becomes 400 * 2 /
    // 1600 = 0.5. An area already in fractions is kept.
    if (touchArea.width > 1 || touchArea.height > 1) {
        const Stage::Vec2 screen = ScreenSize();
        touchArea.x *= scaleFactor / screen.x;
        touchArea.width *= scaleFactor / screen.x;
        touchArea.y *= scaleFactor / screen.y;
        touchArea.height *= scaleFactor / screen.y;
    }
    if (knob) joystickDefaultLocalPos = knob->GetTransform().LocalPosition();
    // Must be set before ReplaceImmediate, which returns early without it.
    isStarted = true;
    isOnArea = false;
    isDragged = false;
    ReplaceImmediate();
    ApplyVisible();
}

void Joystick::OnFrame() {
    if (!m_enabled) return;
    const Pointer pointer = ReadPointer();
    if (pointer.pressed) TouchDown(pointer.position);
    // A press also counts as a move, so a locked stick pressed off centre answers in the same
    // frame. For a free stick the origin is the pointer itself, so that first move has distance 0
    // and stops early.
    if (pointer.held || pointer.pressed) TouchMove(pointer.position);
    if (pointer.released) TouchUp();
}

void Joystick::OnDisable() {
    if (isStarted) Reset();
}

void Joystick::TouchDown(Stage::Vec2 pointer) {
    const Stage::Vec2 screen = ScreenSize();
    const float fx = pointer.x / screen.x, fy = pointer.y / screen.y;
    // The far edges are excluded: with x 0 and width 0.5 on a screen 1600 wide, pixel 799 is
    // inside and 800 is outside.
    isOnArea = fx >= touchArea.x && fx < touchArea.x + touchArea.width && fy >= touchArea.y &&
               fy < touchArea.y + touchArea.height;
    if (!isOnArea) return;
    // A locked stick measures from the knob's place on the screen; a free one jumps to the pointer
    // and measures from there.
    if (locked) {
        const Stage::SceneObject* knob = joystick.Get();
        const Stage::Vec2 at =
            WorldToScreen(knob ? knob->GetTransform().Position() : GetTransform().Position());
        touchOrigin = {at.x, at.y, 0};
    } else {
        touchOrigin = {pointer.x, pointer.y, 0};
        GetTransform().SetPosition(ScreenToWorld(pointer, GetTransform().Position().z));
    }
    if (OnTouchDown) OnTouchDown();
}

void Joystick::TouchMove(Stage::Vec2 pointer) {
    if (!isOnArea) return;
    const Stage::Vec3 origin = touchOrigin / scaleFactor;
    const Stage::Vec3 at = Stage::Vec3(pointer.x, pointer.y, 0) / scaleFactor;
    float distance = Stage::Vec3::Distance(origin, at);
    // This close to the origin there is no usable direction: atan2(0, 0) gives 0, which would read
    // as a push to the right.
    if (distance < 0.01f) return;
    isDragged = true;
    const float radians = std::atan2(at.y - origin.y, at.x - origin.x);
    if (Stage::SceneObject* knob = joystick.Get()) {
        // The knob stops at the radius while the direction still follows the pointer. With radius
        // 100, a pointer 150 units away gives distance 100 and power 1; one at offset (30, 40)
        // gives distance 50 and power 0.5.
        distance = std::min(distance, joystickRadius);
        const Stage::Vec3 offset(distance * std::cos(radians), distance * std::sin(radians), 0);
        knob->GetTransform().SetLocalPosition(joystickDefaultLocalPos + offset);
    }
    if (!OnTouchMove) return;
    data.power = distance / joystickRadius;
    data.radians = radians;
    data.angle = radians * Stage::RadToDeg;
    // atan2 yields -180 to 180 degrees, so -90 becomes 270 here while angle keeps its sign.
    data.angle360 = data.angle < 0 ? data.angle + 360.0f : data.angle;
    data.x = std::cos(radians);
    data.y = std::sin(radians);
    // A copy of the callback: it may replace itself or destroy this joystick.
    auto callback = OnTouchMove;
    callback(data);
}

void Joystick::TouchUp() {
    isOnArea = false;
    isDragged = false;
    ReplaceImmediate();
    // The callback comes last, with the stick already back at rest, so no member is touched after
    // it.
    if (OnTouchUp) {
        auto callback = OnTouchUp;
        callback();
    }
}

void Joystick::ApplyVisible() {
    ShowImage(&Owner(), m_visible);
    ShowImage(joystick.Get(), m_visible);
}

Stage::Vec2 Joystick::ScreenSize() const {
    const Stage::Vec2 size = Stage::Canvas::ScreenSize();
    // An empty screen size counts as 1, because callers divide by it.
    return {size.x > 0 ? size.x : 1.0f, size.y > 0 ? size.y : 1.0f};
}

Stage::Vec3 Joystick::ScreenToWorld(Stage::Vec2 screen, float z) const {
    const Stage::Canvas* canvas = Stage::Canvas::Of(Owner());
    if (const Stage::Camera* camera = canvas ? canvas->EventCamera() : nullptr) {
        const Stage::Vec3 world = camera->ScreenToWorldPoint(screen);
        // Only x and y follow the pointer; the caller's z is kept, so the base stays at its own
        // depth.
        return {world.x, world.y, z};
    }
    return {screen.x, screen.y, z};  // no camera: the world is the screen
}

Stage::Vec2 Joystick::WorldToScreen(Stage::Vec3 world) const {
    const Stage::Canvas* canvas = Stage::Canvas::Of(Owner());
    if (const Stage::Camera* camera = canvas ? canvas->EventCamera() : nullptr)
        return camera->WorldToScreenPoint(world);
    return {world.x, world.y};
}

}  // namespace TrellEngine
