#pragma once
// Registers the mesh components with the component registry: MeshFilter { "mesh": path } and
// MeshRenderer { "materials": [path, ...] } (or "material": path).

namespace Stage {

void RegisterMeshComponents();

}  // namespace Stage
