// Asset bundles on their own: loading a bundle file, its assets by name, the overlay on the store
// that lets bundled templates find what other loaded bundles hold, unloading with and without the
// loaded objects, and asynchronous loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/Font.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// The text is given as a store path without an extension. Which file answers to it depends on the
// bundles loaded at that moment, and the overlay test below relies on that.
constexpr const char* kPanel = R"json({
  "name": "UiMenuPanel",
  "components": [ { "type": "TestProbe", "label": "from bundle", "text": "Texts/hello" } ]
})json";

class AssetBundleTest : public AssetFolder {
protected:
    // The panel template names the type "TestProbe", so the test types have to be registered
    // before a template is instantiated.
    AssetBundleTest() { RegisterTestTypes(); }

    // Each entry pairs a path, extension included, with the bytes stored under it. A failed write
    // is reported by EXPECT, which does not stop the test, so the path is returned either way.
    std::filesystem::path Bundle(const std::string& name, std::vector<BundleEntry> entries) {
        const std::filesystem::path file = World().DataDir() / name;
        std::string error;
        EXPECT_TRUE(WriteBundle(file, std::move(entries), error)) << error;
        return file;
    }
    std::filesystem::path PanelBundle() {
        return Bundle("ui.uimenu.ld", {{"UI/UIMenu/UiMenuPanel.tpl", kPanel}});
    }
    std::filesystem::path TextBundle(const std::string& text = "bundled hello") {
        return Bundle("texts.ld", {{"Texts/hello.txt", text}, {"Texts/Other.txt", "other"}});
    }
};

TEST_F(AssetBundleTest, NamesKeepTheirCaseAndLookUpsIgnoreIt) {
    auto bundle = AssetBundle::LoadFromFile(TextBundle());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "texts.ld");
    // Asset names drop the folder and the extension. They come in byte order, not in the order
    // they were written: the capital O sorts before the small h.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Other", "hello"}));
    EXPECT_FALSE(bundle->IsStreamedSceneAssetBundle());

    const auto other = bundle->LoadAsset<TextAsset>("other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Text(), "other");
    EXPECT_EQ(bundle->LoadAsset("OTHER"), other);  // loaded once, shared
    // Asking for the wrong type gives null, just as a missing name does, so a caller cannot tell
    // the two apart from the result.
    EXPECT_EQ(bundle->LoadAsset<Template>("other"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
    EXPECT_EQ(bundle->LoadAllAssets().size(), 2u);
    EXPECT_EQ(bundle->LoadAllAssets<Template>().size(), 0u);
}

TEST_F(AssetBundleTest, AFontInABundleLoadsFromItsBytes) {
    // The font comes from the system, so on a machine without it the ASSERT below fails the test
    // instead of skipping it.
    const std::filesystem::path ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // fonts-dejavu-core
    std::ifstream in(ttf, std::ios::binary);
    ASSERT_TRUE(in) << ttf;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The one-byte font does not keep the bundle from loading. Its contents only matter once that
    // asset is asked for, which then gives null and a log line.
    auto bundle =
        AssetBundle::LoadFromFile(Bundle("fonts.ld", {{"Fonts/Sans.ttf", bytes}, {"Fonts/Broken.ttf", "x"}}));
    ASSERT_NE(bundle, nullptr);

    const auto font = bundle->LoadAsset<Font>("sans");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->MetricsAt(24).lineHeight, 20.0f);
    EXPECT_GT(font->GlyphAt(U'A', 24, FontRegular).advance, 0.0f);
    EXPECT_EQ(bundle->LoadAsset<Font>("broken"), nullptr);
    EXPECT_TRUE(World().HasLine("Broken.ttf: cannot open"))
        << ::testing::PrintToString(World().LinesContaining("Font"));
}

TEST_F(AssetBundleTest, BundledTemplatesFindTheAssetsOfOtherLoadedBundlesBeforeTheFolder) {
    // The folder and the bundle hold different texts under the same path, so the text a probe ends
    // up with shows which of them was searched first.
    Write("Texts/hello.txt", "folder hello");
    auto texts = AssetBundle::LoadFromFile(TextBundle());
    auto panels = AssetBundle::LoadFromFile(PanelBundle());
    ASSERT_TRUE(texts && panels);

    const auto panel = panels->LoadAsset<Template>("uimenupanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "UiMenuPanel");
    Probe* probe = Instantiate(*panel)->Get<Probe>();
    ASSERT_TRUE(probe && probe->text);
    EXPECT_EQ(probe->text->Text(), "bundled hello");
    // Equal pointers: the template's reference and a direct load share one object, not two copies
    // of the same text.
    EXPECT_EQ(probe->text, texts->LoadAsset("hello"));

    // Unmounted, the folder shows again; what was handed out stays as it was.
    const auto held = texts->LoadAsset<TextAsset>("hello");
    texts->Unload(false);
    EXPECT_FALSE(texts->IsLoaded());
    EXPECT_EQ(texts->LoadAsset("hello"), nullptr);
    EXPECT_EQ(held->Text(), "bundled hello");
    // The store answers the same path with the folder's text now, so the bundled asset does not
    // linger there under that path.
    EXPECT_EQ(GetEngine().Resources().Load<TextAsset>("Texts/hello")->Text(), "folder hello");
}

TEST_F(AssetBundleTest, UnloadingWithTheObjectsLeavesHoldersAnEmptyAsset) {
    auto panels = AssetBundle::LoadFromFile(PanelBundle());
    const auto panel = panels->LoadAsset<Template>("UiMenuPanel");
    ASSERT_NE(panel, nullptr);
    // The shared pointer keeps the template object in memory throughout. The Ref nevertheless
    // turns false, because it follows whether the asset is unloaded, not whether the object still
    // exists.
    Ref<Asset> handle(panel.get());

    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_TRUE(panel->IsUnloaded());
    EXPECT_FALSE(handle);
    EXPECT_EQ(panel->Root().size(), 1u);  // its name only: it instantiates as a bare object
    EXPECT_EQ(Instantiate(*panel)->GetTransform().ChildCount(), 0u);
}

TEST_F(AssetBundleTest, AFileIsLoadedOnceUntilItIsUnloaded) {
    const auto file = TextBundle();
    auto first = AssetBundle::LoadFromFile(file);
    ASSERT_NE(first, nullptr);
    // A second load of a loaded file gives null and a log line, not another handle to the same
    // bundle.
    EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
    EXPECT_TRUE(Logged("it is loaded already"));
    first->Unload(false);
    // Unload frees the file for loading again, even though `first` still holds the old bundle
    // object.
    EXPECT_NE(AssetBundle::LoadFromFile(file), nullptr);
}

TEST_F(AssetBundleTest, ScenesOfASceneBundleLoadByName) {
    auto scenes = AssetBundle::LoadFromFile(
        Bundle("levels.u3d", {{"Levels/Bonus.scene", R"({"roots": [{"name": "BonusRoot"}]})"}}));
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->IsStreamedSceneAssetBundle());
    // Scene paths keep their folder but lose the extension. Scenes are not listed among the
    // assets, hence the empty list below.
    EXPECT_EQ(scenes->GetAllScenePaths(), std::vector<std::string>{"Levels/Bonus"});
    EXPECT_TRUE(scenes->GetAllAssetNames().empty());
    // The last part of the path is enough to name the scene. A frame is stepped before its objects
    // are looked for.
    ASSERT_TRUE(GetEngine().LoadScene("Bonus"));
    World().Step();
    EXPECT_NE(GetEngine().FindFirst<Transform>(), nullptr);
    EXPECT_EQ(GetEngine().FindFirst<Transform>()->Owner().Name(), "BonusRoot");
}

TEST_F(AssetBundleTest, AsynchronousLoadsFinishInALaterFrame) {
    const auto file = TextBundle();
    auto create = AssetBundle::LoadFromFileAsync(file);
    EXPECT_FALSE(create->IsDone());
    World().Step(3);
    ASSERT_TRUE(create->IsDone());
    ASSERT_NE(create->Bundle(), nullptr);

    auto one = create->Bundle()->LoadAssetAsync("Hello");
    auto all = create->Bundle()->LoadAllAssetsAsync();
    // Both requests are under way together and neither is done before a frame has run. One step
    // completes the two of them.
    EXPECT_FALSE(one->IsDone());
    World().Step();
    ASSERT_TRUE(one->IsDone() && all->IsDone());
    EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(one->Asset())->Text(), "bundled hello");
    EXPECT_EQ(all->AllAssets().size(), 2u);

    // A missing file is done at once, without a frame in between. IsDone therefore says nothing
    // about success, and the bundle has to be checked for null.
    auto missing = AssetBundle::LoadFromFileAsync(World().DataDir() / "absent.ld");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Bundle(), nullptr);
}

TEST_F(AssetBundleTest, AManifestListsEveryBundleAndAllItsDependencies) {
    const AssetBundleManifest written("AssetBundleManifest",
                                      {{"a.ld", {"c.ld"}}, {"b.ld", {"c.ld"}}, {"c.ld", {}}});
    // The manifest goes into the bundle as text and is parsed on loading, so the checks below
    // cover ToText and the reader together.
    auto bundle =
        AssetBundle::LoadFromFile(Bundle("Linux", {{"AssetBundleManifest.manifest", written.ToText()}}));
    ASSERT_NE(bundle, nullptr);
    const auto manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a.ld", "b.ld", "c.ld"}));
    EXPECT_EQ(manifest->GetAllDependencies("b.ld"), std::vector<std::string>{"c.ld"});
    // An unknown bundle gives an empty list, the same answer as for a bundle without dependencies.
    EXPECT_TRUE(manifest->GetAllDependencies("x.ld").empty());
}

TEST_F(AssetBundleTest, TheSameEntriesGiveTheSameBytes) {
    std::string a, b, error;
    ASSERT_TRUE(BundleBytes({{"B/x.txt", "x"}, {"A/y.txt", "y"}}, a, error));
    // The same two entries in the opposite order: equal bytes mean the output does not depend on
    // the order the caller lists them in.
    ASSERT_TRUE(BundleBytes({{"A/y.txt", "y"}, {"B/x.txt", "x"}}, b, error));
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace Stage::AssetsTest
