#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace Lumbra {
namespace {

TEST(LaunchOptions, ReadsEveryFlagInBothSpellings) {
    const auto r = ParseLaunchOptions({"--headless", "--frames", "120", "--fixed-dt=0.0166667", "--seed", "7",
                                       "--lang", "zh-Hant", "--data-dir=/tmp/d", "--screen", "1080x2340"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_NEAR(*r.options.fixedDelta, 0.0166667, 1e-12);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.languageTag, "zh-Hant");
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.screenHeight, 2340);
}

TEST(LaunchOptions, RejectsBadInputWithAMessageNamingIt) {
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
    };
    for (const auto& [args, message] : cases) {
        const auto r = ParseLaunchOptions(args);
        EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << ": " << r.error;
    }
}

TEST(LaunchOptions, HelpListsTheFlags) {
    EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
    for (const char* flag :
         {"--headless", "--frames", "--fixed-dt", "--seed", "--lang", "--data-dir", "--screen"})
        EXPECT_NE(UsageText().find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace Lumbra
