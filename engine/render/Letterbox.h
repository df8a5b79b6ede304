#pragma once
// Letterbox: where the design screen sits inside a window of another size (scaled uniformly,
// centred, bars on the sides that do not fit), and how window points map back onto the screen.
// Pure arithmetic, shared by the window back end and its tests.

#include "engine/core/Math.h"

namespace Stage {

/// A rectangle inside the window, in window units, x and y its upper left corner.
struct LetterboxRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The largest rectangle of the screen's aspect that fits the window, centred.
LetterboxRect FitLetterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

/// A window point (origin top left, y down) as screen pixels of the design size (origin lower
/// left, y up, as input events and cameras take them).
/// Points on the bars map outside the screen (negative or past its size).
Vec2 WindowToScreen(Vec2 windowPoint, const LetterboxRect& box, int screenWidth, int screenHeight);

/// The window size to open: the screen's aspect, as large as fits `fraction` of the usable
/// display area (never larger than the display, at least 1 × 1).
void FitWindowToDisplay(int screenWidth, int screenHeight, int displayWidth, int displayHeight,
                        float fraction, int& windowWidth, int& windowHeight);

}  // namespace Stage
