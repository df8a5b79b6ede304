// The bundles the build packs from assets/Resources: named after their folders, with the
// dependencies their templates' references call for, and the same bytes on every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Inspects the bundles that the build has already written to LUMBRA_BUNDLE_DIR. One test reads the
// manifest and checks the bundle names, their files and their dependencies; the other runs the
// bundler again into a temporary folder and compares each built file with its new copy. Files are
// read in binary mode, so the comparison sees the exact bytes.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(GameBundles, EachFolderIsABundleWithTheDependenciesItsReferencesNeed) {
    Stage::TestWorld world;
    // The manifest sits in a bundle of its own, named after the platform and without an extension.
    auto manifestBundle = Stage::AssetBundle::LoadFromFile(fs::path(LUMBRA_BUNDLE_DIR) / "Linux");
    ASSERT_NE(manifestBundle, nullptr);
    const auto manifest = manifestBundle->LoadAsset<Stage::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    const auto all = manifest->GetAllAssetBundles();
    for (const char* bundle :
         {"ui.uimenu.ld", "audioclip.ld", "role.ld", "doufu.ld", "sprites.ui.ld", "scenes.u3d"})
        EXPECT_TRUE(Contains(all, bundle)) << bundle;
    for (const std::string& bundle : all)
        EXPECT_TRUE(fs::is_regular_file(fs::path(LUMBRA_BUNDLE_DIR) / bundle));

    // A menu picture, a nested template in another folder, a skin's clip and its frames (indirect).
    EXPECT_TRUE(Contains(manifest->GetAllDependencies("ui.uimenu.ld"), "sprites.ui.ld"));
    EXPECT_TRUE(Contains(manifest->GetAllDependencies("ui.uimenu.ld"), "role.ld"));
    EXPECT_TRUE(Contains(manifest->GetAllDependencies("role.ld"), "anim.ld"));
    EXPECT_TRUE(Contains(manifest->GetAllDependencies("role.ld"), "sprites.doufu.ld"));
    EXPECT_TRUE(manifest->GetAllDependencies("audioclip.ld").empty());
    EXPECT_FALSE(Contains(manifest->GetAllDependencies("role.ld"), "role.ld"));

    auto menu = Stage::AssetBundle::LoadFromFile(fs::path(LUMBRA_BUNDLE_DIR) / "ui.uimenu.ld");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Contains(menu->GetAllAssetNames(), "UiMenuPanel"));
}

TEST(GameBundles, TheSameFolderGivesTheSameBytes) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path out = fs::temp_directory_path() / ("lumbra-rebundle-" + std::to_string(::getpid()));
    fs::remove_all(out);
    // The variable applies to the child process only. With leak detection on, a leak reported at
    // exit would give a non-zero status and fail the check below, even with good output.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + LUMBRA_BUNDLER +
                                " --resources " + LUMBRA_ASSET_DIR + "/Resources --out " + out.string() +
                                " --platform Linux > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(LUMBRA_BUNDLE_DIR)) {
        const fs::path again = out / "Linux" / entry.path().filename();
        ASSERT_TRUE(fs::exists(again)) << again;
        // The comparison is made inside EXPECT_TRUE so that a failure prints the file's path and
        // not two binary strings.
        EXPECT_TRUE(Bytes(entry.path()) == Bytes(again)) << entry.path();
        ++compared;
    }
    // An empty bundle folder would pass the loop without comparing anything, so a minimum number
    // of files is required.
    EXPECT_GT(compared, 10u);
    fs::remove_all(out);
}

}  // namespace
