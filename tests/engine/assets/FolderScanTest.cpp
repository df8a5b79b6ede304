// The resource scan over a folder with a sub-folder it may not list: that one is reported by name
// and skipped, and the folders after it are still indexed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

namespace fs = std::filesystem;

TEST(FolderScan, AnUnreadableSubFolderIsNamedAndSkippedAndTheOthersAreIndexed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs this body again in a fresh process, which would leave a folder of
    // its own behind: the child finds the parent's folder through the environment instead.
    constexpr const char* kRootVariable = "LUMBRA_SCAN_TEST_ROOT";
    const char* inherited = std::getenv(kRootVariable);
    const fs::path root = inherited != nullptr
                              ? fs::path(inherited)
                              : fs::temp_directory_path() / ("lumbra-scan-" + std::to_string(::getpid()));
    if (inherited == nullptr) ::setenv(kRootVariable, root.c_str(), 1);
    fs::remove_all(root);
    for (const char* folder : {"A", "B", "C", "D/E"}) {
        fs::create_directories(root / folder);
        std::ofstream(root / folder / "f.txt") << folder;
    }
    fs::permissions(root / "B", fs::perms::none);
    fs::permissions(root, fs::perms::all);
    // Permissions bind no superuser: the scan runs in a child that gives its rights up.
    const std::string error = "Resources: cannot read the folder " + (root / "B").string() +
                              " (Permission denied); its files are left out";
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            bool named = false;
            Console::SetCapture([&](ConsoleChannel channel, std::string_view line) {
                named = named || (channel == ConsoleChannel::Error && line == error);
            });
            ResourceStore store(root);
            const bool indexed =
                store.Contains("A/f", AssetKind::Text) && store.Contains("C/f", AssetKind::Text) &&
                store.Contains("D/E/f", AssetKind::Text) && !store.Contains("B/f", AssetKind::Text);
            std::_Exit(indexed ? (named ? 0 : 2) : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(root / "B", fs::perms::owner_all);
    fs::remove_all(root);
    ::unsetenv(kRootVariable);
}

}  // namespace
}  // namespace Stage
