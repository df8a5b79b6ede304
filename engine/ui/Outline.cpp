#include "engine/ui/Outline.h"

namespace Stage {

void Outline::ModifyMesh(DrawMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    const DrawMesh original = mesh;
    const Vec2 d = EffectDistance();
    // Each AddCopy puts its copy in front of everything so far, so all four end up below the
    // original.
    AddCopy(mesh, original, {d.x, d.y});
    AddCopy(mesh, original, {d.x, -d.y});
    AddCopy(mesh, original, {-d.x, d.y});
    AddCopy(mesh, original, {-d.x, -d.y});
}

}  // namespace Stage
