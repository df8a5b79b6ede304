/*
 * Switches the material list from shared to private copies on demand, reaches the mesh through the
 * filter on the same object, and joins or leaves the scene's draw list as the component is enabled
 * or disabled.
 */
#include "engine/mesh/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshScene.h"

namespace Stage {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownCopies = false;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty())
        _materials.push_back(std::move(material));
    else
        _materials.front() = std::move(material);
    _ownCopies = false;
}

// The copies overwrite the entries of _materials, so SharedMaterials() returns them too from then
// on; null entries stay null. Either setter clears the flag, so the next call copies the whole
// list again, entries that were already copies included.
const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
    if (!_ownCopies) {
        for (auto& material : _materials)
            if (material) material = material->Copy();
        _ownCopies = true;
    }
    return _materials;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    const auto& materials = Materials();
    return materials.empty() ? nullptr : materials.front();
}

MeshFilter* MeshRenderer::Filter() const {
    return Owner().Get<MeshFilter>();
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = Filter();
    if (!filter || !filter->SharedMesh()) return std::nullopt;
    return filter->SharedMesh()->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    Engine::Current().Module<MeshScene>().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (MeshScene* scene = Engine::Current().FindModule<MeshScene>()) scene->Remove(*this);
}

}  // namespace Stage
