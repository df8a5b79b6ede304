// The whole game end to end, through the real executable and its input path: a scripted game
// lost at once, headless and in a real window on a virtual X display, and six games played by the
// bot from a new profile followed by a purchase in the shop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/RunLumbra.h"

namespace {

using Lumbra::Testing::RunLumbra;
using Lumbra::Testing::RunResult;

class WholeGame : public Lumbra::Testing::ScratchFolder {
protected:
    /// A headless run at 60 frames a second on the scratch profile.
    RunResult Run(const std::string& args) {
        return RunLumbra("--headless --fixed-dt 0.0166667 --seed 7 --data-dir " + dir.string() + " " + args);
    }
    RunResult Play(const std::string& script) {
        WriteFile("script.txt", script);
        return Run("--script " + (dir / "script.txt").string());
    }
    nlohmann::json Profile() const { return nlohmann::json::parse(ReadFile(dir / "LocalDataMgr.json")); }

    /// The lines of `output` that contain `part`, in order.
    static std::vector<std::string> Lines(const std::string& output, const std::string& part) {
        std::vector<std::string> found;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }
    static void ExpectNoErrorsOrWarnings(const RunResult& r) {
        EXPECT_TRUE(Lines(r.output, "[Error]").empty()) << r.output;
        EXPECT_TRUE(Lines(r.output, "Error in").empty()) << r.output;
        EXPECT_TRUE(Lines(r.output, "script: line").empty()) << r.output;
    }
};

// Level mode, no tap: the girl is hit, the revive is declined, the result left by its menu button.
const std::string kLostGame = "1.0 tap Btn_Guanka\n8.5 tap Btn_Close\n11.5 tap Btn_Menu\n";

TEST_F(WholeGame, ALevelGameLostAtOnceIsCountedAndReported) {
    const RunResult r = Play(kLostGame + "13 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectNoErrorsOrWarnings(r);
    const nlohmann::json profile = Profile();
    EXPECT_EQ(profile["PlayCount"], 1);
    EXPECT_EQ(profile["MapId"], 1);
    EXPECT_EQ(profile["Coin"], 0);  // no landing, no points
    // The game's own events, between those of the ads.
    std::vector<std::string> events;
    const std::regex event(R"(UM Event key:(PlayCount|Guanka)\b)");
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), event), end; it != end; ++it)
        events.push_back((*it)[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"PlayCount", "Guanka", "PlayCount"})) << r.output;
}

TEST_F(WholeGame, TheScriptedGamePlaysInARealWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    WriteFile("script.txt", kLostGame + "12 screenshot " + (dir / "window.png").string() + "\n13 quit\n");
    // The tests' dummy video driver is lifted. SDL's software renderer keeps a sanitized build
    // fast, and X's client libraries keep allocations for the whole process, so leaks are left to
    // the headless runs.
    const RunResult r =
        RunLumbra("--data-dir " + dir.string() + " --script " + (dir / "script.txt").string(),
                  "xvfb-run -a -s '-screen 0 1280x1440x24' env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=software "
                  "ASAN_OPTIONS=abort_on_error=1:detect_leaks=0");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectNoErrorsOrWarnings(r);
    EXPECT_EQ(Profile()["PlayCount"], 1);
    const std::string png = ReadFile(dir / "window.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
}

TEST_F(WholeGame, SixBotGamesPayWhatTheResultsSaidAndTheShopSellsASkin) {
    const RunResult r = Run("--autoplay=6");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectNoErrorsOrWarnings(r);
    std::smatch m;
    const std::regex summary(
        R"(autoplay: 6 games \(3 level, (\d) won\), floors ([\d ]+), coins (\d+) \(results paid (\d+)\))");
    ASSERT_TRUE(std::regex_search(r.output, m, summary)) << r.output;
    const int coins = std::stoi(m[3]);
    EXPECT_EQ(coins, std::stoi(m[4]));
    EXPECT_GE(coins, 250);
    // Both payouts of both modes happened, and every choose offer was met.
    EXPECT_EQ(Lines(r.output, "left by Btn_Menu").size(), 4u);
    EXPECT_EQ(Lines(r.output, "left by Btn_Ad").size(), 2u);
    EXPECT_EQ(Lines(r.output, "autoplay: choose offer declined").size(), 2u);  // after games 3 and 6
    EXPECT_EQ(Lines(r.output, "autoplay: revive").size(), 3u);

    nlohmann::json profile = Profile();
    EXPECT_EQ(profile["PlayCount"], 6);
    EXPECT_GT(profile["Record"].get<int>(), 0);
    EXPECT_EQ(profile["Coin"], coins);

    const RunResult shop = Play("1.0 tap Btn_Skin\n2.0 tap Btn_Choose\n3.5 tap Btn_Use\n4 quit\n");
    ASSERT_EQ(shop.exitCode, 0) << shop.output;
    ExpectNoErrorsOrWarnings(shop);
    profile = Profile();
    EXPECT_EQ(profile["Coin"], coins - 250);
    const int skin = profile["CurSkinId"];
    EXPECT_GE(skin, 2);
    EXPECT_LE(skin, 10);
    EXPECT_EQ(profile["NnLockSkins"], nlohmann::json::array({0, skin}));  // the next one costs 400
}

}  // namespace
