#pragma once
// SMeshMergeManager: merges the meshes below its object into a few combined meshes at creation,
// one group per material, and then hides its own object (the merged copy stays). A merged chunk
// holds meshes until it passes 63 999 vertices; the next mesh starts a new chunk.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Material;
class MeshFilter;
class SceneObject;
class Transform;
}  // namespace Stage

namespace TrellEngine {

class SMeshMergeManager : public Stage::Component {
public:
    /// When not empty, every merged mesh gets these materials instead of its group's own.
    std::vector<std::shared_ptr<Stage::Material>> CombineMats;
    /// When set, the merged result is placed under it.
    Stage::Ref<Stage::Transform> TrParent;
    /// When true, the merged result gets an AddBoxCollider.
    bool IsAddCollider = false;

    /// Vertices a chunk may hold before the next mesh starts a new one.
    static constexpr std::size_t kChunkVertices = 63999;

    /// Merges per material: a new object named like this one at the filters' mean (x, 0, z).
    void SameMaterialCombine();
    /// Merges everything under one object with every distinct material.
    void MulityMaterialsCombine();
    /// Combines the filters' meshes (placed in the world) into chunks under `tr`.
    void CombineMesh(Stage::Transform* tr, const std::vector<Stage::MeshFilter*>& list,
                     const std::vector<std::shared_ptr<Stage::Material>>& mats);
    /// Writes `obj` and its subtree (names, placements, meshes, material names) to "model.fbx" in
    /// the persistent-data folder, as JSON text; false (logged) when it cannot be written.
    static bool SaveFbx(Stage::SceneObject* obj);

    /// The object the last combine made, or null.
    Stage::SceneObject* Merged() const { return _merged.Get(); }

protected:
    void OnSetUp() override;

private:
    Stage::Ref<Stage::SceneObject> _merged;
};

}  // namespace TrellEngine
