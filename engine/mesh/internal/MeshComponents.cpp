/*
 * Teaches the component registry to fill a MeshFilter and a MeshRenderer from a template's fields,
 * loading meshes and materials along the way.
 */
#include "engine/mesh/internal/MeshComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace Stage {

void RegisterMeshComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<MeshFilter>("MeshFilter", [](MeshFilter& filter, FieldReader& fields) {
        if (fields.Has("mesh")) filter.SetSharedMesh(fields.Asset<Mesh>("mesh"));
    });
    registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& renderer, FieldReader& fields) {
        if (fields.Has("material")) renderer.SetSharedMaterial(fields.Asset<Material>("material"));
        // When both fields are given the list wins, since it replaces what "material" has just
        // set. With neither, the renderer's materials stay as they are.
        if (!fields.Has("materials")) return;
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& path : fields.Strings("materials")) {
            auto material = Engine::Current().Resources().Load<Material>(path);
            if (!material) fields.Fail("materials", "names no Material in the resource store: " + path);
            materials.push_back(std::move(material));
        }
        // An empty list clears the materials, and MeshScene then skips the renderer.
        renderer.SetSharedMaterials(std::move(materials));
    });
}

}  // namespace Stage
