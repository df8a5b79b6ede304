#pragma once
// SvgRoot: what an SVG document's root element says about its size, read from the text alone, so
// a picture learns its natural size without rasterising it (a document may declare any size), and
// the root rewritten so the rasteriser fills a box of another aspect (a picture stretched on
// screen is rasterised at the size it is shown, not at a larger one of its own aspect) or draws
// only a part of the picture (a band of a large raster).

#include <optional>
#include <string>
#include <string_view>

namespace Stage {

struct SvgRoot {
    float width = 0, height = 0;  // the natural size in pixels (96 per inch)
    bool hasViewBox = false;
    float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    bool stretches = false;                // preserveAspectRatio="none"
    std::size_t tagBegin = 0, tagEnd = 0;  // the root's start tag, '<' to past '>'
};

/// The root element's size: its width and height (in px, pt, pc, mm, cm, in or plain numbers),
/// else its viewBox. Null when there is no root or no size it can tell without drawing.
std::optional<SvgRoot> ReadSvgRoot(std::string_view text);

/// The document with its root sized `width` × `height` and its content stretched to fill that,
/// as the natural picture would look stretched. Null when the root keeps an aspect of its own
/// inside the natural size (a viewBox of another shape), which a stretch cannot reproduce.
std::optional<std::string> StretchedSvg(std::string_view text, const SvgRoot& root, int width, int height);

/// A box of the document's content, in its own units (its viewBox's, or natural pixels without
/// one), the upper left at (x, y), stretched over `width` × `height` pixels: drawn at its natural
/// size, the document gives that part of a larger raster alone (a band a worker draws).
std::optional<std::string> SvgWindow(std::string_view text, const SvgRoot& root, float x, float y,
                                     float boxWidth, float boxHeight, int width, int height);

}  // namespace Stage
