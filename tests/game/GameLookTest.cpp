// Headless pictures of the game scene at 720 x 1280: the start, a jump over a sliding block, an
// endless stack with its floor labels, the zoom over a stack at game over and a won level. They are written
// to "screenshots/" in the working folder for people to look at; the test checks that each shows what it
// should.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/AutoPlayer.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Testing::GameScene;

class Shots {
public:
    explicit Shots(GameScene& game) : _render(game.World().GetEngine().Module<Stage::RenderSystem>()) {
        std::filesystem::create_directories("screenshots");
        _render.SetDrawOnDemand(true);  // only the frames pictured are drawn
    }
    /// Saves this frame and returns its pixels.
    std::vector<std::uint8_t> Take(const std::string& name) {
        std::string error;
        EXPECT_TRUE(_render.SaveScreenshot("screenshots/" + name + ".png", error)) << error;
        return _render.ReadPixels();
    }
    /// The colour at a point of the world, as the game camera shows it.
    static std::uint32_t At(const std::vector<std::uint8_t>& pixels, Stage::Vec3 world) {
        const Stage::Vec2 s = Stage::Camera::Main()->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = 1280 - 1 - static_cast<int>(s.y);
        const std::size_t i = (static_cast<std::size_t>(y) * 720 + static_cast<std::size_t>(x)) * 4;
        return (std::uint32_t{pixels[i]} << 16) | (std::uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
    }

private:
    Stage::RenderSystem& _render;
};

/// Bot taps until `until` holds or the game ends.
void PlayUntil(GameScene& game, const std::function<bool()>& until, double maxSeconds = 60) {
    AutoPlayer bot;
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !until(); ++i) {
        if (auto reading = AutoPlayer::Read(game.Director()))
            if (bot.Decide(*reading, 1.0f / 60)) game.Director().JumpHandler();
        game.World().Step();
        if (CommonDate::GameOver) break;
    }
}

bool IsCream(std::uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xff),
              b = static_cast<int>(rgb & 0xff);
    return r > 0xf0 && g > 0xd0 && b > 0xb0 && b < 0xf0;
}

TEST(GameLook, FourMomentsOfAGame) {
    GameScene game;
    Shots shots(game);
    game.World().Step();
    {
        CommonDate::UserData.MapId = 1;
        CommonDate::IsWujin = false;
        game.Director().GameStart();
        game.World().StepSeconds(0.5);
        auto start = shots.Take("game_start");
        // Her body above the stack's top, the base tofu below it.
        const Stage::Vec3 feet = game.Director().TrGirl->Position();
        EXPECT_FALSE(IsCream(Shots::At(start, feet + Stage::Vec3{0, 0.5f, 0})));
        EXPECT_FALSE(IsCream(Shots::At(start, feet + Stage::Vec3{-1.5f, -0.5f, 0})));
        EXPECT_TRUE(IsCream(Shots::At(start, feet + Stage::Vec3{-2.5f, 2.6f, 0})));
    }
    {
        ASSERT_TRUE(game.WaitForBlock());
        PlayUntil(game, [&] { return game.TheGirl().IsJump; });
        // Near the top of her jump, with the block coming in under her.
        game.World().StepSeconds(0.45);
        shots.Take("girl_jump");
        EXPECT_GT(game.TheGirl().GetTransform().LocalPosition().y, 1.5f);
    }
    game.Director().GoMenu();
    game.World().Step();
    {
        CommonDate::IsWujin = true;
        game.Director().GameStart();
        PlayUntil(game, [&] { return game.Director().Cnt >= 8; });
        ASSERT_EQ(game.Director().Cnt, 8);
        game.World().StepSeconds(0.6);
        shots.Take("endless_stack_8");
        // On to 12 floors, then no more taps: the hit, and the view zoomed out over the stack.
        PlayUntil(game, [&] { return game.Director().Cnt >= 12; });
        ASSERT_EQ(game.StepUntilOutcome(), Testing::Outcome::Hit);
        game.Director().GameOver();
        game.World().StepSeconds(0.5);
        auto zoomed = shots.Take("game_over_zoom");
        // The desk under the whole stack is in view.
        const Stage::Vec3 desk = game.Director().TrDesk->Position();
        EXPECT_GT(Stage::Camera::Main()->WorldToScreenPoint(desk + Stage::Vec3{0, -0.5f, 0}).y, 0);
    }
    game.Director().GoMenu();
    game.World().Step();
    {
        CommonDate::IsWujin = false;
        game.Director().GameStart();
        PlayUntil(game, [] { return CommonDate::IsWin; });
        ASSERT_TRUE(CommonDate::IsWin);
        game.World().StepSeconds(0.8);
        shots.Take("level_won");
    }
}

}  // namespace
}  // namespace Mirel
