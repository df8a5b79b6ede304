#pragma once
// DesktopWindow: the game's window on a desktop. It opens at the screen's aspect, as large as fits
// the display, turns the window's close into a normal quit and presents each frame. Only this
// back end includes SDL's video headers.

#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace Stage {

class DesktopWindow {
public:
    /// Opens the window and plugs its event poll and presentation into the frame loop. Throws
    /// InvalidOperationError when no window can be opened.
    DesktopWindow(Engine& engine, const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

private:
    void PollEvents();
    void Present();

    struct Impl;
    std::unique_ptr<Impl> _impl;
    Engine& _engine;
    Engine::SystemId _inputSystem = 0;
    Engine::SystemId _renderSystem = 0;
};

}  // namespace Stage
