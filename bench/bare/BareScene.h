#pragma once
// The bare SDL2 yardstick both windowed benchmarks measure lumbra against (scripts/bench runs it as
// bench/bare_sdl, bench/WindowFrameBench calls it in process): a window opened the way lumbra's
// window device opens its own (the design size fitted to the display, the same renderer flags,
// presents waiting for the display's refresh where the platform offers it), and a frame of one
// clear and 200 blended rectangles of 60 x 40. With a picture, an opaque full-screen texture is
// drawn over the clear first (what a frame showing a background picture, or a copy of one, pays
// at the least).

#include <SDL.h>

#include <string>

namespace Bare {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;  // drawn over the whole window first, when there is one
    int width = 0, height = 0;       // the window's pixels
};

/// Opens a window for a `width` × `height` design screen; false with SDL's reason in `error`.
/// Needs SDL's video system started.
bool Open(int width, int height, Window& out, std::string& error);
void Close(Window& window);
/// Gives the window its full-screen picture (a vertical gradient, opaque, a texel a pixel).
bool AddPicture(Window& window, std::string& error);
/// Draws frame number `frame` (the rectangles move with it); SDL_RenderPresent shows it.
void DrawFrame(const Window& window, long frame);

}  // namespace Bare
