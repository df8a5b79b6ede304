#pragma once
// A test world over an asset folder of the test's own: the given files under "Resources/", made
// before the world starts and removed afterwards; the load mode goes back to the built-in store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "framework/resources/SResources.h"

namespace TrellEngine::Testing {

class ResourceFolderTest : public ::testing::Test {
protected:
    /// Paths below "Resources/" and their texts.
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit ResourceFolderTest(const Files& files) : assets(Make(files)), world(WorldOver(assets)) {}
    ~ResourceFolderTest() override { std::filesystem::remove_all(assets); }

    std::filesystem::path assets;
    Stage::TestWorld world;

private:
    static std::filesystem::path Make(const Files& files) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("lumbra-resources-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = dir / "Resources" / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        return dir;
    }
    static Stage::TestWorld::Options WorldOver(const std::filesystem::path& dir) {
        Stage::TestWorld::Options options;
        options.assetsDir = dir;
        return options;
    }
};

}  // namespace TrellEngine::Testing
