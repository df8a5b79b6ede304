/*
 * Draws a picture as one world-space textured quad and reports the rectangle that encloses it.
 * Both paths take the unscaled extent from Size, offset it by the pivot and put the four corners
 * through the transform, so the bounds and the drawn quad agree. CollectDraws also works out how
 * many pixels to ask the picture for.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Stage {

Vec2 Sprite::Size() const {
    if (!_picture) return {};
    return {static_cast<float>(_picture->Width()) / Picture::PixelsPerUnit,
            static_cast<float>(_picture->Height()) / Picture::PixelsPerUnit};
}

bool Sprite::CullBounds(WorldRect& bounds) const {
    if (!_picture) return false;
    const Vec2 size = Size();
    const Mat4 world = GetTransform().LocalToWorld();
    // The offset puts the pivot on the transform's origin: a 2 by 1 sprite with pivot (0.5, 0.5)
    // starts at (-1, -0.5).
    const float x0 = -_pivot.x * size.x, y0 = -_pivot.y * size.y;
    const Vec3 corners[4] = {world.TransformPoint({x0, y0, 0}), world.TransformPoint({x0 + size.x, y0, 0}),
                             world.TransformPoint({x0 + size.x, y0 + size.y, 0}),
                             world.TransformPoint({x0, y0 + size.y, 0})};
    bounds = BoundsOf(corners);
    return true;
}

void Sprite::CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) {
    if (!_picture || GetColor().a <= 0) return;
    const Vec2 size = Size();
    const Mat4 world = GetTransform().LocalToWorld();
    const float x0 = -_pivot.x * size.x, y0 = -_pivot.y * size.y;
    const Vec3 ll = world.TransformPoint({x0, y0, 0});
    const Vec3 lr = world.TransformPoint({x0 + size.x, y0, 0});
    const Vec3 ur = world.TransformPoint({x0 + size.x, y0 + size.y, 0});
    const Vec3 ul = world.TransformPoint({x0, y0 + size.y, 0});
    if (context.worldUnitsPerPixel <= 0) return;
    if ((lr - ll).Length() / context.worldUnitsPerPixel < 0.01f ||
        (ul - ll).Length() / context.worldUnitsPerPixel < 0.01f)
        return;
    // Raster at the pixels the sprite covers on screen at rest, so SVG art stays crisp.
    const Vec3 scale = RasterScale(GetTransform());
    const float pixelsW = std::max(0.01f, size.x * std::fabs(scale.x) / context.worldUnitsPerPixel);
    const float pixelsH = std::max(0.01f, size.y * std::fabs(scale.y) / context.worldUnitsPerPixel);
    DrawMesh mesh;
    // The 0.01 subtracted before rounding up absorbs float noise: 64.005 pixels asks for 64, while
    // 64.5 asks for 65.
    mesh.bitmap = _picture->RasterAt(static_cast<int>(std::ceil(pixelsW - 0.01f)),
                                     static_cast<int>(std::ceil(pixelsH - 0.01f)));
    Vec2 uv0{0, 1}, uv1{1, 0};  // rows top first: v 1 is the bottom
    // Swapping texture coordinates instead of corners mirrors the image in place, so a flip does
    // not move an off-centre sprite about its pivot.
    if (_flipX) std::swap(uv0.x, uv1.x);
    if (_flipY) std::swap(uv0.y, uv1.y);
    mesh.AddQuad({ll.x, ll.y}, {lr.x, lr.y}, {ur.x, ur.y}, {ul.x, ul.y}, GetColor(), uv0, uv1);
    out.push_back(std::move(mesh));
}

}  // namespace Stage
