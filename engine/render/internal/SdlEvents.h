#pragma once
// SdlEvents: turns the window's SDL events into the engine's input events, in design-screen
// pixels through the letterbox. Part of the window back end; only its source includes SDL.

#include <cstdint>
#include <map>

struct SDL_Window;

namespace Stage {

class InputQueue;

class SdlEvents {
public:
    SdlEvents(SDL_Window* window, int screenWidth, int screenHeight)
        : _window(window), _screenWidth(screenWidth), _screenHeight(screenHeight) {}

    /// Drains SDL's queue into `queue`; `quit` is set when the window was closed.
    void Pump(InputQueue& queue, bool& quit);

private:
    /// A small id per finger (0 for the first finger down), freed when it lifts.
    int FingerId(std::int64_t sdlFinger, bool lifting);

    SDL_Window* _window;
    int _screenWidth, _screenHeight;
    std::map<std::int64_t, int> _fingers;
};

}  // namespace Stage
