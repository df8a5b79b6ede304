/*
 * Covers shader and scene loading: which source answers on which platform and in which mode, and
 * when a loaded scene replaces the current one. The fixture's store mixes good and broken files;
 * valid shader files end up in the engine's registry, while scenes are found by name. Scene loads
 * finish only as frames are stepped, so the tests call Step before they expect new roots. Where a
 * bundle is asked for but has no manifest, the log line is the evidence of the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ShaderRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SResources.h"
#include "framework/resources/SSceneManager.h"
#include "framework/singleton/StageSingleton.h"
#include "tests/framework/resources/ResourceFolderTest.h"

namespace {

using Stage::PlatformKind;
using Stage::Shader;
using Stage::ShaderBlend;
using TrellEngine::LoadMode;
using TrellEngine::SResources;
using TrellEngine::SSceneManager;

// A store with two scenes and a few shader files, some of them broken.
class SceneAndShaderTest : public TrellEngine::Testing::ResourceFolderTest {
protected:
    // The broken shader files fail in different ways: a name that a built-in already holds, an
    // unknown blend, a "lit" that is not a boolean, and text that is not JSON. The registry test
    // expects a separate log line for each of them.
    SceneAndShaderTest()
        : ResourceFolderTest({
              {"Scenes/level.scene", R"({"roots": [{"name": "LevelRoot"}]})"},
              {"Scenes/Other/menu.scene", R"({"roots": [{"name": "MenuRoot"}, {"name": "MenuCamera"}]})"},
              {"Shader/Custom/Glow.shader", R"({"name": "Custom/Glow", "blend": "alpha"})"},
              {"Shader/Plain.shader", R"({"lit": true})"},
              {"Shader/Clash.shader", R"({"name": "Mobile/Diffuse", "blend": "alpha"})"},
              {"Shader/BadBlend.shader", R"({"name": "Bad/Blend", "blend": "additive"})"},
              {"Shader/BadLit.shader", R"({"name": "Bad/Lit", "lit": "yes"})"},
              {"Shader/NotJson.shader", "shader {"},
          }) {}

    // Looks at the active scene alone, so roots in an additively loaded scene or in the persistent
    // one do not appear.
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Stage::SceneObject* root : world.GetEngine().ActiveScene().Roots())
            names.push_back(root->Name());
        return names;
    }
};

TEST_F(SceneAndShaderTest, TheRegistryHoldsTheBuiltInsAndTheValidShaderFiles) {
    auto& registry = world.GetEngine().Module<Stage::ShaderRegistry>();
    // Names come back sorted, and the exact list proves that Clash, BadBlend, BadLit and NotJson
    // added nothing.
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Custom/Glow", "Legacy Shaders/Transparent/Diffuse",
                                                          "Mobile/Diffuse", "Shader/Plain"}));
    for (const std::string& name : Stage::ShaderRegistry::BuiltInNames()) {
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_EQ(registry.Find(name)->Kind(), Stage::AssetKind::Shader);
        // An empty resource path marks a shader that came from no file. The LoadShader test below
        // uses the same mark to recognise the built-in Mobile/Diffuse.
        EXPECT_TRUE(registry.Find(name)->ResourcePath().empty());
    }
    EXPECT_EQ(registry.Find("Legacy Shaders/Transparent/Diffuse")->Blend(), ShaderBlend::Alpha);
    EXPECT_EQ(registry.Find("Mobile/Diffuse")->Blend(), ShaderBlend::Opaque);  // the file did not replace it
    EXPECT_EQ(registry.Find("Custom/Glow")->ResourcePath(), "Shader/Custom/Glow");
    EXPECT_FALSE(registry.Find("Custom/Glow")->Lit());
    EXPECT_TRUE(registry.Find("Shader/Plain")->Lit());  // no name: named by its path
    EXPECT_EQ(registry.Find("custom/glow"), nullptr);   // names are exact

    EXPECT_TRUE(world.HasLine("Shader Shader/BadBlend: unknown blend \"additive\""));
    EXPECT_TRUE(world.HasLine("Shader Shader/BadLit: \"lit\" must be true or false"));
    EXPECT_TRUE(world.HasLine("Shader Shader/NotJson: not a JSON object"));
    EXPECT_TRUE(world.HasLine("\"Mobile/Diffuse\" (Shader/Clash) is already registered"));
    EXPECT_FALSE(registry.Register(nullptr));
}

TEST_F(SceneAndShaderTest, LoadShaderAsksTheStoreOnPhonesAndTheRegistryElsewhere) {
    struct Case {
        PlatformKind platform;
        const char* name;
        const char* resourcePath;  // null: no shader
    };
    // Phones put "Shader/" before the name and ask the store, so "Plain" finds Shader/Plain,
    // whereas "Shader/Plain" would need Shader/Shader/Plain and misses. Elsewhere the name goes to
    // the registry as it stands; "Shader/Custom/Glow" misses there because that file registered
    // under its own name, "Custom/Glow".
    for (const Case& c : {Case{PlatformKind::LinuxPlayer, "Mobile/Diffuse", ""},
                          Case{PlatformKind::WindowsPlayer, "Custom/Glow", "Shader/Custom/Glow"},
                          Case{PlatformKind::WindowsPlayer, "Shader/Custom/Glow", nullptr},
                          Case{PlatformKind::OSXEditor, "Missing", nullptr},
                          Case{PlatformKind::Android, "Custom/Glow", "Shader/Custom/Glow"},
                          Case{PlatformKind::IPhonePlayer, "Plain", "Shader/Plain"},
                          Case{PlatformKind::Android, "Mobile/Diffuse", nullptr},  // not a store file
                          Case{PlatformKind::Android, "Shader/Plain", nullptr}}) {
        world.GetEngine().SetPlatform(c.platform);
        const auto shader = SResources::LoadShader(c.name);
        // A case that expects no shader must stop here, since the checks below read through the
        // pointer.
        if (!c.resourcePath) {
            EXPECT_EQ(shader, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(shader, nullptr) << c.name;
        EXPECT_EQ(shader->ResourcePath(), c.resourcePath);
    }
}

TEST_F(SceneAndShaderTest, LoadShaderOnAPhoneInBundleModeGoesToTheBundle) {
    world.GetEngine().SetPlatform(PlatformKind::Android);
    SResources::Mode = LoadMode::Assetbundle;
    EXPECT_EQ(SResources::LoadShader("Custom/Glow"), nullptr);
    // "Custom/Glow" becomes "Shader/Custom/Glow", and its folder part gives the bundle name
    // "shader.custom".
    EXPECT_TRUE(world.HasLine("shader.custom.ld ManifestAsset Is Not Load..."));
    world.GetEngine().SetPlatform(PlatformKind::WindowsPlayer);
    EXPECT_NE(SResources::LoadShader("Custom/Glow"), nullptr);  // the registry does not depend on the mode
}

TEST_F(SceneAndShaderTest, LoadSceneLoadsTheLowerCasedLastSegmentAtTheEndOfTheFrame) {
    // This root makes the swap visible: it must outlive the LoadScene call and be gone after the
    // step.
    Stage::SceneObject::Create("Before");
    EXPECT_TRUE(SResources::LoadScene("Scenes/Level"));
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Before"});  // not before the frame ends
    world.Step();
    EXPECT_EQ(RootNames(), std::vector<std::string>{"LevelRoot"});

    // The folders play no part in the lookup and the case is dropped, so this finds menu.scene
    // even though it lies in Scenes/Other.
    EXPECT_TRUE(SResources::LoadScene("Any/Where/MENU", Stage::SceneLoadMode::Additive));
    world.Step();
    EXPECT_EQ(world.GetEngine().Scenes().size(), 3u);  // level, menu and the persistent scene

    world.ClearLines();
    // The result tells at once whether the scene is known; no frame has to be stepped for it.
    EXPECT_FALSE(SResources::LoadScene("Scenes/Missing"));
    EXPECT_TRUE(world.HasLine("Scene 'missing' cannot be loaded"));
}

TEST_F(SceneAndShaderTest, LoadSceneInBundleModeAsksForTheSceneBundleFirst) {
    SResources::Mode = LoadMode::Assetbundle;
    // No manifest lists "scenes.u3d"; the engine still knows the scene from its own store.
    EXPECT_TRUE(SResources::LoadScene("Scenes/Level"));
    // Scene bundles end in ".u3d" where asset bundles end in ".ld". Failing to get the bundle does
    // not stop the load, which is why the call above still returns true.
    EXPECT_TRUE(world.HasLine("scenes.u3d ManifestAsset Is Not Load..."));
    world.Step();
    EXPECT_EQ(RootNames(), std::vector<std::string>{"LevelRoot"});
}

TEST_F(SceneAndShaderTest, UnloadsFindNoBundleAndLeaveStoreAssetsAlone) {
    world.GetEngine().SetPlatform(PlatformKind::Android);
    // On a phone this comes from the store, so the pointer can be compared at the end to see
    // whether the cached asset survived the unloads.
    const auto glow = SResources::LoadShader("Custom/Glow");
    ASSERT_NE(glow, nullptr);
    world.ClearLines();  // the broken shader files of the store
    // The same calls run in both modes, with an empty path and a null element among them, and must
    // add no line to the log.
    for (LoadMode mode : {LoadMode::Resources, LoadMode::Assetbundle}) {
        SResources::Mode = mode;
        SResources::UnLoadAsset("Shader/Custom/Glow");
        SResources::UnLoadAsset("");
        SResources::UnLoadAsset(std::vector<Stage::AssetPtr>{glow, nullptr});
        SResources::UnLoadAllAssetBundle();
    }
    // LoadShader follows Mode on a phone, so the store has to be selected again before the final
    // comparison.
    SResources::Mode = LoadMode::Resources;
    EXPECT_EQ(SResources::LoadShader("Custom/Glow"), glow);  // still the store's cached asset
    EXPECT_TRUE(world.Lines().empty());
}

TEST_F(SceneAndShaderTest, LoadSceneAsyncCallsBackOnceTheSceneIsInPlace) {
    int calls = 0;
    bool rootPresentAtCall = false;
    // The roots are compared inside the callback, because a check after the loop could not tell a
    // call made too early from one made in time. The locals are captured by reference and so must
    // outlive the frames stepped below.
    SSceneManager::LoadSceneAsync("menu", [&] {
        ++calls;
        rootPresentAtCall = RootNames() == std::vector<std::string>{"MenuRoot", "MenuCamera"};
    });
    EXPECT_EQ(calls, 0);  // the first look, at the start, finds the load under way
    // Six frames are more than a single call needs to show up, so a count of exactly one also
    // rules out a callback that repeats on later frames.
    for (int frame = 0; frame < 6; ++frame) world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rootPresentAtCall);
    EXPECT_EQ(world.LinesContaining("Load Scene Async Finish: "),
              std::vector<std::string>{"<color=#878787>[Critical] Load Scene Async Finish: menu</color>"});
    // The wait ran on the persistent host, which the load kept.
    EXPECT_EQ(TrellEngine::CommonSingleton::Instance()->Owner().Name(), "[CommonSingleton]");
    // A count of one means that no second host was made beside the one that survived the load.
    EXPECT_EQ(world.GetEngine().FindAll<TrellEngine::CommonSingleton>().size(), 1u);

    SSceneManager::LoadSceneAsync("level", nullptr);  // no callback is fine
    for (int frame = 0; frame < 6; ++frame) world.Step();
    EXPECT_EQ(RootNames(), std::vector<std::string>{"LevelRoot"});
    // HasLine accepts part of a line: the logged text also carries the colour tag and the
    // "[Critical]" prefix seen above.
    EXPECT_TRUE(world.HasLine("Load Scene Async Finish: level"));
}

TEST_F(SceneAndShaderTest, LoadSceneAsyncOfAnUnknownSceneNeverCallsBack) {
    int calls = 0;
    SSceneManager::LoadSceneAsync("nowhere", [&] { ++calls; });
    // The frames give the wait a chance to run, so the zero below is not just a callback that had
    // no time to come.
    world.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(world.HasLine("Load Scene Async Finish"));
    EXPECT_TRUE(world.HasLine("[Error] Load Scene Async Failed: nowhere"));
}

}  // namespace
