#pragma once
// Input: the polling view of the player's input, as of the current frame. Mouse buttons and keys
// are held, went down this frame, or went up this frame; touches are listed by finger with their
// phase. Positions are screen pixels with the origin at the lower left, y up. Fed once per frame
// (input dispatch phase) from the engine's raw input by the InputTracker module; Install() makes
// sure the tracker runs from the first frame.

#include <string>

#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

namespace Stage {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, lower left origin
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    /// Creates the tracker of `engine` (once) so that it reads every frame's input.
    static void Install(Engine& engine);

    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    /// Wheel amount this frame.
    static Vec2 MouseScrollDelta();

    static int TouchCount();
    /// The i-th touch of this frame (0 ≤ i < TouchCount()); raises ArgumentError otherwise.
    static Touch GetTouch(int index);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Keys that arrive as Key::Other, by their name ("a", "F1").
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    /// Any key or mouse button went down this frame.
    static bool AnyKeyDown();
    static bool AnyKey();
    /// The text typed this frame.
    static std::string InputString();
};

}  // namespace Stage
