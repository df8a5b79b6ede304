/*
 * Keeps held buttons, held keys and live touches from frame to frame, and rebuilds the down, up,
 * scroll and text state on each Update. The constructor registers Update as a system in the input
 * dispatch phase, fed with the engine's events for that frame. Update clears the per-frame state,
 * ages the touches, applies the events in order and finally copies the touches into the list that
 * readers see.
 */
#include "engine/input/internal/InputTracker.h"

namespace Stage {

InputTracker::InputTracker(Engine& engine) : _engine(engine) {
    _system = engine.AddSystem(FramePhase::InputDispatch, [this] { Update(_engine.Input().ThisFrame()); });
}

// The registered system captures this, so it has to be removed before the tracker goes away.
InputTracker::~InputTracker() {
    _engine.RemoveSystem(_system);
}

// Angle brackets keep the fixed ids apart from plain key names. An Other key without a name gives
// an empty id, which Update ignores.
std::string InputTracker::KeyId(Key key, const std::string& name) {
    switch (key) {
        case Key::Space:
            return "<space>";
        case Key::Enter:
            return "<enter>";
        case Key::Escape:
            return "<escape>";
        case Key::Backspace:
            return "<backspace>";
        case Key::Delete:
            return "<delete>";
        case Key::Tab:
            return "<tab>";
        case Key::Left:
            return "<left>";
        case Key::Right:
            return "<right>";
        case Key::Up:
            return "<up>";
        case Key::Down:
            return "<down>";
        case Key::Home:
            return "<home>";
        case Key::End:
            return "<end>";
        case Key::Other:
            break;
    }
    return name;
}

void InputTracker::TouchEvent(const InputEvent& event) {
    const Vec2 screen = event.position;
    auto it = _touches.find(event.fingerId);
    if (event.kind == InputEventKind::PointerDown) {
        Touch touch;
        touch.fingerId = event.fingerId;
        touch.position = screen;
        touch.phase = TouchPhase::Began;
        // A second down for a known finger replaces the old touch, with its delta back at zero.
        _touches[event.fingerId] = touch;
        return;
    }
    if (it == _touches.end()) return;  // a move or up of a finger we never saw go down
    Touch& touch = it->second;
    // Deltas add up over the frame's events: moves from x 10 to 14 to 17 give 7. A touch that
    // began this frame stays Began when it moves, so its start is not hidden.
    touch.deltaPosition = touch.deltaPosition + (screen - touch.position);
    touch.position = screen;
    if (event.kind == InputEventKind::PointerUp)
        touch.phase = TouchPhase::Ended;
    else if (touch.phase != TouchPhase::Began)
        touch.phase = TouchPhase::Moved;
}

void InputTracker::Update(const std::vector<InputEvent>& events) {
    _mouseDown.clear();
    _mouseUp.clear();
    _keysDown.clear();
    _keysUp.clear();
    _typed.clear();
    _scroll = {};
    // Ended touches were reported last frame; the rest start this frame standing still.
    for (auto it = _touches.begin(); it != _touches.end();) {
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
            it = _touches.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.deltaPosition = {};
        ++it;
    }
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEventKind::PointerDown:
            case InputEventKind::PointerUp:
            case InputEventKind::PointerMove:
                // Pointer events with a finger id of zero or more are touches; a negative id means
                // the mouse.
                if (event.fingerId >= 0) {
                    TouchEvent(event);
                    break;
                }
                _mousePosition = event.position;
                if (event.kind == InputEventKind::PointerDown) {
                    _mouseDown.insert(event.button);
                    _mouseHeld.insert(event.button);
                } else if (event.kind == InputEventKind::PointerUp) {
                    _mouseUp.insert(event.button);
                    _mouseHeld.erase(event.button);
                }
                break;
            case InputEventKind::Wheel:
                _scroll = _scroll + event.wheel;
                break;
            case InputEventKind::KeyDown: {
                const std::string id = KeyId(event.key, event.text);
                if (id.empty()) break;
                // A repeated KeyDown for a held key inserts nothing and so reports no new press. A
                // key pressed and released within one frame shows as both down and up, but not
                // held.
                if (_keysHeld.insert(id).second) _keysDown.insert(id);
                break;
            }
            case InputEventKind::KeyUp: {
                const std::string id = KeyId(event.key, event.text);
                if (id.empty()) break;
                // A release counts only for a key that was seen going down.
                if (_keysHeld.erase(id) > 0) _keysUp.insert(id);
                break;
            }
            case InputEventKind::Text:
                _typed += event.text;
                break;
            case InputEventKind::AppPause:
            case InputEventKind::AppResume:
            case InputEventKind::FocusLost:
            case InputEventKind::FocusGained:
                break;
        }
    }
    // Rebuilt from the map, so touches can be read by index and come in ascending finger id.
    _touchList.clear();
    for (const auto& [id, touch] : _touches) _touchList.push_back(touch);
}

}  // namespace Stage
