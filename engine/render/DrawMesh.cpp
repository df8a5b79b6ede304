/*
 * Appends quads to a mesh as indexed triangles and tells whether a mesh can be drawn without
 * blending.
 */
#include "engine/render/DrawMesh.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace Stage {

void DrawMesh::AddQuad(Vec2 ll, Vec2 lr, Vec2 ur, Vec2 ul, Color color, Vec2 uv0, Vec2 uv1) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({ll, color, {uv0.x, uv0.y}});
    vertices.push_back({lr, color, {uv1.x, uv0.y}});
    vertices.push_back({ur, color, {uv1.x, uv1.y}});
    vertices.push_back({ul, color, {uv0.x, uv1.y}});
    // With 4 vertices already present, base is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

bool DrawsOpaque(const DrawMesh& mesh) {
    // A mesh without vertices passes the colour test.
    return (!mesh.bitmap || mesh.bitmap->Opaque()) &&
           std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                       [](const DrawVertex& v) { return v.color.a >= 1; });
}

}  // namespace Stage
