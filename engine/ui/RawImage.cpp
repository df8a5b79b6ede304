/*
 * Draws a chosen uv part of a picture stretched over the whole rectangle, or a plain coloured quad
 * when there is no picture. The uv rectangle drives the native size, the raster size and the
 * texture coordinates alike.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

namespace Stage {

void RawImage::SetNativeSize() {
    UiRect* rect = GetUiRect();
    if (!_picture || rect == nullptr) return;
    // Only the shown part counts: a picture 256 pixels wide with a uv width of 0.5 gives a width
    // of 128.
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                    std::round(static_cast<float>(_picture->Width()) * _uv.width));
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical,
                                    std::round(static_cast<float>(_picture->Height()) * _uv.height));
}

void RawImage::BuildMesh(DrawMesh& mesh, float pixelsPerUnit) {
    const Rect r = LocalRect();
    if (r.width == 0 || r.height == 0) return;
    if (_picture) {
        // Rasterise the whole picture so the shown part keeps the on-screen density.
        const float w = _uv.width != 0 ? std::fabs(r.width / _uv.width) : r.width;
        // Half the picture across 100 units needs a raster 200 units wide. A uv size of 0 falls
        // back to the rectangle to avoid dividing by zero, and fabs allows negative sizes, which
        // mirror the picture.
        const float h = _uv.height != 0 ? std::fabs(r.height / _uv.height) : r.height;
        mesh.bitmap = _picture->RasterAt(std::max(1, static_cast<int>(std::ceil(w * pixelsPerUnit))),
                                         std::max(1, static_cast<int>(std::ceil(h * pixelsPerUnit))));
    }
    const Vec2 ll{r.x, r.y};
    const Vec2 ur{r.x + r.width, r.y + r.height};
    // The uv origin is at the bottom but bitmap rows run top first, hence 1 - v.
    mesh.AddQuad(ll, {ur.x, ll.y}, ur, {ll.x, ur.y}, DrawnColor(), {_uv.x, 1 - _uv.y},
                 {_uv.x + _uv.width, 1 - (_uv.y + _uv.height)});
}

}  // namespace Stage
