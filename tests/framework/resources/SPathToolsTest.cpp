/*
 * Pins how the platform's folder name feeds the streaming and persistent data paths, and how one
 * segment of a path is swapped for another. A parameterised suite checks the folder for a platform
 * and then the static override, while plain tests check the derived paths and the segment rewrite.
 * Tests that depend on engine state build a TestWorld first, because the helpers follow the
 * platform and base paths of the running engine.
 */
#include "framework/resources/SPathTools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"

namespace {

using Stage::PlatformKind;
using TrellEngine::SPathTools;

struct FolderCase {
    PlatformKind platform;
    // nullopt marks a platform without a folder of its own; the derived paths then end in a bare
    // slash.
    std::optional<std::string> folder;
};

class PlatformFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    Stage::TestWorld world;  // each case's own engine, so no override is left from the last
};

TEST_P(PlatformFolder, NamesThePlatformUnlessOverridden) {
    EXPECT_EQ(SPathTools::GetPlatformFolderName(GetParam().platform), GetParam().folder);
    // The override also covers platforms that have no folder: LinuxPlayer goes from nullopt to
    // "Custom".
    SPathTools::PlatformFolderName = "Custom";
    EXPECT_EQ(SPathTools::GetPlatformFolderName(GetParam().platform), "Custom");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlatformFolder,
                         ::testing::Values(FolderCase{PlatformKind::Android, "Android"},
                                           FolderCase{PlatformKind::IPhonePlayer, "IOS"},
                                           FolderCase{PlatformKind::WindowsPlayer, "Windows"},
                                           FolderCase{PlatformKind::WindowsEditor, "Windows"},
                                           FolderCase{PlatformKind::OSXPlayer, "Windows"},
                                           FolderCase{PlatformKind::OSXEditor, "Windows"},
                                           FolderCase{PlatformKind::LinuxPlayer, std::nullopt},
                                           FolderCase{PlatformKind::LinuxEditor, std::nullopt},
                                           FolderCase{PlatformKind::WebPlayer, std::nullopt},
                                           FolderCase{PlatformKind::Other, std::nullopt}));

TEST(SPathToolsTest, DerivedPathsAddTheRunningPlatformsFolderOrJustASlash) {
    Stage::TestWorld world;
    const std::string streaming = Stage::Application::StreamingAssetsPath();
    const std::string persistent = Stage::Application::PersistentDataPath();

    EXPECT_EQ(SPathTools::GetPlatformStreamingAssetsPathDataPath(), streaming + "/");  // the Linux player
    EXPECT_EQ(SPathTools::GetPlatformPersistentDataPath(), persistent + "/");

    // Switching the platform halfway shows that the folder is looked up on the call and not kept
    // from the earlier ones.
    Stage::Application::SetPlatform(PlatformKind::Android);
    EXPECT_EQ(SPathTools::GetPlatformStreamingAssetsPathDataPath(), streaming + "/Android");
    EXPECT_EQ(SPathTools::GetPlatformPersistentDataPath(), persistent + "/Android");
    EXPECT_EQ(SPathTools::GetAppFilePath(), persistent + "/Android");
}

TEST(SPathToolsTest, GetChangePathRebuildsSegmentBySegment) {
    struct Case {
        const char *tmp, *cur, *target, *expected;
    };
    // Empty pieces between slashes are dropped, pieces equal to cur in full are replaced, and what
    // is left is joined with a slash after each piece. So "/a//b/" gives "a/b/", "bb" is untouched
    // by "b", and a path of slashes alone gives an empty string. An empty cur matches nothing.
    for (const Case& c : {Case{"a/b/c", "b", "x", "a/x/c/"}, Case{"/a//b/", "zz", "x", "a/b/"},
                          Case{"b/a/b", "b", "x", "x/a/x/"}, Case{"a/bb/c", "b", "x", "a/bb/c/"},
                          Case{"a//b", "", "x", "a/b/"}, Case{"", "a", "x", ""}, Case{"///", "a", "x", ""}})
        EXPECT_EQ(SPathTools::GetChangePath(c.tmp, c.cur, c.target), c.expected) << c.tmp;
}

}  // namespace
