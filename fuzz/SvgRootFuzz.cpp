// libFuzzer target: any bytes as an SVG document. The root reader finds a start tag inside the
// text with a positive, finite size, or nothing; a stretched document reads back at the size it
// was stretched to, and a window of it at its size and box.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/SvgRoot.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes pick the size to stretch to (1 to 256 pixels each way).
    const int width = data[0] + 1, height = data[1] + 1;
    const std::string text = Fuzz::Text(data + 2, size - 2);
    const auto root = Stage::ReadSvgRoot(text);
    if (!root) return 0;
    Check(root->tagBegin < root->tagEnd && root->tagEnd <= text.size());
    Check(text.compare(root->tagBegin, 4, "<svg") == 0 && text[root->tagEnd - 1] == '>');
    Check(std::isfinite(root->width) && std::isfinite(root->height) && root->width > 0 && root->height > 0);
    // A window (a band of a larger raster) reads back at its size, showing its box.
    const auto window = Stage::SvgWindow(text, *root, 0, 1.5f, 10, 20, width, height);
    if (window) {
        const auto band = Stage::ReadSvgRoot(*window);
        Check(band && band->width == static_cast<float>(width) && band->height == static_cast<float>(height));
        Check(band->hasViewBox && band->viewX == 0 && band->viewY == 1.5f && band->viewWidth == 10 &&
              band->viewHeight == 20 && band->stretches);
    }
    const auto stretched = Stage::StretchedSvg(text, *root, width, height);
    if (!stretched) return 0;
    const auto again = Stage::ReadSvgRoot(*stretched);
    Check(again && again->width == static_cast<float>(width) && again->height == static_cast<float>(height));
    Check(again->stretches);
    return 0;
}
