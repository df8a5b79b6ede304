// Where the game finds its assets: the --assets folder, the installed copy beside the program,
// an "assets" folder next to it, the source tree; and that `cmake --install` gives a game that
// runs from its prefix on its own copy.

#include "engine/app/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/app/RunLumbra.h"

namespace Lumbra::Testing {
namespace fs = std::filesystem;
using Stage::AssetFolder;
using Stage::FindAssetFolder;

// Every path in these tests lies under the scratch folder, so a real installation on the machine
// cannot decide a result.
class AssetFolderTest : public ScratchFolder {
protected:
    // Creates the Resources subfolder but returns its parent, because the parent is what the
    // search takes and reports.
    fs::path MakeAssets(const fs::path& folder) const {
        fs::create_directories(dir / folder / "Resources");
        return dir / folder;
    }
};

TEST_F(AssetFolderTest, TheFirstFolderHoldingResourcesWins) {
    const fs::path source = MakeAssets("src/assets");
    // No file is made here: the search works from the program's path alone, so a made-up one will
    // do.
    const fs::path exe = dir / "prefix/bin/lumbra";

    // The candidates are created from the last choice to the first, and earlier ones stay in
    // place. Each call must therefore prefer the newcomer over folders that would still qualify.
    // In the opposite order the first answer would never change and the ranking would go untested.
    EXPECT_EQ(FindAssetFolder("", exe, "lumbra", source).path, source);
    const fs::path beside = MakeAssets("prefix/bin/assets");
    EXPECT_EQ(FindAssetFolder("", exe, "lumbra", source).path, beside);
    const fs::path installed = MakeAssets("prefix/share/lumbra/assets");
    EXPECT_EQ(FindAssetFolder("", exe, "lumbra", source).path, installed);
    const fs::path asked = MakeAssets("mine");
    EXPECT_EQ(FindAssetFolder(asked.string(), exe, "lumbra", source).path, asked);
}

TEST_F(AssetFolderTest, AFolderWithoutResourcesIsAnError) {
    fs::create_directories(dir / "empty");
    // The source folder passed here is a good one, so the error shows that a folder asked for by
    // name is not quietly replaced by a fallback.
    const AssetFolder asked = FindAssetFolder((dir / "empty").string(), "", "lumbra", MakeAssets("src"));
    EXPECT_EQ(asked.error, "--assets: '" + (dir / "empty").string() + "' has no Resources folder");
    EXPECT_TRUE(asked.path.empty());

    const AssetFolder none = FindAssetFolder("", dir / "bin/lumbra", "lumbra", dir / "gone");
    EXPECT_NE(none.error.find("give one with --assets DIR"), std::string::npos) << none.error;

    const RunResult run = RunLumbra("--headless --frames 1 --assets " + (dir / "empty").string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("has no Resources folder"), std::string::npos) << run.output;
}

TEST_F(AssetFolderTest, TheInstalledGameRunsFromItsPrefix) {
    const fs::path prefix = dir / "prefix";
    const std::string install = std::string(LUMBRA_CMAKE) + " --install " + LUMBRA_BUILD_DIR + " --prefix " +
                                prefix.string() + " >/dev/null";
    // Only standard output is dropped, so an installer error still shows in the test log.
    ASSERT_EQ(std::system(install.c_str()), 0);
    const fs::path exe = prefix / "bin/lumbra";
    ASSERT_TRUE(fs::exists(exe));
    ASSERT_TRUE(fs::exists(prefix / "share/lumbra/assets/Resources/Scenes/start.scene"));

    const std::string args =
        "--headless --frames 30 --fixed-dt 0.0166667 --data-dir " + (dir / "data").string();
    // Starting from the root folder keeps a path relative to the working directory from finding
    // the source tree's assets by luck.
    const std::string run = "cd / && " + exe.string() + " " + args + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir / "data/LocalDataMgr.json"));

    // It reads its own copy: without the start scene there, it cannot start.
    fs::remove(prefix / "share/lumbra/assets/Resources/Scenes/start.scene");
    // Only the scene file is gone. The Resources folder remains, so the prefix still wins the
    // search and the failure cannot be hidden by falling back to the source tree.
    EXPECT_NE(std::system(run.c_str()), 0);
}

}  // namespace Lumbra::Testing
