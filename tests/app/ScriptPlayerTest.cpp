// Playing a script in a headless world: taps reach elements through the pointer path at their
// times, one at a time; taps that cannot reach their element are warned about and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Lumbra {
namespace {

using Stage::ParseScript;
using Stage::ScriptParse;
using Stage::ScriptPlayer;
using Stage::UiTest::Kit;
using Stage::UiTest::Recorder;
using Log = std::vector<std::string>;

// Handed to the player as the element that a tap without a name should press.
constexpr const char* kPlayArea = "Obj_Operate";

// A world, the pointer events its boxes record, and the player driving it. Recorders hold the
// address of log, so a Played must stay where it is once it has boxes. The player is declared last
// and so is destroyed before the engine it was built with.
struct Played {
    Kit kit;
    Log log;
    std::optional<ScriptPlayer> player;

    Stage::Image& Box(const std::string& name, Stage::Vec2 at, Stage::Vec2 size = {100, 100}) {
        Stage::Image& box = kit.Box(name, at, size);
        box.Owner().AddComponent<Recorder>(&log);
        return box;
    }
    // The player can only be built from parsed commands, hence the optional. A script with errors
    // fails the test and leaves the optional empty, but the assertion returns from this helper
    // only, not from the calling test.
    void Play(const std::string& script) {
        const ScriptParse parse = ParseScript(script, "test");
        ASSERT_TRUE(parse.errors.empty());
        auto& engine = kit.world.GetEngine();
        player.emplace(engine, engine.Module<Stage::RenderSystem>(), parse.commands, kPlayArea);
    }
    // Keeps the order of the clicks and drops enter, down, up and exit, for tests that care only
    // about which element was pressed.
    Log Clicks() const {
        Log clicks;
        for (const std::string& line : log)
            if (line.ends_with(":click")) clicks.push_back(line);
        return clicks;
    }
};

TEST(ScriptPlayer, TapsLandAtTheirTimesOneAfterAnother) {
    Played p;
    p.Box("Btn_A", {-200, 0});
    p.Box("Btn_B", {200, 0});
    p.kit.world.Step();
    p.Play("0.5 tap Btn_A\n0.5 tap Btn_B\n1 quit\n");
    // Stops at 0.45 s, short of the taps at 0.5 s. The next step reaches 0.55 s, past both taps
    // but before the quit at 1 s, and the last one reaches 1.05 s.
    p.kit.world.StepSeconds(0.45);
    EXPECT_TRUE(p.log.empty());
    p.kit.world.StepSeconds(0.1);
    // Down, then up in the next frame; the second tap waits until the first is released.
    EXPECT_EQ(p.log, (Log{"Btn_A:enter", "Btn_A:down", "Btn_A:up", "Btn_A:click", "Btn_A:exit", "Btn_B:enter",
                          "Btn_B:down", "Btn_B:up", "Btn_B:click"}));
    EXPECT_FALSE(p.kit.world.GetEngine().QuitRequested());
    p.kit.world.StepSeconds(0.5);
    EXPECT_TRUE(p.kit.world.GetEngine().QuitRequested());
    EXPECT_TRUE(p.player->Finished());
}

TEST(ScriptPlayer, TapsThatCannotReachTheirElementAreWarnedAboutAndSkipped) {
    Played p;
    p.Box("Btn_Under", {-200, 0});
    // Shares its position with Btn_Under but is larger and added later, so it takes the pointer at
    // that button's centre. Btn_Free lies 400 units away, clear of it.
    p.Box("Mask", {-200, 0}, {300, 300});
    p.Box("Btn_Free", {200, 0});
    p.kit.world.Step();
    p.Play("0 tap Btn_Under\n0 tap Btn_Gone\n0 tap Btn_Free\n");
    p.kit.world.Step(4);
    // The two skipped taps must not hold up the third, which still gets its click within four
    // frames.
    EXPECT_EQ(p.Clicks(), Log{"Btn_Free:click"});
    EXPECT_TRUE(
        p.kit.world.HasLine("script: line 1: 'Btn_Under' is covered at its centre by 'Mask'; tap skipped"));
    EXPECT_TRUE(p.kit.world.HasLine("script: line 2: no active element is named 'Btn_Gone'; tap skipped"));
}

TEST(ScriptPlayer, ABareTapPressesThePlayAreaOrElseTheScreenCentre) {
    Played p;
    p.Box("Middle", {0, 0});
    // Placed well away from the centre, so the click shows which of the two targets the tap chose.
    Stage::Image& area = p.Box(kPlayArea, {0, -400});
    p.kit.world.Step();
    p.Play("0 tap\n0.5 tap\n");
    p.kit.world.Step(3);
    EXPECT_EQ(p.Clicks(), Log{"Obj_Operate:click"});
    // Switched off after the first tap and before the one at 0.5 s, which then has no active play
    // area to press and falls back to the centre.
    area.Owner().SetActive(false);
    p.kit.world.StepSeconds(0.6);
    EXPECT_EQ(p.Clicks(), (Log{"Obj_Operate:click", "Middle:click"}));
}

TEST(ScriptPlayer, ScreenshotsAreTakenAfterTheFrameIsDrawn) {
    Played p;
    const std::string shot = (p.kit.world.DataDir() / "frame.png").string();
    const std::string bad = (p.kit.world.DataDir() / "no-folder" / "frame.png").string();
    // The path that cannot be written comes first, to show that a failed screenshot does not stop
    // the next command. Both are handled in a single frame, unlike taps, which wait for each
    // other.
    p.Play("0 screenshot " + bad + "\n0 screenshot " + shot + "\n");
    p.kit.world.Step();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(p.kit.world.HasLine("script: line 1: no screenshot: cannot write " + bad));
}

}  // namespace
}  // namespace Lumbra
