#pragma once
// The render fixture's 100 × 200 screen seen through a perspective camera at the origin looking
// along +z, and boxes placed in front of it.

#include <memory>
#include <string>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/MeshScene.h"
#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {

class MeshFixture : public RenderFixture {
protected:
    MeshFixture() {
        camera->SetOrthographic(false);
        camera->SetFieldOfView(90);  // 100 pixels from the centre to the top at depth 1
        camera->SetBackground(ToColor(kBlack));
        world.GetEngine().Module<MeshScene>().SetAmbient(1);  // flat colours, easy to read back
    }

    MeshRenderer* AddBox(const std::string& name, Vec3 at, Vec3 size, Rgba colour, bool transparent = false) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::MakeBox(size));
        auto* renderer = object->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>(
            FindShader(transparent ? "Legacy Shaders/Transparent/Diffuse" : "Mobile/Diffuse"), name);
        material->SetColor(ToColor(colour));
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

}  // namespace Stage::RenderTest
