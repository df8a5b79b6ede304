/*
 * Checks how command-line words become launch options, and that refused words give an error text
 * instead. Arguments go through the standard parser, with or without the game's own flag table,
 * and the values come back in the result while the game's flags land in a separate struct. Tests
 * that need the game's rules use a small wrapper, which adds a check across both sets once parsing
 * has succeeded. An empty error string means success, so tests look at it before they rely on the
 * values. The help text is built from the same flag table, so it is tested here too.
 */
#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

#include "app/LumbraFlags.h"

namespace Lumbra {
namespace {

using Stage::EngineOptionsFrom;
using Stage::ParseLaunchOptions;
using Stage::ParseResult;
using Stage::UsageText;

/// Parses with lumbra's own flags as well as the standard ones, as the game does.
struct LumbraParse {
    LumbraFlags flags;
    ParseResult result;

    // The table from LumbraFlagsInto lets the parser fill flags while it fills result. The
    // combined check runs only after a clean parse, so it cannot overwrite the message about the
    // word that failed first.
    explicit LumbraParse(const std::vector<std::string>& args) {
        result = ParseLaunchOptions(args, LumbraFlagsInto(flags));
        if (result.error.empty()) result.error = CheckLumbraOptions(flags, result.options);
    }
};

TEST(LaunchOptions, ReadsEveryFlagInBothSpellings) {
    // Mixes "--flag value" with "--flag=value" in one command line, so a flag that takes too many
    // or too few words would upset the ones after it.
    const auto r = ParseLaunchOptions({"--headless", "--frames", "120", "--fixed-dt=0.0166667", "--seed", "7",
                                       "--lang", "zh-Hant", "--data-dir=/tmp/d", "--screen", "1080x2340",
                                       "--fps", "30", "--frame-log=frames.txt"});
    // This must stop the test on failure, because fixedDelta is an optional that is dereferenced
    // below.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_NEAR(*r.options.fixedDelta, 0.0166667, 1e-12);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.languageTag, "zh-Hant");
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.screenHeight, 2340);
    EXPECT_EQ(r.options.fps, 30);
    EXPECT_EQ(r.options.frameLogPath, "frames.txt");
    EXPECT_EQ(EngineOptionsFrom(r.options).frameRate, 30);
    EXPECT_EQ(EngineOptionsFrom(r.options).randomSeed, 7u);
}

TEST(LaunchOptions, RejectsBadInputWithAMessageNamingIt) {
    // Each row pairs the arguments with a fragment of the expected message. Fragments may be
    // shorter than the full text, as with the two --fps rows, where only the first spells out the
    // range.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--fixed-dt", "-1"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds"},
        {{"--screen", "720"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "10x10"}, "--screen needs WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--fps", "0"}, "--fps needs frames per second from 1 to 1000"},
        {{"--fps", "2000"}, "--fps needs frames per second"},
        {{"--frame-log="}, "--frame-log needs a file name"},
        {{"--autoplay=0"}, "--autoplay=N needs a whole number of games above 0"},
        {{"--autoplay=six"}, "--autoplay=N needs a whole number"},
        {{"--autoplay="}, "--autoplay= needs a value"},
        {{"--autoplay", "--script", "s.txt"}, "--autoplay and --script both drive the game"},
    };
    for (const auto& [args, message] : cases) {
        // The wrapper is needed here: the plain parser would call --autoplay an unknown option and
        // the rows about its value would fail.
        const LumbraParse r(args);
        EXPECT_NE(r.result.error.find(message), std::string::npos) << args[0] << ": " << r.result.error;
    }
}

TEST(LaunchOptions, AutoplayTakesAnOptionalNumberOfGamesOnlyAfterAnEqualsSign) {
    const LumbraParse bare({"--autoplay", "--headless"});
    ASSERT_EQ(bare.result.error, "");
    EXPECT_TRUE(bare.flags.autoplay);
    EXPECT_FALSE(bare.flags.autoplayGames);
    EXPECT_TRUE(bare.result.options.headless);  // the next word is not taken as its value
    const LumbraParse six({"--autoplay=6"});
    ASSERT_EQ(six.result.error, "");
    // Compares an optional with a number, so an empty autoplayGames fails here too.
    EXPECT_EQ(six.flags.autoplayGames, 6);
    EXPECT_FALSE(LumbraParse({}).flags.autoplay);
    // Another app does not know the game's flags.
    EXPECT_EQ(ParseLaunchOptions({"--autoplay"}).error, "unknown option '--autoplay'");
}

TEST(LaunchOptions, ScreenshotTakesAFileAndAnOptionalFrame) {
    struct Case {
        std::string value;
        std::string path;
        std::optional<std::int64_t> frame;
    };
    const Case cases[] = {
        {"shot.png", "shot.png", std::nullopt},
        {"out/shot.png@30", "out/shot.png", 30},
        {"me@home.png", "me@home.png", std::nullopt},  // not a frame number: part of the name
        {"a@b.png@1", "a@b.png", 1},
    };
    for (const Case& c : cases) {
        const auto r = ParseLaunchOptions({"--screenshot", c.value});
        ASSERT_EQ(r.error, "") << c.value;
        EXPECT_EQ(r.options.screenshotPath, c.path) << c.value;
        // An empty optional means no frame was asked for, which differs from any number, so both
        // sides are compared as optionals.
        EXPECT_EQ(r.options.screenshotFrame, c.frame) << c.value;
    }
    EXPECT_EQ(ParseLaunchOptions({"--screenshot=x.png@2"}).options.screenshotFrame, 2);
    // Frames count from 1, so @0 is refused. So are an @ with nothing after it, a frame with no
    // file name, and an empty value.
    for (const char* bad : {"shot.png@0", "shot.png@", "@12", ""})
        EXPECT_NE(ParseLaunchOptions({"--screenshot", bad}).error.find("--screenshot needs"),
                  std::string::npos)
            << bad;
}

TEST(LaunchOptions, HelpListsTheFlagsTheAppsOwnBeforeHelp) {
    EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
    // Nothing is parsed into these flags; the table only needs somewhere to point while the usage
    // text is built.
    LumbraFlags flags;
    const std::string usage = UsageText("lumbra", LumbraFlagsInto(flags));
    EXPECT_TRUE(usage.starts_with("Usage: lumbra [options]\n")) << usage;
    for (const char* flag :
         {"--headless", "--frames", "--fixed-dt", "--seed", "--lang", "--data-dir", "--assets", "--screen",
          "--screenshot", "--script", "--fps", "--frame-log", "--autoplay"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    // The loop above has shown that --autoplay is in the text, so its position here is a real one.
    EXPECT_LT(usage.find("--autoplay"), usage.find("--help"));
    EXPECT_EQ(UsageText("tap_counter").find("--autoplay"), std::string::npos);
}

}  // namespace
}  // namespace Lumbra
