/*
 * Answers the static polling calls by forwarding them to the InputTracker of the current engine,
 * and keeps no state of its own. The tracker rebuilds its per-frame sets in the input dispatch
 * phase, so answers hold from one dispatch to the next. Key queries reach the tracker's string ids
 * through KeyId or directly by name.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/input/internal/InputTracker.h"

namespace Stage {
namespace {

InputTracker& Tracker() {
    // Looked up anew at each call rather than kept, so the answer follows whichever engine is
    // current.
    return Engine::Current().Module<InputTracker>();
}

}  // namespace

void Input::Install(Engine& engine) {
    // The result is not needed: asking for the module creates the tracker, whose constructor adds
    // the per-frame system.
    engine.Module<InputTracker>();
}

bool Input::GetMouseButton(int button) {
    return Tracker().MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Tracker().MouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Tracker().MouseUp(button);
}
Vec2 Input::MousePosition() {
    return Tracker().MousePosition();
}
Vec2 Input::MouseScrollDelta() {
    return Tracker().ScrollDelta();
}

int Input::TouchCount() {
    return static_cast<int>(Tracker().Touches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = Tracker().Touches();
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw ArgumentError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                            std::to_string(touches.size()) + " touches)");
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) {
    // Key::Other has no fixed id: KeyId gives an empty string, which Update does not record, so
    // the answer is false.
    return Tracker().KeyHeld(InputTracker::KeyId(key));
}
bool Input::GetKeyDown(Key key) {
    return Tracker().KeyDown(InputTracker::KeyId(key));
}
bool Input::GetKeyUp(Key key) {
    return Tracker().KeyUp(InputTracker::KeyId(key));
}
bool Input::GetKey(const std::string& name) {
    return Tracker().KeyHeld(name);
}
bool Input::GetKeyDown(const std::string& name) {
    return Tracker().KeyDown(name);
}
bool Input::GetKeyUp(const std::string& name) {
    return Tracker().KeyUp(name);
}
bool Input::AnyKeyDown() {
    return Tracker().AnyDown();
}
bool Input::AnyKey() {
    return Tracker().AnyHeld();
}
std::string Input::InputString() {
    return Tracker().TypedText();
}

}  // namespace Stage
