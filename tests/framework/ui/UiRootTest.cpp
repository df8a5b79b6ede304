// The UI root the manager builds, and how the root, camera, canvas and event system components
// behave when some of their parts already exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiCanvas.h"
#include "framework/ui/UiEventSystem.h"
#include "framework/ui/UiRoot.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;
using Stage::SceneObject;

std::vector<std::string> ChildNames(const SceneObject& o) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.Child(i)->Name());
    return names;
}

TEST(UiRootTest, TheManagerBuildsTheUiTreeFarFromTheGame) {
    UiTesting::UiWorld ui;
    UiManager* manager = UiManager::Instance();
    SceneObject& managerObject = manager->Owner();
    EXPECT_EQ(managerObject.Name(), "[UiManager]");
    EXPECT_TRUE(ui.world.HasLine("<color=#878787>[Critical] UiManager Awake...</color>"));

    ASSERT_EQ(ChildNames(managerObject), std::vector<std::string>{"UiRoot"});
    SceneObject* root = managerObject.Child(0);
    EXPECT_EQ(root->GetTransform().Position(), Stage::Vec3(0, 1000, 0));
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"UiCamera", "UiCanvas", "EventSystem"}));
    SceneObject* canvasObject = root->Child(1);
    EXPECT_EQ(ChildNames(*canvasObject), (std::vector<std::string>{"Win", "Pop", "Tips"}));

    ASSERT_NE(manager->UiRoot.Get(), nullptr);
    EXPECT_EQ(&manager->UiRoot->Owner(), root);
    EXPECT_EQ(UiRoot::uiRoot.Get(), manager->UiRoot.Get());
    Stage::Camera* camera = manager->UiRoot->UiCamera->Camera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->Owner(), root->Child(0));
    EXPECT_EQ(camera->ClearFlags(), Stage::CameraClear::DepthOnly);
    EXPECT_EQ(camera->CullingMask(), Stage::Layers::Mask(Stage::Layers::UI));
    EXPECT_EQ(camera->Depth(), 10);

    UiCanvas* canvas = manager->UiRoot->UiCanvas.Get();
    EXPECT_EQ(&canvas->Owner(), canvasObject);
    EXPECT_EQ(canvasObject->Layer(), Stage::Layers::UI);
    EXPECT_EQ(canvas->Canvas->RenderMode(), Stage::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->Canvas->RenderCamera(), camera);
    EXPECT_NE(canvasObject->Get<Stage::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(canvas->CanvasScaler->ScaleMode(), Stage::UiScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas->CanvasScaler->ReferenceResolution(), Stage::Vec2(720, 1280));
    ASSERT_NE(UiManager::PanelRoot.Get(), nullptr);
    EXPECT_EQ(&UiManager::PanelRoot->Owner(), canvasObject);
    EXPECT_EQ(&PanelRoot::WinPanel->Owner(), canvasObject->Child(0));
    EXPECT_NE(dynamic_cast<WinPanel*>(PanelRoot::WinPanel.Get()), nullptr);
    EXPECT_NE(dynamic_cast<PopPanel*>(PanelRoot::PopPanel.Get()), nullptr);
    EXPECT_NE(dynamic_cast<TipsPanel*>(PanelRoot::TipsPanel.Get()), nullptr);
    // The layers were made before SetSize: their rectangles have no size.
    EXPECT_EQ(TrellEngine::StageExtend::GetRectTransform(ui.Win())->Size(), Stage::Vec2(0, 0));
    EXPECT_EQ(ui.Win()->Layer(), Stage::Layers::UI);

    SceneObject* events = root->Child(2);
    EXPECT_NE(events->Get<UiEventSystem>(), nullptr);
    EXPECT_NE(events->Get<Stage::EventSystem>(), nullptr);
    EXPECT_NE(events->Get<Stage::StandaloneInputModule>(), nullptr);
}

TEST(UiRootTest, ARootPlacedInTheSceneIsSwitchedOffForTheManagersOwn) {
    Stage::TestWorld world(UiTesting::Screen(720, 1280));
    auto* stray = SceneObject::Create("OldRoot");
    stray->AddComponent<UiRoot>();
    EXPECT_EQ(&UiRoot::uiRoot->Owner(), stray);
    UiManager::Instance();
    EXPECT_FALSE(stray->ActiveSelf());
    EXPECT_EQ(UiRoot::uiRoot.Get(), UiManager::Instance()->UiRoot.Get());
    // The old root's event system went inactive with it: the new root made its own.
    EXPECT_EQ(world.GetEngine().FindAll<UiEventSystem>().size(), 1u);
}

TEST(UiRootTest, ARootWithACameraBelowItIsReusedAndGetsOnlyAnEventSystem) {
    Stage::TestWorld world(UiTesting::Screen(720, 1280));
    auto* root = SceneObject::CreateInactive("Root");
    auto* cameraObject = SceneObject::Create("MyCamera", root);
    auto* uiCamera = cameraObject->AddComponent<UiCamera>();
    auto* canvasObject = SceneObject::Create("MyCanvas", root);
    auto* uiCanvas = canvasObject->AddComponent<UiCanvas>();
    UiRoot* component = root->AddComponent<UiRoot>();
    root->SetActive(true);

    EXPECT_EQ(component->UiCamera.Get(), uiCamera);
    EXPECT_EQ(component->UiCanvas.Get(), uiCanvas);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"MyCamera", "MyCanvas", "EventSystem"}));
    // Set up in hierarchy order, each found no camera or canvas under the root yet.
    EXPECT_NE(uiCamera->Camera.Get(), nullptr);
    EXPECT_EQ(uiCanvas->Canvas->RenderCamera(), uiCamera->Camera.Get());

    // A second root while an event system exists: no second one.
    auto* second = SceneObject::Create("Second");
    second->AddComponent<UiRoot>();
    EXPECT_EQ(world.GetEngine().FindAll<Stage::EventSystem>().size(), 1u);
    // A camera component under a root that already has a camera adds none.
    auto* extra = SceneObject::Create("Extra", root);
    auto* spare = extra->AddComponent<UiCamera>();
    EXPECT_EQ(UiRoot::uiRoot.Get(), component);  // the camera asks the first root in the scene
    EXPECT_EQ(spare->Camera.Get(), nullptr);
    EXPECT_EQ(spare->SetDepth(3), spare);  // chains without a camera
}

}  // namespace
