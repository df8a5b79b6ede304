// The bundle manager against bundles written by the tests: one load for two asks, the asset cache,
// dependencies counted and unloaded with their last dependent, the two-folder search, manifests,
// asynchronous loads and the unloads.
#include "framework/resources/SAssetBundleManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "tests/framework/resources/BundleFolderTest.h"

namespace {

using Stage::AssetPtr;
using Stage::TextAsset;
using TrellEngine::SAssetBundleManager;
using TrellEngine::SResources;

// The cast gives null both for a null asset and for one of another type. The marker keeps those
// apart from the empty text that an unloaded TextAsset returns.
std::string TextOf(const AssetPtr& asset) {
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    return text ? text->Text() : "<none>";
}

// The files are written before each test body, and the manager reads the platform manifest only
// when it is first used. A test can therefore still remove or replace bundles and manifests, as
// long as it does so before its first call to the manager.
class SAssetBundleManagerTest : public TrellEngine::Testing::BundleFolderTest {
protected:
    // a and b both need c; the menu bundle needs nothing.
    SAssetBundleManagerTest() {
        // Each row is a bundle file and the bundles it depends on. Only listed bundles can be
        // loaded, so a bundle added by a test needs a row in some manifest too.
        Manifest(
            Downloaded() / "Linux",
            {{"a.ld", {"c.ld"}}, {"b.ld", {"c.ld"}}, {"c.ld", {}}, {"ui.uimenu.ld", {}}, {"scenes.u3d", {}}});
        Bundle(Downloaded(), "a.ld", {{"A/x.txt", "ax"}});
        Bundle(Downloaded(), "b.ld", {{"B/y.txt", "by"}});
        Bundle(Downloaded(), "c.ld", {{"C/z.txt", "cz"}});
        Bundle(Downloaded(), "ui.uimenu.ld",
               {{"UI/UIMenu/UiMenuPanel.txt", "menu"}, {"UI/UIMenu/UiChoosePanel.txt", "choose"}});
        Bundle(Downloaded(), "scenes.u3d", {{"Scenes/bonus.scene", R"({"roots": [{"name": "BonusRoot"}]})"}});
    }
    // Gives the names of the loaded bundles that depend on this one. The marker tells a bundle
    // without an entry from a loaded one that nothing depends on, which gives an empty list.
    std::vector<std::string> Refs(const std::string& bundle) {
        auto entry = SAssetBundleManager::LoadedBundle(bundle);
        return entry ? entry->GerReference() : std::vector<std::string>{"<not loaded>"};
    }
};

TEST_F(SAssetBundleManagerTest, TwoAsksLoadTheBundleOnceAndGetTheSameObject) {
    // The bundle is asked for without its ".ld" and the asset in lower case; both must still be
    // found.
    const AssetPtr first = SAssetBundleManager::LoadAsset("ui.uimenu", "uimenupanel");
    const AssetPtr second = SAssetBundleManager::LoadAsset("ui.uimenu", "uimenupanel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Name(), "UiMenuPanel");  // the bundle keeps the case
    // Equal pointers could also come from reading the file again and finding the asset in a cache,
    // so the log lines are counted to show a single file load.
    EXPECT_EQ(Count("AassetBundle File Load : " + (Downloaded() / "ui.uimenu.ld").string()), 1u);

    // The facade asks the same way.
    SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    // The folder part becomes the bundle name, lower-cased with dots for slashes, and the last
    // part names the asset: "UI/UIMenu/UiMenuPanel" is UiMenuPanel in ui.uimenu.ld.
    EXPECT_EQ(SResources::Load("UI/UIMenu/UiMenuPanel"), first);
    EXPECT_EQ(SResources::Load<TextAsset>("UI/UIMenu/UiMenuPanel"), first);
    EXPECT_EQ(SResources::Load("UI/UIMenu/Missing"), nullptr);
    EXPECT_TRUE(Logged("res not contain"));
}

TEST_F(SAssetBundleManagerTest, LoadAllGivesWhatIsCachedOnceAnythingIs) {
    SAssetBundleManager::LoadAsset("ui.uimenu", "UiChoosePanel");
    // The bundle holds two assets, but one is cached already, so only that one comes back. Callers
    // can't rely on LoadAllAssets for the full contents after a single LoadAsset.
    const auto cached = SAssetBundleManager::LoadAllAssets("ui.uimenu");
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(TextOf(cached[0]), "choose");

    SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    // Nothing of a.ld is cached yet, so this reads the bundle itself. Only the folder part matters
    // here: no asset is called "anything". What was read is then in the cache, as the count below
    // shows.
    const auto all = SResources::LoadAll<TextAsset>("A/anything");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Text(), "ax");
    EXPECT_EQ(SAssetBundleManager::CachedObjects("a.ld")->ResCount(), 1);
}

TEST_F(SAssetBundleManagerTest, ADependencyIsCountedPerDependentAndUnloadedAfterTheLast) {
    ASSERT_EQ(TextOf(SAssetBundleManager::LoadAsset("a", "x")), "ax");
    ASSERT_EQ(TextOf(SAssetBundleManager::LoadAsset("b", "y")), "by");
    EXPECT_EQ(Count("AassetBundle File Load : " + (Downloaded() / "c.ld").string()), 1u);
    EXPECT_EQ(Refs("c.ld"), (std::vector<std::string>{"a.ld", "b.ld"}));
    // Held by the test so that the bundle's own state can still be checked once the manager has
    // dropped its entry.
    const auto c = SAssetBundleManager::LoadedBundle("c.ld")->AssetBundleLoader->ResLoader->Bundle();

    // x is the only cached asset of a.ld, so releasing it unloads the bundle, which in turn takes
    // a.ld off the references of c.ld. With b.ld still on that list, c.ld has to stay.
    SAssetBundleManager::UnLoadAssetBundleRes("a", "x");
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("a.ld"));
    EXPECT_EQ(Refs("c.ld"), std::vector<std::string>{"b.ld"});
    EXPECT_TRUE(c->IsLoaded());

    SAssetBundleManager::UnLoadAssetBundleRes("b", "y");
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("b.ld"));
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("c.ld"));
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_EQ(Count("AssetBundle UnLoad c.ld"), 1u);
}

// c is handed out directly and needed by a: it stays loaded, its cached asset whole, while either
// needs it, in both orders of loading and of letting go.
TEST_F(SAssetBundleManagerTest, ABundleLoadedDirectlyAndAsADependencyStaysWhileEitherNeedsIt) {
    struct Case {
        bool directFirst, dependentGoesFirst;
    };
    // All four orders run in one world. Each round has to end with a.ld and c.ld unloaded, or the
    // next would start with leftover references; the checks at the end of the loop make sure of
    // that.
    for (const Case k : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "direct first " << k.directFirst << ", dependent goes first "
                                        << k.dependentGoesFirst);
        AssetPtr z;
        if (k.directFirst) z = SAssetBundleManager::LoadAsset("c", "z");
        ASSERT_EQ(TextOf(SAssetBundleManager::LoadAsset("a", "x")), "ax");
        if (!k.directFirst) z = SAssetBundleManager::LoadAsset("c", "z");
        const auto c = SAssetBundleManager::LoadedBundle("c.ld")->AssetBundleLoader->ResLoader->Bundle();

        if (k.dependentGoesFirst) {
            SAssetBundleManager::UnLoadAssetBundleRes("a", "x");
            EXPECT_TRUE(c->IsLoaded()) << "its own asset is still handed out";
            EXPECT_EQ(TextOf(z), "cz");
            // Getting the same object back shows that the cache of c.ld survived the unloading of
            // a.ld, rather than being emptied and filled again.
            const auto all = SAssetBundleManager::LoadAllAssets("c");
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0], z);
            SAssetBundleManager::UnLoadAssetBundleRes("c", "z");
        } else {
            // This empties the cache of c.ld, which would unload it if a.ld were not among its
            // references. The release of x below then drops that last reference.
            SAssetBundleManager::UnLoadAssetBundleRes("c", "z");
            EXPECT_TRUE(c->IsLoaded()) << "a still needs it";
            EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("c.ld"));
            SAssetBundleManager::UnLoadAssetBundleRes("a", "x");
        }
        EXPECT_FALSE(c->IsLoaded());
        EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("a.ld"));
        EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("c.ld"));
    }
}

// Manifest names are file names in the bundles folder, never paths out of it.
TEST_F(SAssetBundleManagerTest, AManifestNameThatIsAPathIsLeftOut) {
    const std::string climb = "../outside.ld";  // the data folder, above the bundles folder
    // The file really exists at the climbing path, so the null result further down can't be
    // explained by a missing file.
    Bundle(Downloaded() / "..", "outside.ld", {{"O/o.txt", "outside"}});
    Bundle(Downloaded(), "d.ld", {{"D/d.txt", "d"}});
    // Bad names appear in each place a manifest can hold them: as a dependency, as a bundle, and
    // with a backslash. Only the bad names are dropped; d.ld keeps its valid dependency on c.ld.
    Manifest(Downloaded() / "Evil", {{"d.ld", {climb, "c.ld"}}, {climb, {}}, {"..\\e.ld", {}}});
    // Evil names c.ld only as a dependency. The bundle itself is listed by the Linux manifest, so
    // that one has to be loaded before d is asked for.
    SAssetBundleManager::Instance();  // the Linux manifest first
    SAssetBundleManager::LoadManifestAsset("Evil");
    EXPECT_TRUE(Logged("SAssetBundleManifestLoader: Evil lists \"" + climb +
                       "\", which is not a bundle file name; left out"));
    EXPECT_TRUE(Logged("lists \"..\\e.ld\""));
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("d", "d")), "d");
    EXPECT_EQ(SAssetBundleManager::LoadedBundle("d.ld")->GetDependence(), std::vector<std::string>{"c.ld"});
    EXPECT_EQ(SAssetBundleManager::LoadAsset("../outside", "o"), nullptr);
    // No load line for this path means that the name was refused before the file was opened.
    EXPECT_FALSE(Logged("AassetBundle File Load : " + (Downloaded() / climb).string()));
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle(climb));
}

TEST_F(SAssetBundleManagerTest, LoadingABundleTwiceWarnsAndGivesTheSameEntry) {
    // LoadAssetBundle loads the bundle without caching any asset. The first call must not warn;
    // the second warns but still returns the existing entry, with its dependencies intact.
    const auto first = SAssetBundleManager::LoadAssetBundle("a.ld");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Logged("have contain"));
    EXPECT_EQ(SAssetBundleManager::LoadAssetBundle("a.ld"), first);
    EXPECT_EQ(Count("SAssetBundleRelationManager have contain bundle name == a.ld"), 1u);
    EXPECT_EQ(first->GetDependence(), std::vector<std::string>{"c.ld"});
}

TEST_F(SAssetBundleManagerTest, ABundleIsLookedForInTheDownloadsThenInTheStreamingFolder) {
    Bundle(Streaming(), "b.ld", {{"B/y.txt", "streamed y"}});
    Bundle(Streaming(), "c.ld", {{"C/z.txt", "streamed z"}});
    // Now b.ld is in both folders and c.ld only in the streaming one. The texts differ between the
    // folders, so each result shows which file was read.
    std::filesystem::remove(Downloaded() / "c.ld");
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("b", "y")), "by");  // the download wins
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("c", "z")), "streamed z");
    EXPECT_TRUE(Logged("AassetBundle File Load : " + (Streaming() / "c.ld").string()));
}

TEST_F(SAssetBundleManagerTest, AMissingDependencyIsAnErrorButTheAssetStillLoads) {
    std::filesystem::remove(Downloaded() / "c.ld");
    // Loading a also tries c.ld, whose failure is logged but doesn't stop a. The count is taken
    // before c is asked for directly, so the one error comes from the dependency.
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("a", "x")), "ax");
    EXPECT_EQ(Count("bundle file is not exist == c.ld"), 1u);
    EXPECT_EQ(SAssetBundleManager::LoadAsset("c", "z"), nullptr);  // its entry has no loader
}

TEST_F(SAssetBundleManagerTest, AnAsyncLoadOfACachedAssetReportsItTwice) {
    const AssetPtr cached = SAssetBundleManager::LoadAsset("a", "x");
    std::vector<std::pair<AssetPtr, float>> reports;
    SAssetBundleManager::LoadAssetAnync(
        "a", "x", [&](AssetPtr asset, float progress) { reports.emplace_back(asset, progress); });
    // Two reports arrive during the call itself: the cached asset at full progress, then a null
    // one below 1. The asset comes again once frames have run. A callback must therefore accept
    // null and must stand being given the same asset twice.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_pair(cached, 1.0f));
    EXPECT_EQ(reports[1].first, nullptr);
    EXPECT_LT(reports[1].second, 1.0f);
    world.Step(3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], std::make_pair(cached, 1.0f));

    std::vector<std::shared_ptr<TextAsset>> typed;
    SAssetBundleManager::LoadAssetAnync<TextAsset>(
        "b", "y",
        std::function<void(std::shared_ptr<TextAsset>, float)>(
            [&](std::shared_ptr<TextAsset> text, float) { typed.push_back(text); }));
    // y was not cached, so there is no immediate report with the asset: of the two reports, it is
    // the last that carries it.
    world.Step(3);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[1]->Text(), "by");
    EXPECT_EQ(SAssetBundleManager::CachedObjects("b.ld")->ResCount(), 1);  // cached on arrival
}

TEST_F(SAssetBundleManagerTest, UnLoadAssetReleasesOneObjectPerCall) {
    const AssetPtr menu = SAssetBundleManager::LoadAsset("ui.uimenu", "UiMenuPanel");
    const AssetPtr choose = SAssetBundleManager::LoadAsset("ui.uimenu", "UiChoosePanel");
    // Although two objects are passed, only the first is released. The bundle stays loaded because
    // UiChoosePanel is still cached.
    SResources::UnLoadAsset(std::vector<AssetPtr>{menu, choose});
    const auto* cache = SAssetBundleManager::CachedObjects("ui.uimenu.ld");
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(cache->IsLoadRes("uimenupanel"));
    EXPECT_TRUE(cache->IsLoadRes("uichoosepanel"));
    EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("ui.uimenu.ld"));
    EXPECT_TRUE(Logged("UnLoadAsset:"));

    SResources::UnLoadAsset("UI/UIMenu/UiChoosePanel");  // the last: the bundle goes
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("ui.uimenu.ld"));
    EXPECT_EQ(SAssetBundleManager::CachedObjects("ui.uimenu.ld"), nullptr);
    EXPECT_TRUE(choose->IsUnloaded());  // its holder keeps an empty asset
    EXPECT_EQ(TextOf(choose), "");

    // a.ld isn't loaded at this point, so the call has to pass without effect. Below, with the
    // bundle loaded, an unknown asset name is logged and leaves both the bundle and its cached x
    // alone.
    SAssetBundleManager::UnLoadAssetBundleRes("a", "x");  // nothing cached for it: nothing
    SAssetBundleManager::LoadAsset("a", "x");
    SAssetBundleManager::UnLoadAssetBundleRes("a", "missing");
    EXPECT_TRUE(Logged("release object name is not exit == missing"));
    EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("a.ld"));
}

TEST_F(SAssetBundleManagerTest, UnloadingEverythingForgetsTheManifestsUntilOneIsLoadedAgain) {
    // With no asset cached, the unload below does nothing at all: it logs no line and b.ld stays
    // loaded.
    SAssetBundleManager::LoadAssetBundle("b.ld");  // loaded, nothing cached
    world.ClearLines();
    SAssetBundleManager::UnLoadAllAssetBundle();
    EXPECT_TRUE(world.Lines().empty());
    EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("b.ld"));

    const AssetPtr x = SAssetBundleManager::LoadAsset("a", "x");
    // One cached asset is enough to make the unload go through every bundle, including b.ld, from
    // which nothing was cached. The manifests go as well, so the next LoadAsset fails until one is
    // loaded again.
    SResources::UnLoadAllAssetBundle();
    EXPECT_FALSE(SAssetBundleManager::IsLoadAssetBundle("b.ld"));
    EXPECT_TRUE(x->IsUnloaded());
    EXPECT_EQ(SAssetBundleManager::LoadAsset("a", "x"), nullptr);
    EXPECT_TRUE(Logged("a.ld ManifestAsset Is Not Load..."));

    SAssetBundleManager::LoadManifestAsset("Linux");
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("a", "x")), "ax");
}

TEST_F(SAssetBundleManagerTest, ABundleListedByTwoManifestsBelongsToTheFirst) {
    // Extra lists a.ld again, this time without dependencies, and adds d.ld, which exists only in
    // the Extra folder.
    Manifest(Downloaded() / "Extra" / "Linux", {{"a.ld", {}}, {"d.ld", {}}});
    Bundle(Downloaded() / "Extra", "d.ld", {{"D/w.txt", "dw"}});
    SAssetBundleManager::LoadAsset("a", "x");  // the platform manifest first
    SAssetBundleManager::LoadManifestAsset("Extra/Linux");
    EXPECT_TRUE(Logged("a.ld is listed by another loaded manifest already"));
    // The path is the folder of the manifest that owns the bundle, relative to the bundles folder:
    // "Linux" gives "" and "Extra/Linux" gives "Extra". An empty path for a.ld shows that it still
    // belongs to the first manifest.
    EXPECT_EQ(SAssetBundleManager::GetManifestAssetResPath("a.ld"), "");
    EXPECT_EQ(SAssetBundleManager::GetManifestAssetResPath("d.ld"), "Extra");
    EXPECT_EQ(TextOf(SAssetBundleManager::LoadAsset("d", "w")), "dw");
}

TEST_F(SAssetBundleManagerTest, WithoutAManifestNoBundleIsKnown) {
    // The manager hasn't been used yet, so its first call finds no manifest. The bundle files are
    // all still there, but without a listing a.ld is refused.
    std::filesystem::remove(Downloaded() / "Linux");
    EXPECT_EQ(SAssetBundleManager::LoadAsset("a", "x"), nullptr);
    EXPECT_TRUE(Logged("bundle file is not exist == Linux"));
    EXPECT_TRUE(Logged("a.ld ManifestAsset Is Not Load..."));
}

TEST_F(SAssetBundleManagerTest, ScenesLoadFromTheirSceneBundle) {
    SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    // The folder part selects scenes.u3d, not an ".ld" file, and "Bonus" finds bonus.scene in
    // spite of the case. The test runs one frame before looking for the scene's root object.
    ASSERT_TRUE(SResources::LoadScene("Scenes/Bonus"));
    world.Step();
    EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("scenes.u3d"));
    ASSERT_NE(world.GetEngine().FindFirst<Stage::Transform>(), nullptr);
    EXPECT_EQ(world.GetEngine().FindFirst<Stage::Transform>()->Owner().Name(), "BonusRoot");
}

TEST_F(SAssetBundleManagerTest, ADamagedBundleIsALogLineAndANullAsset) {
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"truncated", [](std::string b) { return b.substr(0, b.size() / 2); }, "not a bundle"},
        {"wrong magic",
         [](std::string b) {
             // Changing one bit of the last byte is reported as a wrong magic, so that check
             // reaches the end of the file.
             b.back() ^= 1;
             return b;
         },
         "wrong magic"},
        {"empty", [](std::string) { return std::string(); }, "the file is empty"},
    };
    // This takes the place of the fixture's manifest before the manager first reads it. Without
    // these rows the loads would stop at the manifest check and never reach the damaged bytes.
    Manifest(Downloaded() / "Linux", {{"bad0.ld", {}}, {"bad1.ld", {}}, {"bad2.ld", {}}});
    SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    std::string valid, error;
    ASSERT_TRUE(Stage::BundleBytes({{"Bad/x.txt", "x"}}, valid, error));
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a line logged by an earlier one can't satisfy the checks
        // below.
        world.ClearLines();
        const std::string name = "bad" + std::to_string(i++);
        std::ofstream(Downloaded() / (name + ".ld"), std::ios::binary | std::ios::trunc) << c.damage(valid);
        EXPECT_EQ(SResources::Load(name + "/x"), nullptr);
        EXPECT_TRUE(Logged(c.logged));
        // After the line naming the damage, the manager reports the bundle just as it does a
        // missing file.
        EXPECT_TRUE(Logged("bundle file is not exist == " + name + ".ld"));
    }
}

}  // namespace
