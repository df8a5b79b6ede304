/*
 * Collects the mesh filters below the object, sorts them into groups and bakes each group into
 * chunk objects under a newly created object. Both combine methods gather filters through
 * FiltersBelow and hand them to CombineMesh, which does the splitting; they differ in how they
 * choose groups and materials. Set-up runs the per-material merge and only then deactivates the
 * source object. SaveFbx stands apart: it reads any object tree through Describe and changes
 * nothing in it.
 */
#include "framework/effects/SMeshMergeManager.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "framework/effects/AddBoxCollider.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

using MaterialList = std::vector<std::shared_ptr<Stage::Material>>;

// Points into the renderer's own list, so the result must not outlive the renderer. Null means
// there is no renderer, which callers check before use.
const MaterialList* SharedMaterialsOf(const Stage::MeshFilter& filter) {
    const auto* renderer = filter.Owner().Get<Stage::MeshRenderer>();
    return renderer ? &renderer->SharedMaterials() : nullptr;
}

nlohmann::json Vectors(const std::vector<Stage::Vec3>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const Stage::Vec3& v : list) out.push_back({v.x, v.y, v.z});
    return out;
}

// Recurses through all children, inactive ones included, unlike CollectFilters. Placements are
// local, so a node's place in the world follows only from its chain of parents.
nlohmann::json Describe(const Stage::SceneObject& object) {
    const Stage::Transform& t = object.GetTransform();
    const Stage::Quat q = t.LocalRotation();
    nlohmann::json node{{"name", object.Name()},
                        {"position", {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z}},
                        {"rotation", {q.x, q.y, q.z, q.w}},
                        {"scale", {t.LocalScale().x, t.LocalScale().y, t.LocalScale().z}}};
    if (const auto* filter = object.Get<Stage::MeshFilter>(); filter && filter->SharedMesh()) {
        const Stage::Mesh& mesh = *filter->SharedMesh();
        nlohmann::json uvs = nlohmann::json::array();
        for (const Stage::Vec2& uv : mesh.Uvs()) uvs.push_back({uv.x, uv.y});
        node["mesh"] = {{"vertices", Vectors(mesh.Vertices())},
                        {"normals", Vectors(mesh.Normals())},
                        {"uv", uvs},
                        {"triangles", mesh.Triangles()}};
    }
    if (const auto* renderer = object.Get<Stage::MeshRenderer>()) {
        nlohmann::json names = nlohmann::json::array();
        // An empty slot is written as an empty name, so that each name keeps the index of its
        // material slot.
        for (const auto& m : renderer->SharedMaterials()) names.push_back(m ? m->Name() : "");
        node["materials"] = names;
    }
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(Describe(*object.Child(i)));
    node["children"] = children;
    return node;
}

/// The filters of `object` and of its descendants that are active themselves. The hierarchy's
/// active state is not asked: set-up runs before the children are marked active.
void CollectFilters(Stage::SceneObject& object, std::vector<Stage::MeshFilter*>& out) {
    for (Stage::MeshFilter* filter : object.GetAll<Stage::MeshFilter>()) out.push_back(filter);
    // An inactive child cuts off its whole subtree, even where objects further down are active
    // themselves.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i)->ActiveSelf()) CollectFilters(*object.Child(i), out);
}

std::vector<Stage::MeshFilter*> FiltersBelow(Stage::SceneObject& object) {
    std::vector<Stage::MeshFilter*> out;
    CollectFilters(object, out);
    return out;
}

}  // namespace

void SMeshMergeManager::OnSetUp() {
    SameMaterialCombine();
    Owner().SetActive(false);
}

// Groups filters by the name of their first material; further materials on a renderer play no part
// in the choice. Different material objects with the same name share a group, which then takes the
// material list of its first filter unless CombineMats is set.
void SMeshMergeManager::SameMaterialCombine() {
    const std::vector<Stage::MeshFilter*> filters = FiltersBelow(Owner());
    Stage::Vec3 sum;
    std::vector<std::pair<std::string, std::vector<Stage::MeshFilter*>>> groups;  // first-seen order
    for (Stage::MeshFilter* filter : filters) {
        // Added before the checks below, so a filter left out of every group still counts in the
        // mean. Filters at (0, 5, 0) and (4, 1, 2) put the merged object at (2, 0, 1).
        sum += filter->GetTransform().Position();
        const MaterialList* materials = SharedMaterialsOf(*filter);
        if (!materials || materials->empty() || !materials->front()) continue;
        const std::string& name = materials->front()->Name();
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == name; });
        if (group == groups.end()) {
            groups.emplace_back(name, std::vector<Stage::MeshFilter*>{});
            // Taken anew because emplace_back may move the vector's storage and invalidate the
            // earlier iterator.
            group = groups.end() - 1;
        }
        group->second.push_back(filter);
    }
    // Dividing by 1 when there are no filters avoids 0 / 0 in the position.
    const float count = filters.empty() ? 1.0f : static_cast<float>(filters.size());
    Stage::SceneObject* merged = Stage::SceneObject::Create(Owner().Name());
    merged->GetTransform().SetPosition({sum.x / count, 0, sum.z / count});
    _merged = merged;
    if (IsAddCollider) merged->AddComponent<AddBoxCollider>();
    // A group exists only once a filter with a renderer and a first material has been found, so
    // front() and the dereferenced material list are valid here.
    for (const auto& [name, group] : groups)
        CombineMesh(&merged->GetTransform(), group,
                    CombineMats.empty() ? *SharedMaterialsOf(*group.front()) : CombineMats);
}

// Materials are told apart by object, not by name as in SameMaterialCombine, and are kept in
// first-seen order. CombineMats and IsAddCollider are not consulted, and the merged object is not
// moved to the filters' mean.
void SMeshMergeManager::MulityMaterialsCombine() {
    const std::vector<Stage::MeshFilter*> filters = FiltersBelow(Owner());
    MaterialList materials;
    for (Stage::MeshFilter* filter : filters)
        if (const MaterialList* own = SharedMaterialsOf(*filter))
            for (const auto& m : *own)
                if (m && std::find(materials.begin(), materials.end(), m) == materials.end())
                    materials.push_back(m);
    Stage::SceneObject* merged = Stage::SceneObject::Create(Owner().Name());
    _merged = merged;
    CombineMesh(&merged->GetTransform(), filters, materials);
}

void SMeshMergeManager::CombineMesh(Stage::Transform* tr, const std::vector<Stage::MeshFilter*>& list,
                                    const MaterialList& mats) {
    if (!tr) return;
    if (Stage::Transform* parent = TrParent.Get()) tr->SetParent(parent);
    // Chunks are named after the first material and numbered from 0, such as "Stone_0" and
    // "Stone_1"; without a first material the name is just "_0".
    const std::string prefix = (mats.empty() || !mats.front() ? std::string() : mats.front()->Name()) + "_";
    int number = 0;
    const auto startChunk = [&] {
        Stage::SceneObject* chunk = Stage::SceneObject::Create(prefix + std::to_string(number));
        chunk->AddComponent<Stage::MeshFilter>()->SetSharedMesh(std::make_shared<Stage::Mesh>(chunk->Name()));
        chunk->AddComponent<Stage::MeshRenderer>()->SetSharedMaterials(mats);
        return chunk;
    };
    const auto finish = [&](Stage::SceneObject* chunk, const std::vector<Stage::CombineInstance>& inputs) {
        chunk->Get<Stage::MeshFilter>()->SharedMesh()->CombineMeshes(inputs);
        chunk->SetParent(&tr->Owner());
    };
    // A chunk is opened before any filter is looked at, so even an empty list produces chunk 0.
    Stage::SceneObject* chunk = startChunk();
    std::vector<Stage::CombineInstance> inputs;
    std::size_t vertices = 0;
    for (Stage::MeshFilter* filter : list) {
        if (!filter || !filter->SharedMesh()) continue;
        inputs.push_back({filter->SharedMesh(), filter->GetTransform().LocalToWorld()});
        vertices += filter->SharedMesh()->VertexCount();
        // Tested after the mesh is added, so the mesh that passes the limit stays in this chunk
        // and no mesh is split. With meshes of 30,000 vertices the total goes 30,000, 60,000,
        // 90,000: the third closes the chunk and the fourth goes into the next.
        if (vertices > kChunkVertices) {
            finish(chunk, inputs);
            ++number;
            chunk = startChunk();
            inputs.clear();
            vertices = 0;
        }
    }
    // The last chunk is still open when the list ends and has to be combined here.
    finish(chunk, inputs);
}

bool SMeshMergeManager::SaveFbx(Stage::SceneObject* obj) {
    if (!obj) return false;
    const auto path = Stage::Engine::Current().PersistentDataPath() / "model.fbx";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Describe(*obj).dump();
    // One test covers both steps: writing to a stream that failed to open leaves it in the failed
    // state.
    if (!out) {
        Log::Error("SMeshMergeManager.SaveFbx: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace TrellEngine
