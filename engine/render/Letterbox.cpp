/*
 * Fits the design screen into a window or display by one uniform scale, the smaller of the two
 * axis ratios, so both sides fit. WindowToScreen takes the box FitLetterbox computed and undoes
 * its offset and scale, flipping y as well. Sizes of zero or less get a fallback before any
 * division.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Stage {

LetterboxRect FitLetterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    // An 800 × 600 screen in a 1600 × 900 window has ratios 2 and 1.5, giving a 1200 × 900 box
    // with 200 left on each side.
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
    const float w = static_cast<float>(screenWidth) * scale;
    const float h = static_cast<float>(screenHeight) * scale;
    return {(static_cast<float>(windowWidth) - w) * 0.5f, (static_cast<float>(windowHeight) - h) * 0.5f, w,
            h};
}

Vec2 WindowToScreen(Vec2 windowPoint, const LetterboxRect& box, int screenWidth, int screenHeight) {
    const float height = static_cast<float>(screenHeight);
    // The empty box FitLetterbox returns would mean dividing by zero, so here only y is flipped.
    if (box.width <= 0 || box.height <= 0) return {windowPoint.x, height - windowPoint.y};
    return {(windowPoint.x - box.x) * static_cast<float>(screenWidth) / box.width,
            height - (windowPoint.y - box.y) * height / box.height};
}

void FitWindowToDisplay(int screenWidth, int screenHeight, int displayWidth, int displayHeight,
                        float fraction, int& windowWidth, int& windowHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || displayWidth <= 0 || displayHeight <= 0) {
        windowWidth = std::max(1, screenWidth);
        windowHeight = std::max(1, screenHeight);
        return;
    }
    const float f = std::clamp(fraction, 0.1f, 1.0f);
    const float scale = std::min(static_cast<float>(displayWidth) * f / static_cast<float>(screenWidth),
                                 static_cast<float>(displayHeight) * f / static_cast<float>(screenHeight));
    // Rounded down to stay within the allowed share, yet at least one pixel.
    windowWidth = std::max(1, static_cast<int>(std::floor(static_cast<float>(screenWidth) * scale)));
    windowHeight = std::max(1, static_cast<int>(std::floor(static_cast<float>(screenHeight) * scale)));
}

}  // namespace Stage
