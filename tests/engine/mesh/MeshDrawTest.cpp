// Drawing meshes through a perspective camera: projection and rays, depth order, faces turned
// away, the near plane, see-through materials, and the visibility call-ins.
#include <gtest/gtest.h>

#include "tests/engine/mesh/MeshFixture.h"

namespace Stage::RenderTest {
namespace {

using MeshDrawTest = MeshFixture;

TEST_F(MeshDrawTest, PerspectiveProjectsAndCastsRaysThroughTheSameScreenPoints) {
    const Vec2 centre = camera->WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(centre.x, 50, 1e-4);
    EXPECT_NEAR(centre.y, 100, 1e-4);
    const Vec2 up = camera->WorldToScreenPoint({0.5f, 1, 2});  // half way to the top at depth 2
    EXPECT_NEAR(up.x, 75, 1e-4);
    EXPECT_NEAR(up.y, 150, 1e-4);
    camera->GetTransform().SetPosition({3, 1, -4});
    camera->GetTransform().SetEuler({20, 30, 0});
    const Vec3 target{4, 2, 6};
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    const Vec3 toTarget = Normalized(target - ray.origin);
    EXPECT_NEAR(ray.direction.Dot(toTarget), 1, 1e-5);
    EXPECT_NEAR(Vec3::Distance(ray.origin, camera->GetTransform().Position()), 0.3f,
                0.2f);  // on the near plane
}

TEST_F(MeshDrawTest, NearerMeshesCoverFartherOnesWhateverTheOrderTheyWereAdded) {
    AddBox("Near", {0, 0, 3}, {1, 1, 1}, kRed);
    AddBox("Far", {0, 0, 6}, {4, 4, 1}, kBlue);
    EXPECT_EQ(Frame(50, 100), kRed);
    EXPECT_EQ(Pixel(50, 70), kBlue);  // the far box shows around the near one
    EXPECT_EQ(Pixel(2, 2), kBlack);
    // Front faces only: 6 faces, 3 seen at most, and here just the one facing the camera.
    EXPECT_EQ(world.GetEngine().Module<MeshScene>().DrawnTriangleCount(), 4u);
}

TEST_F(MeshDrawTest, CutsWhatCrossesTheNearPlaneAndDropsWhatIsBehind) {
    AddBox("Around", {0, 0, 0}, {1, 1, 1}, kGreen);  // the camera is inside: only the back wall shows
    EXPECT_EQ(Frame(50, 100), kBlack);               // its faces all turn away from inside
    AddBox("Behind", {0, 0, -5}, {1, 1, 1}, kRed);
    AddBox("Long", {0, -0.6f, 2}, {0.4f, 0.2f, 6}, kBlue);  // a floor strip from behind to ahead
    world.Step();
    EXPECT_EQ(Pixel(50, 180), kBlue);  // its near part, cut at the near plane, fills the bottom
    EXPECT_NE(Pixel(50, 100), kRed);
}

TEST_F(MeshDrawTest, SeeThroughMaterialsBlendWithWhatIsBehind) {
    AddBox("Wall", {0, 0, 6}, {8, 8, 1}, kBlue);
    AddBox("Glass", {0, 0, 3}, {1, 1, 1}, {255, 0, 0, 128}, true);
    const Rgba seen = Frame(50, 100);
    EXPECT_NEAR(seen[0], 128, 2);
    EXPECT_NEAR(seen[2], 127, 2);
}

struct VisibilityLog : Component {
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

TEST_F(MeshDrawTest, TellsTheObjectWhenNoCameraSeesItAnyMore) {
    MeshRenderer* box = AddBox("Box", {0, 0, 5}, {1, 1, 1}, kRed);
    auto* log = box->Owner().AddComponent<VisibilityLog>();
    world.Step(2);
    box->GetTransform().SetPosition({0, 0, -5});  // behind the camera
    world.Step(2);
    Camera* second = SceneObject::Create("Back")->AddComponent<Camera>();
    second->SetOrthographic(false);
    second->GetTransform().SetEuler({0, 180, 0});  // looking back along -z
    world.Step();
    EXPECT_EQ(log->calls, (std::vector<std::string>{"visible", "invisible", "visible"}));
    EXPECT_TRUE(box->IsVisible());
}

}  // namespace
}  // namespace Stage::RenderTest
