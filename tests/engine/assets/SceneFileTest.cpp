// Scene files through the engine: found by name, built at the end of the frame with all roots in
// place before any set-up, loaded over frames, and the failures.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/internal/SceneLoader.h"
#include "engine/routine/AsyncOperation.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Writes scene files to the asset folder and loads them by name through the engine. A plain load
// is accepted at once but swaps the scene at the end of the frame, so the tests call Step before
// looking at the new roots. An asynchronous load takes two steps here and reports through its
// operation, which also carries the error text of a failure. Scene entries may be written out in
// place or made from a template, as Block is from this one.
constexpr const char* kTofu = R"json({ "components": [ { "type": "TestProbe", "label": "tofu" } ] })json";

constexpr const char* kGame = R"json({
  "roots": [
    { "name": "Camera", "components": [ { "type": "TestProbe", "target": "." } ] },
    { "template": "Doufu/doufu_0", "name": "Block", "transform": { "position": [0, 2, 0] } },
    { "name": "Ui", "active": false, "children": [ { "name": "Panel", "components": [ { "type": "TestProbe" } ] } ] }
  ]
})json";

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const SceneObject* root : scene.Roots()) names.push_back(root->Name());
    return names;
}

class SceneFileTest : public AssetFolder {
protected:
    SceneFileTest() {
        Write("Doufu/doufu_0.tpl", kTofu);
        Write("Scenes/game.scene", kGame);
        Write("Scenes/Levels/level1.scene", R"({ "roots": [ { "name": "Floor" } ] })");
        // The scene can be found by name, but its template is not written, so the load is accepted
        // and fails later.
        Write("Scenes/broken.scene", R"({ "roots": [ { "template": "Doufu/gone" } ] })");
    }
};

TEST_F(SceneFileTest, LoadsByNameAtTheEndOfTheFrameWithAllRootsBeforeSetUp) {
    // A root of the old scene, missing from the names checked below, which shows that loading
    // replaces the scene.
    SceneObject::Create("Leftover");
    ASSERT_TRUE(GetEngine().LoadScene("game"));
    EXPECT_EQ(GetEngine().ActiveScene().Name(), "Untitled");  // nothing happens before the frame ends
    EXPECT_TRUE(CallLog().empty());
    World().Step();

    Scene& scene = GetEngine().ActiveScene();
    EXPECT_EQ(scene.Name(), "game");
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Camera", "Block", "Ui"}));
    const std::vector<SceneObject*> roots = scene.Roots();
    const Probe* camera = roots[0]->Get<Probe>();
    EXPECT_EQ(camera->sceneRootsAtSetUp, 3u);  // the first root sets up with every root in place
    EXPECT_EQ(camera->targetAtSetUp, roots[0]);
    EXPECT_EQ(roots[1]->Get<Probe>()->label, "tofu");
    // The template gives no position, so this comes from the scene's entry, while the label above
    // comes from the template.
    EXPECT_EQ(roots[1]->GetTransform().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_FALSE(roots[2]->ActiveSelf());
    // Panel has a probe too, but it sits under the inactive Ui and so does not set up.
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"Camera.setup", "Camera.enable", "Block.setup", "Block.enable"}));
}

TEST_F(SceneFileTest, NameIsTheLastSegmentOfThePath) {
    EXPECT_TRUE(GetEngine().GetSceneLoader()->HasScene("level1"));
    EXPECT_FALSE(GetEngine().GetSceneLoader()->HasScene("Levels/level1"));
    ASSERT_TRUE(GetEngine().LoadScene("level1"));
    World().Step();
    EXPECT_EQ(RootNames(GetEngine().ActiveScene()), (std::vector<std::string>{"Floor"}));
}

TEST_F(SceneFileTest, AsyncLoadReportsProgressUntilTheSceneIsInPlace) {
    const std::shared_ptr<AsyncOperation> load = GetEngine().LoadSceneAsync("game");
    EXPECT_LT(load->Progress(), 1.0f);
    EXPECT_FALSE(load->IsDone());
    World().Step();
    // One step is not enough: the old scene is still active until the second.
    EXPECT_LT(load->Progress(), 1.0f);
    EXPECT_NE(GetEngine().ActiveScene().Name(), "game");
    World().Step();
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->ErrorText(), "");
    EXPECT_EQ(GetEngine().ActiveScene().Name(), "game");
    EXPECT_EQ(GetEngine().ActiveScene().RootCount(), 3u);
}

TEST_F(SceneFileTest, UnknownAndUnbuildableScenesAreReported) {
    EXPECT_FALSE(GetEngine().LoadScene("nowhere"));
    EXPECT_TRUE(Logged("Scene 'nowhere' cannot be loaded"));

    const std::shared_ptr<AsyncOperation> load = GetEngine().LoadSceneAsync("broken");
    World().Step(2);
    // A failed load is done as well, so it takes the error text to tell it from a success.
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(load->ErrorText(), "");
    EXPECT_TRUE(Logged("Template 'Doufu/gone' named by Scenes/broken is not in the resource store"));
    EXPECT_TRUE(Logged("Scene 'broken' could not be read"));
    // Nothing of the broken scene is left half built.
    EXPECT_EQ(GetEngine().ActiveScene().RootCount(), 0u);
    EXPECT_EQ(GetEngine().FailedSceneLoads(), 1);  // the unknown one was refused at once
}

}  // namespace
}  // namespace Stage::AssetsTest
