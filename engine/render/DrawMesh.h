#pragma once
// What every renderable hands to the renderer: coloured, optionally textured triangles in world
// space. Cameras turn world space into screen pixels; back ends only ever see screen pixels.
// A mesh drawn with a bitmap multiplies the bitmap's pixels by the vertex colours.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Stage {

class Bitmap;

struct DrawVertex {
    Vec2 position;  // world units (screen pixels once a camera has projected it)
    Color color;
    Vec2 uv;  // 0..1 over the texture; ignored without one
};

/// A clip rectangle in world units (x, y = lower left corner).
struct WorldRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DrawMesh {
    std::shared_ptr<const Bitmap> bitmap;  // null: plain vertex colours
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles; three per triangle
    std::optional<WorldRect> clip;

    /// Appends an axis-aligned quad (two triangles) given its four corners, lower left first and
    /// counter-clockwise, with uv from (u0, v0) at the lower left to (u1, v1) at the upper right.
    void AddQuad(Vec2 ll, Vec2 lr, Vec2 ur, Vec2 ul, Color color, Vec2 uv0 = {0, 1}, Vec2 uv1 = {1, 0});
};

/// True when every pixel the mesh draws is opaque (an opaque bitmap, or none, under opaque vertex
/// colours): drawn without blending it comes out the same, and it hides what lies beneath.
bool DrawsOpaque(const DrawMesh& mesh);

}  // namespace Stage
