/*
 * Rebuilds a mesh as a shifted, one-colour copy of its triangles followed by the triangles it
 * already had; an inactive effect or an empty mesh changes nothing.
 */
#include "engine/ui/Shadow.h"

namespace Stage {

void Shadow::AddCopy(DrawMesh& mesh, const DrawMesh& original, Vec2 offset) const {
    // The copy goes first so the original draws over it.
    DrawMesh copy;
    copy.vertices.reserve(original.vertices.size() + mesh.vertices.size());
    for (DrawVertex v : original.vertices) {
        v.position = v.position + offset;
        // With the default effect alpha of 0.5, a vertex at alpha 0.5 gets a copy at 0.25.
        const float alpha = _useGraphicAlpha ? _color.a * v.color.a : _color.a;
        v.color = {_color.r, _color.g, _color.b, alpha};
        copy.vertices.push_back(v);
    }
    copy.indices = original.indices;
    const int base = static_cast<int>(copy.vertices.size());
    copy.vertices.insert(copy.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // The old indices must skip the copy's vertices: after a 4-vertex copy, 0, 1, 2 become 4, 5,
    // 6.
    for (int i : mesh.indices) copy.indices.push_back(i + base);
    mesh.vertices = std::move(copy.vertices);
    mesh.indices = std::move(copy.indices);
}

void Shadow::ModifyMesh(DrawMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    const DrawMesh original = mesh;
    AddCopy(mesh, original, EffectDistance());
}

}  // namespace Stage
