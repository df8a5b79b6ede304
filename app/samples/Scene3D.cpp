#include "app/samples/Scene3D.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/MeshScene.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/render/Camera.h"
#include "framework/effects/SCameraTransparent.h"
#include "framework/effects/SMeshMergeManager.h"
#include "framework/effects/ShowFPS.h"

namespace Lumbra::Samples {
namespace {

using Stage::SceneObject;
using Stage::Vec3;

constexpr float kStreetEnd = 14.0f;

template <class T>
std::shared_ptr<T> Load(Stage::Engine& engine, const std::string& path) {
    auto asset = engine.Resources().Load<T>(path);
    if (!asset) throw Stage::InvalidOperationError("The 3D sample needs " + path);
    return asset;
}

SceneObject* Solid(const std::string& name, Vec3 at, std::shared_ptr<Stage::Mesh> mesh,
                   std::shared_ptr<Stage::Material> material, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform().SetPosition(at);
    o->AddComponent<Stage::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<Stage::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

/// Walks the capsule up and down the street, kept on the ground by gravity.
class Walker : public Stage::Component {
protected:
    void OnFrame() override {
        auto* controller = Owner().Get<Stage::CharacterController>();
        const float dt = static_cast<float>(Stage::Engine::Current().DeltaTime());
        const float z = GetTransform().Position().z;
        if ((z > kStreetEnd && _direction > 0) || (z < -kStreetEnd && _direction < 0))
            _direction = -_direction;
        _fall = controller->IsGrounded() ? 0.0f : _fall + 9.81f * dt;
        controller->Move({0, -std::max(_fall, 0.5f) * dt, _direction * 3.0f * dt});
    }

private:
    float _direction = 1;
    float _fall = 0;
};

/// Eight rows of houses across the street from the camera and posts along its edge, merged into
/// one mesh per material at creation.
void BuildStreet(Stage::Engine& engine) {
    auto house = Load<Stage::Material>(engine, "Samples/Scene3D/House");
    auto post = Load<Stage::Mesh>(engine, "Samples/Scene3D/Post");
    auto brick = Load<Stage::Material>(engine, "Samples/Scene3D/Brick");
    SceneObject* street = SceneObject::CreateInactive("Street");
    for (int i = 0; i < 360; ++i) {
        const int row = i % 8, column = i / 8;
        const float z = -30.0f + 60.0f * static_cast<float>(column) / 45.0f;
        const float height = 1.0f + static_cast<float>((i * 7) % 5) * 0.8f + static_cast<float>(row) * 0.5f;
        const Vec3 at{7.0f + 2.6f * static_cast<float>(row), height / 2, z};
        Solid("House", at, Stage::Mesh::MakeBox({1.8f, height, 1.1f}), house, street);
        if (row == 0 && column % 2 == 0) Solid("Post", {4.5f, 0, z}, post, brick, street);
    }
    street->AddComponent<TrellEngine::SMeshMergeManager>();
    street->SetActive(true);  // merges, then hides the sources
}

/// White walls between the street and the camera's side, with gaps. (A restored see-through
/// material is white again, so the walls are white to begin with.)
void BuildWalls(Stage::Engine& engine) {
    auto brick = Load<Stage::Material>(engine, "Samples/Scene3D/Wall");
    for (int i = 0; i < 5; ++i) {
        SceneObject* wall = Solid("Wall", {-3.0f, 1.25f, -12.0f + 6.0f * static_cast<float>(i)},
                                  Stage::Mesh::MakeBox({0.4f, 2.5f, 3.0f}), brick);
        wall->AddComponent<Stage::BoxCollider>();  // fitted to the wall's mesh
    }
}

}  // namespace

void BuildScene3D(Stage::Engine& engine) {
    engine.Module<Stage::MeshScene>().SetLightDirection({0.4f, -1.0f, 0.3f});
    SceneObject* ground = Solid("Ground", {0, -0.1f, 0}, Stage::Mesh::MakeBox({120, 0.2f, 120}),
                                Load<Stage::Material>(engine, "Samples/Scene3D/Ground"));
    ground->AddComponent<Stage::BoxCollider>();
    BuildStreet(engine);
    BuildWalls(engine);

    SceneObject* walker = Solid("Walker", {0, 1.05f, -kStreetEnd}, Stage::Mesh::MakeCapsule(0.5f, 2, 20, 6),
                                Load<Stage::Material>(engine, "Samples/Scene3D/Walker"));
    walker->AddComponent<Stage::CharacterController>();
    walker->AddComponent<Walker>();

    // The camera follows from the side, looking across the walls at the walker.
    SceneObject* eye = SceneObject::Create("Main Camera", walker);
    eye->GetTransform().SetLocalPosition({-9, 3.5f, 0});
    eye->GetTransform().SetEuler({15, 90, 0});
    auto* camera = eye->AddComponent<Stage::Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(55);
    camera->SetBackground({0.62f, 0.78f, 0.93f, 1});
    auto* seeThrough = eye->AddComponent<TrellEngine::SCameraTransparent>();
    seeThrough->RayOffset = {0, 0.5f, 0};
    seeThrough->DistancePercent = 85;  // stops short of the walker's own capsule
    // Frosted glass rather than a faint film: the wall still reads as a wall in front of it.
    seeThrough->color = {0.86f, 0.91f, 1.0f, 0.55f};
    Stage::Instantiate(*Load<Stage::Template>(engine, "Samples/Scene3D/Caption"));
    TrellEngine::ShowFPS::Init();
}

}  // namespace Lumbra::Samples
