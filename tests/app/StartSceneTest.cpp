// The start scene: a run without one, or with one that cannot be built, ends at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/StartScene.h"
#include "engine/testing/TestWorld.h"

namespace Lumbra {
namespace {

namespace fs = std::filesystem;

TEST(StartScene, AMissingOrDamagedStartSceneEndsTheRun) {
    const fs::path assets = fs::temp_directory_path() / ("lumbra-start-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        const char* file;  // null: no start scene at all
        bool fails;
    };
    for (const Case c : {Case{"missing", nullptr, true}, Case{"damaged", "{ \"roots\": [", true},
                         Case{"fine", R"({ "roots": [ { "name": "Only" } ] })", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(assets);
        fs::create_directories(assets / "Resources/Scenes");
        if (c.file) std::ofstream(assets / "Resources/Scenes/start.scene") << c.file;
        Stage::TestWorld::Options options;
        options.assetsDir = assets;
        Stage::TestWorld world(options);
        const StartScene start(world.GetEngine());
        world.GetEngine().Run(10);
        EXPECT_EQ(start.Failed(), c.fails);
        EXPECT_EQ(world.GetEngine().FrameCount() < 10, c.fails);
    }
    fs::remove_all(assets);
}

}  // namespace
}  // namespace Lumbra
