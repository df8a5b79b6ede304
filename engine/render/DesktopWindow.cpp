/*
 * Runs an SDL window from the engine's frame loop. The constructor starts video, opens the window,
 * makes its renderer and last registers two systems, one for events in the input phase and one for
 * drawing in the render phase. The destructor removes the systems first, so the loop cannot reach
 * a destroyed renderer, and the renderer goes before its window.
 */
#include "engine/render/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Errors.h"

namespace Stage {

struct DesktopWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

namespace {

/// The largest window of the screen's aspect that fits the display's usable area.
SDL_Rect FitToDisplay(int screenW, int screenH) {
    SDL_Rect usable{0, 0, screenW, screenH};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, screenW, screenH};
    // The tighter direction sets the scale, with 5 percent left free. A 720 by 1280 screen on a
    // usable area of 1920 by 1040 is limited by height to about 0.77, so the window is some 555
    // pixels wide. Small screens are scaled up the same way.
    const double scale = std::min(usable.w * 0.95 / screenW, usable.h * 0.95 / screenH);
    return {0, 0, std::max(1, static_cast<int>(screenW * scale)),
            std::max(1, static_cast<int>(screenH * scale))};
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, const std::string& title)
    : _impl(std::make_unique<Impl>()), _engine(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw InvalidOperationError(std::string("Cannot start the video system: ") + SDL_GetError());
    const SDL_Rect size = FitToDisplay(engine.ScreenWidth(), engine.ScreenHeight());
    _impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                     size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->window) throw InvalidOperationError(std::string("Cannot open a window: ") + SDL_GetError());
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED);
    // Software drawing is the fallback when no accelerated renderer can be made; the constructor
    // throws only if both fail.
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer)
        throw InvalidOperationError(std::string("Cannot draw in the window: ") + SDL_GetError());
    // Registered only once the renderer exists, because both callbacks hold this object and
    // Present draws without checking for null.
    _inputSystem = engine.AddSystem(FramePhase::Input, [this] { PollEvents(); });
    _renderSystem = engine.AddSystem(FramePhase::Render, [this] { Present(); });
}

DesktopWindow::~DesktopWindow() {
    _engine.RemoveSystem(_inputSystem);
    _engine.RemoveSystem(_renderSystem);
    if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::PollEvents() {
    SDL_Event event;
    // Empties the whole queue on each call; events other than quit are dropped.
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) _engine.Quit();
}

void DesktopWindow::Present() {
    // The cream of the game's background until the renderer draws the scene.
    SDL_SetRenderDrawColor(_impl->renderer, 0xff, 0xf6, 0xe6, 0xff);
    SDL_RenderClear(_impl->renderer);
    SDL_RenderPresent(_impl->renderer);
}

}  // namespace Stage
