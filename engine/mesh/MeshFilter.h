#pragma once
// MeshFilter: holds the mesh its object shows (drawn by the MeshRenderer beside it).

#include <memory>

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"

namespace Stage {

class MeshFilter : public Component {
public:
    /// The shared mesh; null until set. Changing it changes it for every filter holding it.
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Stage
