/*
 * Maps the engine's options to a raster back end, and that back end to the font back end and
 * picture decoder that go with it, both handed out by reference.
 */
#include "engine/render/RasterBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/internal/FontBackend.h"
#include "engine/render/internal/PictureDecoder.h"
#include "engine/render/internal/RenderDeviceFactory.h"

namespace Stage {

RasterBackend RasterBackendFor(const EngineOptions& options) {
    // An explicit choice wins even over the null renderer, so a run that draws nothing can still
    // rasterise real art.
    if (options.rasterBackend) return *options.rasterBackend;
    return BackendFor(options) == RenderBackend::Null ? RasterBackend::Headless : RasterBackend::Sdl;
}

RasterBackend CurrentRasterBackend() {
    return Engine::Exists() ? RasterBackendFor(Engine::Current().Options()) : RasterBackend::Sdl;
}

const FontBackend& FontBackendFor(RasterBackend backend) {
    return backend == RasterBackend::Headless ? HeadlessFontBackend() : SdlFontBackend();
}

const PictureDecoder& PictureDecoderFor(RasterBackend backend) {
    return backend == RasterBackend::Headless ? HeadlessPictureDecoder() : SdlPictureDecoder();
}

}  // namespace Stage
