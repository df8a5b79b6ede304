#pragma once
// A test world whose downloaded-bundles folder and streaming-assets platform folder start empty,
// with helpers that write bundles and manifests into them. The platform folder name is set
// ("Linux"), since the desktop has none; everything static goes back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SAssetBundleManager.h"
#include "framework/resources/SPathTools.h"
#include "framework/resources/SResources.h"

namespace TrellEngine::Testing {

class BundleFolderTest : public ::testing::Test {
public:
    BundleFolderTest() : assets(MakeAssets()), world(WorldOver(assets)) {
        // Set once the engine runs: the engine's start puts these back to their first values.
        SPathTools::PlatformFolderName = "Linux";
    }
    ~BundleFolderTest() override {
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }

    std::filesystem::path Downloaded() { return world.GetEngine().PersistentDataPath() / "Linux"; }
    std::filesystem::path Streaming() { return assets / "Streaming" / "Linux"; }

    void Bundle(const std::filesystem::path& folder, const std::string& name,
                std::vector<Stage::BundleEntry> entries) {
        std::string error;
        ASSERT_TRUE(Stage::WriteBundle(folder / name, std::move(entries), error)) << error;
    }
    void Manifest(const std::filesystem::path& file,
                  std::map<std::string, std::vector<std::string>> bundles) {
        const Stage::AssetBundleManifest manifest("AssetBundleManifest", std::move(bundles));
        std::string error;
        ASSERT_TRUE(Stage::WriteBundle(file, {{"AssetBundleManifest.manifest", manifest.ToText()}}, error))
            << error;
    }

    std::size_t Count(const std::string& text) { return world.LinesContaining(text).size(); }
    bool Logged(const std::string& text) { return world.HasLine(text); }

    std::filesystem::path assets;
    Stage::TestWorld world;

private:
    static std::filesystem::path MakeAssets() {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("lumbra-bundles-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Resources");
        std::filesystem::create_directories(dir / "Streaming" / "Linux");
        return dir;
    }
    static Stage::TestWorld::Options WorldOver(const std::filesystem::path& dir) {
        Stage::TestWorld::Options options;
        options.assetsDir = dir;
        return options;
    }
};

}  // namespace TrellEngine::Testing
