// Configuration files from the house-ad host: defaults for what is missing or mistyped, refusal
// of anything but an object, and no crash on damaged text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bridges/AdConfig.h"
#include "engine/testing/TestWorld.h"

namespace TrellEngine {
namespace {

// Gives AdConfig::Parse good, mistyped, broken and randomly damaged text, then checks which part
// of a name NameInLanguage shows. Parse answers twice: an empty optional means no configuration,
// and the error text tells a damaged file from an empty one.
TEST(AdConfig, MissingOrMistypedMembersKeepTheirDefaultsAndOnlyObjectsCount) {
    std::string error;
    const auto config = AdConfig::Parse(
        R"({"GameName":"a|b|c","Pkg":7,"Android":"1","IOS":2,"Banner":99999999999,"Extra":{"x":1}})", error);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(error, "");
    EXPECT_EQ(config->GameName, "a|b|c");
    EXPECT_EQ(config->Pkg, "");
    EXPECT_EQ(config->Android, 0);
    EXPECT_EQ(config->IOS, 2);
    EXPECT_EQ(config->Banner, 0);  // out of range

    // The last text nests 100000 arrays, which must be refused without running out of stack.
    for (const std::string& text :
         {std::string("[1,2]"), std::string("\"text\""), std::string("{\"GameId\":"),
          std::string("<html>404</html>"), std::string(100000, '[')}) {
        EXPECT_FALSE(AdConfig::Parse(text, error).has_value()) << text.substr(0, 20);
        EXPECT_EQ(error, "not a JSON object");
    }
    // The string still holds the last refusal, so Parse has to clear it.
    EXPECT_FALSE(AdConfig::Parse("", error).has_value());
    EXPECT_EQ(error, "");  // empty: simply none

    // The fixed seed repeats the same damage on every run. Each round overwrites one to six bytes,
    // and the result is ignored: returning at all is the test.
    std::mt19937 random(3);
    const std::string good = R"({"GameId":"1","GameName":"x|y|z","Pkg":"p","Android":1})";
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        for (int flips = 0; flips < 1 + round % 6; ++flips)
            text[random() % text.size()] = static_cast<char>(random());
        (void)AdConfig::Parse(text, error);
    }
}

TEST(AdConfig, TheNameHasThreePartsOrShowsItsFirst) {
    Stage::TestWorld world;  // English
    // Two parts are too few, so the first is shown; with three or more, English takes the second,
    // as "a|b|c|d" gives "b".
    for (const auto& [name, shown] :
         std::vector<std::pair<std::string, std::string>>{{"甲|Alpha|アルファ", "Alpha"},
                                                          {"Solo", "Solo"},
                                                          {"甲|Alpha", "甲"},
                                                          {"", ""},
                                                          {"a|b|c|d", "b"}}) {
        AdConfig config;
        config.GameName = name;
        EXPECT_EQ(config.NameInLanguage(), shown) << name;
    }
}

}  // namespace
}  // namespace TrellEngine
