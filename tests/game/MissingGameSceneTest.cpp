// The game's assets without the game scene: start-up says so, and pressing a mode button logs
// errors instead of reaching a director that has nothing to direct.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

namespace fs = std::filesystem;

class AssetsWithoutGameScene {
public:
    AssetsWithoutGameScene()
        : _dir(fs::temp_directory_path() / ("lumbra-no-game-" + std::to_string(::getpid()))) {
        fs::remove_all(_dir);
        fs::copy(LUMBRA_ASSET_DIR, _dir, fs::copy_options::recursive);
        fs::remove(_dir / "Resources/Scenes/game.scene");
    }
    ~AssetsWithoutGameScene() {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    const fs::path& Dir() const { return _dir; }

private:
    fs::path _dir;
};

TEST(MissingGameScene, AModePressIsLoggedAndTheProgramGoesOn) {
    AssetsWithoutGameScene assets;
    Stage::TestWorld::Options options;
    options.assetsDir = assets.Dir();
    Testing::StartedGame game(options);
    EXPECT_TRUE(game.World().HasLine("Scene 'game' cannot be loaded"));
    game.World().ClearLines();
    ASSERT_TRUE(game.Tap("Btn_Guanka"));
    EXPECT_TRUE(game.World().HasLine("no descendant named Tr_Role"));
    EXPECT_TRUE(game.World().HasLine("Error in pointer event of Btn_Guanka"));
    EXPECT_TRUE(game.World().HasLine("Ref<Transform> is empty"));
    game.World().Step(3);
}

}  // namespace
}  // namespace Mirel
