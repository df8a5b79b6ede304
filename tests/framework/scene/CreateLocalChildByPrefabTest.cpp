// Template instances as children with a reset placement.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiRect.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {
namespace {

namespace fs = std::filesystem;

// Counts OnSetUp calls over all instances, because the component objects are created from the
// template and the tests hold no pointer to them. SetUp resets it for each test.
int g_setUps = 0;
class SetUpCounter : public Stage::Component {
protected:
    void OnSetUp() override { ++g_setUps; }
};

// The members depend on their order: assets is declared before world, so the files exist when the
// world is built over that folder.
class CreateLocalChildByPrefabTest : public ::testing::Test {
protected:
    static Stage::TestWorld::Options WithAssets(const fs::path& dir) {
        Stage::TestWorld::Options options;
        options.assetsDir = dir;
        return options;
    }
    static fs::path MakeAssets() {
        const fs::path dir = fs::temp_directory_path() / ("lumbra-prefab-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Resources/Props");
        // The template's position, rotation and scale all differ from the defaults, so a reset
        // that missed one of them would show.
        std::ofstream(dir / "Resources/Props/block.tpl") << R"({
            "name": "Block",
            "transform": {"position": [5, 6, 7], "rotation": [0, 0, 30], "scale": [2, 2, 2]},
            "components": [{"type": "SetUpCounter"}],
            "children": [{"name": "Face"}]
        })";
        std::ofstream(dir / "Resources/Props/card.tpl") << R"({
            "name": "Card", "layer": 5,
            "components": [{"type": "UiRect", "anchoredPosition": [240, 95], "sizeDelta": [220, 372]}],
            "transform": {"scale": [3, 3, 3]}
        })";
        return dir;
    }
    void SetUp() override {
        g_setUps = 0;
        // Ties the type name used in block.tpl to the class. It has to be done before a test
        // instantiates the template.
        Stage::ComponentRegistry::Global().Register<SetUpCounter>("SetUpCounter");
    }
    void TearDown() override { fs::remove_all(assets); }

    fs::path assets = MakeAssets();
    Stage::TestWorld world{WithAssets(assets)};
    // The path is relative to "Resources/" and leaves out the ".tpl" ending.
    std::shared_ptr<Stage::Template> Prefab() {
        return world.GetEngine().Resources().Load<Stage::Template>("Props/block");
    }
};

TEST_F(CreateLocalChildByPrefabTest, ChildKeepsTheTemplateNameAndGetsAResetPlacement) {
    auto* parent = Stage::SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({100, 200, 0});
    parent->GetTransform().SetLocalEuler({0, 0, 45});
    Stage::SceneObject* child = StageExtend::CreateLocalChildByPrefab(parent, Prefab());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "Block");
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->GetTransform().LocalPosition(), Stage::Vec3(0, 0, 0));
    // The rotation is reset in world terms, unlike the position and scale. The parent is turned by
    // 45 degrees, so a child with zero local rotation would read 45 here instead of 0.
    const Stage::Vec3 worldEuler = child->GetTransform().Euler();
    EXPECT_NEAR(std::fmod(worldEuler.z + 360.0f, 360.0f), 0.0f, 1e-3);
    EXPECT_EQ(child->GetTransform().LocalScale(), Stage::Vec3::One());
    EXPECT_EQ(g_setUps, 1);
    EXPECT_EQ(StageExtend::CreateLocalChildByPrefab(parent, nullptr), nullptr);
}

TEST_F(CreateLocalChildByPrefabTest, UnderAUiParentTheChildGetsAResetRectangle) {
    auto* canvas = Stage::SceneObject::Create("Canvas");
    // The canvas needs a UiRect in place of its plain transform to count as a UI parent.
    canvas->ReplaceTransform<Stage::UiRect>();
    Stage::SceneObject* child = StageExtend::CreateLocalChildByPrefab(
        canvas, world.GetEngine().Resources().Load<Stage::Template>("Props/card"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "Card");
    EXPECT_EQ(child->Parent(), canvas);
    Stage::UiRect* rect = StageExtend::GetRectTransform(child);
    ASSERT_NE(rect, nullptr);
    // The card's own values, anchored at 240, 95 and sized 220 by 372, must be gone, along with
    // its scale of 3.
    EXPECT_EQ(rect->AnchoredPosition3D(), Stage::Vec3(0, 0, 0));
    EXPECT_EQ(rect->SizeDelta(), Stage::Vec2(0, 0));
    EXPECT_EQ(rect->LocalScale(), Stage::Vec3::One());
}

TEST_F(CreateLocalChildByPrefabTest, UnderAHiddenParentSetUpWaitsForItToBeShown) {
    auto* parent = Stage::SceneObject::Create("Hidden");
    parent->SetActive(false);
    // The child is created at once, but OnSetUp is held back while the parent is inactive. Showing
    // the parent runs it exactly once.
    StageExtend::CreateLocalChildByPrefab(parent, Prefab());
    EXPECT_EQ(g_setUps, 0);
    parent->SetActive(true);
    EXPECT_EQ(g_setUps, 1);
}

}  // namespace
}  // namespace TrellEngine
