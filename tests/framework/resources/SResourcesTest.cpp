/*
 * Checks how SResources turns a resource path into an asset in its two load modes, and what it
 * logs on the way. The fixture supplies a handful of text files, and the tests set the static Mode
 * to move from that store to the bundle manager. A miss in the store stays silent, while bundle
 * mode logs an error for an empty path and a line for a manifest that is not loaded. The last
 * suite pins how a path is split into the bundle and resource names.
 */
#include "framework/resources/SResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/testing/TestWorld.h"
#include "tests/framework/resources/ResourceFolderTest.h"

namespace {

using TrellEngine::LoadMode;
using TrellEngine::SResources;

// An asset kind the store never makes, for typed loads that must miss.
class OtherAsset : public Stage::Asset {
public:
    OtherAsset() : Asset("Other", Stage::AssetKind::Mesh) {}
};

// Expected errors must match the whole logged text, colour tag and prefix included.
std::string ErrorLine(const std::string& text) {
    return "<color=#D40909>[Error] " + text + "</color>";
}

class SResourcesTest : public TrellEngine::Testing::ResourceFolderTest {
protected:
    SResourcesTest()
        : ResourceFolderTest({{"UI/UIMenu/UiMenuPanel.txt", "panel"},
                              {"Data/a.txt", "a"},
                              {"Data/b.csv", "b"},
                              {"Data/Sub/c.json", "{}"}}) {}

    // Keeps log order and drops the other channels, so a test can compare the complete list of
    // errors.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : world.Lines())
            if (line.channel == Stage::ConsoleChannel::Error) out.push_back(line.text);
        return out;
    }
};

TEST_F(SResourcesTest, ResourcesModeLoadsFromTheStoreWithThePathUnchanged) {
    // The store names a file by its path without the extension, so ".txt" must be left off.
    const auto asset = SResources::Load("UI/UIMenu/UiMenuPanel");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->ToString(), "panel");
    ASSERT_NE(SResources::Load<Stage::TextAsset>("UI/UIMenu/UiMenuPanel"), nullptr);
    EXPECT_EQ(SResources::Load<Stage::TextAsset>("UI/UIMenu/UiMenuPanel")->Text(), "panel");

    EXPECT_EQ(SResources::Load("ui/uimenu/uimenupanel"), nullptr);  // no bundle-style lower-casing
    EXPECT_EQ(SResources::Load("UI.UIMenu/UiMenuPanel"), nullptr);
    EXPECT_EQ(SResources::Load("UI/Missing"), nullptr);
    EXPECT_EQ(SResources::Load<OtherAsset>("UI/UIMenu/UiMenuPanel"), nullptr);

    // The third hit is Data/Sub/c.json: a folder load goes down into subfolders. The typed call
    // below gives three as well, so .txt, .csv and .json files all load as TextAsset.
    EXPECT_EQ(SResources::LoadAll("Data").size(), 3u);
    EXPECT_EQ(SResources::LoadAll<Stage::TextAsset>("Data").size(), 3u);
    // A path that names a file and not a folder gives just that file.
    EXPECT_EQ(SResources::LoadAll<Stage::TextAsset>("Data/a").size(), 1u);
    EXPECT_TRUE(SResources::LoadAll<OtherAsset>("Data").empty());
    EXPECT_TRUE(SResources::LoadAll("Nothing").empty());
    EXPECT_TRUE(Errors().empty());  // misses are the callers' business
}

TEST_F(SResourcesTest, BundleModeRefusesEmptyPathsAndAsksTheBundleManager) {
    SResources::Mode = LoadMode::Assetbundle;
    EXPECT_EQ(SResources::Load(""), nullptr);
    EXPECT_EQ(SResources::Load<Stage::TextAsset>(""), nullptr);
    EXPECT_TRUE(SResources::LoadAll("").empty());
    // Both forms of Load log the same text, so it is expected twice, while LoadAll has a text of
    // its own. Comparing the full list also shows that no call logs a second error.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{ErrorLine("SResources Load Method resPath Is Null..."),
                                        ErrorLine("SResources Load Method resPath Is Null..."),
                                        ErrorLine("SResources LoadAll Method resPath Is Null...")}));

    // No manifest lists a bundle here: the store's files are not used in this mode.
    EXPECT_EQ(SResources::Load("UI/UIMenu/UiMenuPanel"), nullptr);
    EXPECT_TRUE(SResources::LoadAll<Stage::TextAsset>("Data/a").empty());
    // The bundle is the lower-cased folder part with dots for slashes, plus ".ld":
    // "UI/UIMenu/UiMenuPanel" asks for "ui.uimenu.ld" and "Data/a" for "data.ld".
    EXPECT_TRUE(world.HasLine("ui.uimenu.ld ManifestAsset Is Not Load..."));
    EXPECT_TRUE(world.HasLine("data.ld ManifestAsset Is Not Load..."));
}

TEST_F(SResourcesTest, AnUnknownModeLoadsNothingAndLogsNothing) {
    SResources::Mode = static_cast<LoadMode>(2);
    EXPECT_EQ(SResources::Load("UI/UIMenu/UiMenuPanel"), nullptr);
    EXPECT_EQ(SResources::Load<Stage::TextAsset>("UI/UIMenu/UiMenuPanel"), nullptr);
    EXPECT_TRUE(SResources::LoadAll("Data").empty());
    EXPECT_TRUE(SResources::LoadAll<Stage::TextAsset>("Data").empty());
    EXPECT_TRUE(world.Lines().empty());
}

TEST_F(SResourcesTest, DebuggerLogsOneDebugLinePerElement) {
    SResources::Debugger(SResources::LoadAll<Stage::TextAsset>("Data/a"));
    // A null element still gets its line, with nothing after "obj: ", so Debugger has to cope with
    // null before it reads a name.
    SResources::Debugger(std::vector<Stage::AssetPtr>{nullptr});
    std::vector<std::string> lines;
    for (const auto& line : world.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#FFFFFF>[Debug] obj: a</color>",
                                               "<color=#FFFFFF>[Debug] obj: </color>"}));
}

struct SplitCase {
    const char* path;
    const char* bundle;
    const char* res;
};

class BundlePathSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(BundlePathSplit, LowerCasesAndSplitsAtTheLastSlash) {
    // Both outputs start with junk, so the cases that expect an empty string prove that it is
    // written and not just left over.
    std::string bundle = "stale", res = "stale";
    SResources::GetBundleNameAndResNameByResPath(GetParam().path, bundle, res);
    EXPECT_EQ(bundle, GetParam().bundle);
    EXPECT_EQ(res, GetParam().res);
}

// What follows the last slash is the resource; what stands before it is the bundle, with its
// remaining slashes turned into dots. "A//B" splits into "A/" and "B", which gives "a." and "b".
// Without a slash the bundle is empty.
INSTANTIATE_TEST_SUITE_P(Paths, BundlePathSplit,
                         ::testing::Values(SplitCase{"UI/UIMenu/UiMenuPanel", "ui.uimenu", "uimenupanel"},
                                           SplitCase{"AudioClip/coin", "audioclip", "coin"},
                                           SplitCase{"Coin", "", "coin"}, SplitCase{"", "", ""},
                                           SplitCase{"/Coin", "", "coin"}, SplitCase{"A/", "a", ""},
                                           SplitCase{"A//B", "a.", "b"}));

}  // namespace
