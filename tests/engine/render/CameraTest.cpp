// Camera projection between the world and screen points (origin lower left), and the main camera.
#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, ProjectsBetweenWorldAndScreenBothWays) {
    camera->GetTransform().SetPosition({1, 2, -10});
    EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 0.01f);
    const Vec2 centre = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 50);
    EXPECT_FLOAT_EQ(centre.y, 100);
    const Vec2 upRight = camera->WorldToScreenPoint({1.3f, 2.5f, 0});
    EXPECT_NEAR(upRight.x, 80, 1e-3);
    EXPECT_NEAR(upRight.y, 150, 1e-3);  // y up
    const Vec3 back = camera->ScreenToWorldPoint({80, 150});
    EXPECT_NEAR(back.x, 1.3f, 1e-5);
    EXPECT_NEAR(back.y, 2.5f, 1e-5);
    EXPECT_FLOAT_EQ(back.z, -10);

    // Rolled a quarter turn: what is above the camera shows to the right.
    camera->GetTransform().SetEuler({0, 0, 90});
    const Vec2 rolled = camera->WorldToScreenPoint({1, 2.5f, 0});
    EXPECT_NEAR(rolled.x, 100, 1e-3);
    EXPECT_NEAR(rolled.y, 100, 1e-3);
    const Vec3 rolledBack = camera->ScreenToWorldPoint(rolled);
    EXPECT_NEAR(rolledBack.x, 1, 1e-5);
    EXPECT_NEAR(rolledBack.y, 2.5f, 1e-5);

    camera->SetViewport({0.5f, 0, 0.5f, 0.5f});  // 50 × 100 pixels at the lower right
    camera->GetTransform().SetEuler({0, 0, 0});
    const Vec2 inView = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(inView.x, 75);
    EXPECT_FLOAT_EQ(inView.y, 50);
    EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 0.02f);
}

TEST_F(CameraTest, MainPrefersTheMainCameraByNameAndSkipsDisabledOnes) {
    camera->Owner().SetName("Scene Camera");
    Camera* other = SceneObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);  // the first found
    Camera* main = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Stage::RenderTest
