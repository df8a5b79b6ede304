#pragma once
// JoystickData: one reading of the on-screen joystick; the joystick reuses one record for every
// reading, so a listener copies what it keeps.

namespace TrellEngine {

struct JoystickData {
    /// Direction of the drag from atan2: -π to π, 0 is right, counter-clockwise.
    float radians = 0;
    /// The same in degrees, -180 to 180.
    float angle = 0;
    /// The same in degrees, 0 to 360.
    float angle360 = 0;
    /// Drag length over the radius: 0 to 1 while the joystick has a knob.
    float power = 0;
    /// Cosine and sine of the direction (a unit vector, not scaled by power).
    float x = 0, y = 0;
};

}  // namespace TrellEngine
