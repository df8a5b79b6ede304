#pragma once
// The screenshot tests of the screens: a language and a screen size per case, pictures saved to
// "screenshots/<what>_<language>_<w>x<h>.png" in the working folder for people to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace Mirel::Testing {

struct LookCase {
    const char* tag;
    int width, height;

    Stage::TestWorld::Options Options() const {
        Stage::TestWorld::Options options;
        options.languageTag = tag;
        options.screenWidth = width;
        options.screenHeight = height;
        return options;
    }
    std::string Suffix() const {
        return std::string(tag) + "_" + std::to_string(width) + "x" + std::to_string(height);
    }
    /// Saves the world's current frame as the picture `what`.
    void Save(Stage::TestWorld& world, const std::string& what) const {
        std::filesystem::create_directories("screenshots");
        std::string error;
        EXPECT_TRUE(world.GetEngine().Module<Stage::RenderSystem>().SaveScreenshot(
            "screenshots/" + what + "_" + Suffix() + ".png", error))
            << error;
    }
};

/// The three languages on a 720 x 1280 phone and English on a tall one.
inline const auto kPhoneLooks = ::testing::Values(LookCase{"en", 720, 1280}, LookCase{"zh", 720, 1280},
                                                  LookCase{"ja", 720, 1280}, LookCase{"en", 1080, 2340});

inline std::string LookName(const ::testing::TestParamInfo<LookCase>& info) {
    return std::string(info.param.tag) + "_" + std::to_string(info.param.width);
}

inline void ExpectNoErrorLines(const Stage::TestWorld& world) {
    for (const auto& line : world.Lines())
        EXPECT_EQ(line.text.find("[Error]"), std::string::npos) << line.text;
}

}  // namespace Mirel::Testing
