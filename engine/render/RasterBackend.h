#pragma once
// RasterBackend: what turns fonts and pictures into pixels. The SDL back ends rasterise glyphs
// with SDL_ttf and decode PNG and SVG art with SDL_image; the headless ones only measure (glyph
// metrics from the pixel size, a PNG's size from its header, an SVG's from its root element) and
// hand out blank pixels of the right size, for runs that draw nothing. A font or picture keeps
// the back end it was made with for its whole life.

namespace Stage {

struct EngineOptions;

enum class RasterBackend {
    Sdl,       // real glyphs and art: windows and headless screenshots
    Headless,  // sizes and metrics only: the null renderer's runs
};

/// The rule: the options' own choice, else the headless back ends when nothing is drawn (the
/// null renderer) and the SDL ones when frames are drawn in a window or offscreen.
RasterBackend RasterBackendFor(const EngineOptions& options);
/// The running engine's back end; SDL without an engine (tools, benchmarks).
RasterBackend CurrentRasterBackend();

}  // namespace Stage
