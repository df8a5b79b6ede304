// Each app keeps its own per-user folder: lumbra and a second app on the engine's defaults, run
// one after the other against one per-user folder (XDG_DATA_HOME and HOME of the test's own), never
// read or write each other's profile, and lumbra's folder stays where its players' profiles are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/RunLumbra.h"

namespace Lumbra::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlayerProfile =
    R"({"Coin":42,"Record":7,"MapId":3,"PlayCount":5,"NnLockSkins":[0],"CurSkinId":0,"NnLockToufus":[0],"CurToufuId":0,"IsSound":true,"IsShake":true})";

class AppIdentity : public ScratchFolder {
protected:
    std::string Sandbox() const { return "XDG_DATA_HOME=" + dir.string() + " HOME=" + dir.string(); }
    RunResult RunSecondApp() const {
        return RunShell(Sandbox() + " " + std::string(LUMBRA_DEFAULT_APP_EXE) +
                        " --headless --frames 5 --fixed-dt 0.0166667 2>&1");
    }
};

TEST_F(AppIdentity, ASecondAppOnDefaultsNeverTouchesTheGamesProfile) {
    const fs::path lumbraProfile = dir / "Lumbra/Lumbra/LocalDataMgr.json";
    fs::create_directories(lumbraProfile.parent_path());
    std::ofstream(lumbraProfile) << kPlayerProfile;

    const RunResult second = RunSecondApp();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadFile(lumbraProfile), kPlayerProfile);
    // Its own folder is named after the program, under the engine's default organisation.
    EXPECT_EQ(ReadFile(dir / "Stage/default_identity_app/LocalDataMgr.json"), R"({"Second":true})");

    // The game still finds its players' profile where it always was, and keeps it.
    const RunResult game = RunLumbra("--headless --frames 30 --fixed-dt 0.0166667", Sandbox());
    ASSERT_EQ(game.exitCode, 0) << game.output;
    EXPECT_EQ(ReadFile(lumbraProfile), kPlayerProfile);
    EXPECT_EQ(ReadFile(dir / "Stage/default_identity_app/LocalDataMgr.json"), R"({"Second":true})");
}

}  // namespace
}  // namespace Lumbra::Testing
