#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials, lit by the
// mesh scene's light and depth-sorted with every other mesh a camera sees. The renderer also
// tracks whether any camera sees its bounds and tells its object's components when that changes
// (became visible, became invisible), once per frame after drawing.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"
#include "engine/mesh/Material.h"

namespace Stage {

class MeshFilter;

class MeshRenderer : public Component {
public:
    /// The materials as assigned (shared with other renderers, or this renderer's own copies
    /// once Materials() made them).
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const {
        return _materials.empty() ? nullptr : _materials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// This renderer's own materials: on first use every shared material is replaced by a copy
    /// that only this renderer draws with, so changing them changes nothing else.
    const std::vector<std::shared_ptr<Material>>& Materials();
    std::shared_ptr<Material> GetMaterial();

    /// The mesh's box in world space; nothing without a filter holding a mesh.
    std::optional<Bounds> WorldBounds() const;
    MeshFilter* Filter() const;
    /// Whether a camera saw the bounds in the last rendered frame.
    bool IsVisible() const { return _visible; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshScene;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownCopies = false;
    bool _visible = false;
};

}  // namespace Stage
