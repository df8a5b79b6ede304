#pragma once
// The render back-end factory: a window, an offscreen software surface or nothing at all.

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace Stage {

struct EngineOptions;

struct RenderDeviceOptions {
    RenderBackend backend = RenderBackend::Offscreen;
    int width = 720;  // the design screen
    int height = 1280;
    std::string title;  // the window's, from the app's identity
};

/// The backend the engine's options ask for: their own choice, else offscreen when headless and a
/// window otherwise.
RenderBackend BackendFor(const EngineOptions& options);

/// Makes a device. Throws InvalidOperationError, with SDL's reason, when it cannot be made (no
/// display for a window, an impossible size).
std::unique_ptr<RenderDevice> CreateRenderDevice(const RenderDeviceOptions& options);

}  // namespace Stage
