// The bundle level below the manager: where a bundle's file is looked for, the asynchronous
// bundle and all-asset loads, the listings, and that nothing the manager loaded outlives its world.
#include "framework/resources/SAssetBundleLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "framework/resources/SAssetBundleManager.h"
#include "tests/framework/resources/BundleFolderTest.h"

namespace {

using TrellEngine::SAssetBundleLoader;
using TrellEngine::SAssetBundleManager;

// Tests the loader of a single bundle and the object that reads assets out of it, partly directly
// and partly through the manager. The fixture writes a manifest and one bundle, a.ld, with two
// text assets. Asynchronous loads are routines started on the manager: they run up to their first
// wait at once and finish while the world is stepped, so the tests count reports before and after
// the steps.
class SAssetBundleLoaderTest : public TrellEngine::Testing::BundleFolderTest {
protected:
    SAssetBundleLoaderTest() {
        Manifest(Downloaded() / "Linux", {{"a.ld", {}}});
        Bundle(Downloaded(), "a.ld", {{"A/x.txt", "ax"}, {"A/Y.txt", "ay"}});
    }
};

TEST(SAssetBundleLoaderPaths, JoinAddsOneSeparatorAndSkipsAnEmptyMiddle) {
    EXPECT_EQ(SAssetBundleLoader::JoinPath("/d", "", "a.ld"), "/d/a.ld");
    EXPECT_EQ(SAssetBundleLoader::JoinPath("/d/", "sub", "a.ld"), "/d/sub/a.ld");
    // Separators on both sides of a joint become one: "/d", "/sub/" and "/a.ld" give
    // "/d/sub/a.ld". An empty first part adds no leading slash, so the path stays relative.
    EXPECT_EQ(SAssetBundleLoader::JoinPath("/d", "/sub/", "/a.ld"), "/d/sub/a.ld");
    EXPECT_EQ(SAssetBundleLoader::JoinPath("", "", "a.ld"), "a.ld");
}

TEST_F(SAssetBundleLoaderTest, AnAsyncBundleLoadReportsAtTheStartAndWhenLoaded) {
    // The loader is used here without a load through the manager, so the test itself sets the
    // folder in which the bundle is looked for.
    SAssetBundleManager::AssetBundlePath = Downloaded().string();
    SAssetBundleLoader loader("a.ld");
    std::vector<float> reports;
    SAssetBundleManager::Instance()->StartRoutine(
        loader.LoadAssetBundleAsync([&](const std::string& name, float progress) {
            EXPECT_EQ(name, "a.ld");
            reports.push_back(progress);
        }));
    // The first report comes before any step, while ResLoader is still null; a caller may use
    // ResLoader only after the report of 1.0.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(loader.ResLoader, nullptr);
    world.Step(4);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], 1.0f);
    ASSERT_NE(loader.ResLoader, nullptr);
    // The entry was written as "A/x.txt" but is found by its bare name, without folder or
    // extension.
    EXPECT_NE(loader.ResLoader->LoadAsset("x"), nullptr);

    loader.Debugger();
    EXPECT_TRUE(Logged("AssetBundle contian asset name == Y"));
    loader.Dispose();
    EXPECT_TRUE(Logged("AssetBundle UnLoad a.ld"));
    EXPECT_EQ(loader.ResLoader, nullptr);

    SAssetBundleLoader missing("none.ld");
    // The routine works on this local loader, which therefore stays in scope until the steps below
    // have let the routine end.
    SAssetBundleManager::Instance()->StartRoutine(missing.LoadAssetBundleAsync(
        [&](const std::string&, float) { ADD_FAILURE() << "no file, no report"; }));
    world.Step(2);
}

TEST_F(SAssetBundleLoaderTest, WithoutABundleLoadsWarnAndAsyncLoadsNeverReport) {
    TrellEngine::KAssetBundleResLoader empty(nullptr);
    EXPECT_EQ(empty.LoadAsset("x"), nullptr);
    EXPECT_TRUE(empty.LoadAllAssets().empty());
    // One line comes from the single load and one from the load of all assets. The asynchronous
    // calls start after this count.
    EXPECT_EQ(Count("res not contain"), 2u);
    int reports = 0;
    SAssetBundleManager::Instance()->StartRoutine(
        empty.LoadAssetAsync("x", [&](Stage::AssetPtr, float) { ++reports; }));
    SAssetBundleManager::Instance()->StartRoutine(
        empty.LoadAllAssetAsync([&](std::vector<Stage::AssetPtr>, float) { ++reports; }));
    world.Step(3);
    EXPECT_EQ(reports, 0);
    empty.Dispose();  // nothing to unload
    EXPECT_FALSE(Logged("AssetBundle UnLoad"));
}

TEST_F(SAssetBundleLoaderTest, AnAsyncLoadOfAllAssetsReportsAndCachesThem) {
    std::vector<std::size_t> sizes;
    SAssetBundleManager::LoadAllAssetsAsync(
        "a", [&](std::vector<Stage::AssetPtr> loaded, float) { sizes.push_back(loaded.size()); });
    world.Step(3);
    // The first report carries an empty list at the start, the second both assets. The bundle was
    // asked for as "a", while its cache entry goes by the full name "a.ld".
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(SAssetBundleManager::CachedObjects("a.ld")->ResCount(), 2);
    SAssetBundleManager::LoadAllAssetsAsync("a.ld", [&](std::vector<Stage::AssetPtr> loaded, float progress) {
        if (progress >= 1.0f) sizes.push_back(loaded.size());
    });
    EXPECT_EQ(sizes.back(), 2u);  // the cached ones at once
}

TEST_F(SAssetBundleLoaderTest, TheManifestListsItsBundles) {
    SAssetBundleManager::LoadAsset("a", "x");
    SAssetBundleManager::LoadManifestAsset("Linux")->Debugger();
    EXPECT_TRUE(Logged("AssetBundle contian asset name == a.ld"));
    EXPECT_EQ(SAssetBundleManager::Instance()->ResManifestName, "Linux");
    EXPECT_EQ(SAssetBundleManager::AssetBundlePath, Downloaded().string());
}

// Two worlds one after the other: the second starts with nothing loaded or cached.
TEST(SAssetBundleManagerLifetime, NothingOutlivesTheWorldOfTheManager) {
    // These pointers are declared outside the block so that both objects survive the world and
    // their state can still be read after it has gone.
    std::shared_ptr<Stage::AssetBundle> bundle;
    Stage::AssetPtr asset;
    {
        // The fixture is created by hand, so the closing brace ends its world in the middle of the
        // test. The empty TestBody is needed because the base class is abstract.
        struct World : TrellEngine::Testing::BundleFolderTest {
            void TestBody() override {}
        } first;
        first.Manifest(first.Downloaded() / "Linux", {{"a.ld", {}}});
        first.Bundle(first.Downloaded(), "a.ld", {{"A/x.txt", "ax"}});
        asset = SAssetBundleManager::LoadAsset("a", "x");
        ASSERT_NE(asset, nullptr);
        bundle = SAssetBundleManager::LoadedBundle("a.ld")->AssetBundleLoader->ResLoader->Bundle();
    }
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(asset->IsUnloaded());
    // With the world gone, these static calls must still answer, with false and null, and not
    // reach into the old manager.
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("a.ld"));
    EXPECT_EQ(SAssetBundleManager::CachedObjects("a.ld"), nullptr);
    SAssetBundleManager::UnLoadAllAssetBundle();  // an empty cache: nothing to do
}

}  // namespace
