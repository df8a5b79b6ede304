#pragma once
// InputEvent: one raw input happening, already in screen pixels of the design size with the
// origin at the lower left and y up, as cameras' screen points are (Camera::WorldToScreenPoint
// gives a point a tap can be injected at as it is). The window back end produces them, turning
// the window's y down round; tests and scripts inject them; the input facade and the UI event
// system consume them once per frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Stage {

enum class InputEventKind {
    PointerDown,  // mouse button or finger down
    PointerUp,
    PointerMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text,  // committed text input (UTF-8)
    // The application window: minimised or restored, keyboard focus lost or gained.
    AppPause,
    AppResume,
    FocusLost,
    FocusGained,
};

/// Keys the game and the UI care about; everything else arrives as Other with its name.
enum class Key { Other, Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    Vec2 position;         // pointer events: screen pixels, origin lower left, y up
    int button = 0;        // mouse: 0 left, 1 right, 2 middle
    int fingerId = -1;     // touch: the finger's id; -1 for the mouse
    Vec2 wheel;            // Wheel: scroll amount
    Key key = Key::Other;  // KeyDown / KeyUp
    std::string text;      // Text: the characters; KeyDown/KeyUp of Other: the key's name
};

/// The queue between the producers and the consumers of input. Producers push at any time (the
/// window back end during the Input phase, tests between frames); at the start of the
/// InputDispatch phase the engine turns everything pushed so far into this frame's events, which
/// every consumer may read during that frame.
class InputQueue {
public:
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }
    /// Called by the engine once per frame.
    void BeginFrame() {
        _frame.clear();
        _frame.swap(_pending);
    }
    const std::vector<InputEvent>& ThisFrame() const { return _frame; }

private:
    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _frame;
};

}  // namespace Stage
