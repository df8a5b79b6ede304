// Damaged template and scene files: refused with a clear error line, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/JsonText.h"
#include "engine/core/Scene.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Feeds broken JSON to the template loader, the scene loader and ParseJsonText itself. Nested
// builds the deep input: Nested(3) is "[[[]]]". In the table test each text is written once as a
// template and once inside a scene's roots array, and the log is cleared between the two halves
// because both expect the same reason.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

class DamagedFileTest : public AssetFolder {};

TEST_F(DamagedFileTest, TemplatesAndScenesTooDeepOrOutOfRangeAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // 100000 levels could exhaust the stack of a parser that recurses for each level, so the limit
    // has to act before the nesting is followed that far. 1e400 is well-formed JSON but lies
    // beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"deep", R"({"children": )" + Nested(100000) + "}", "nested deeper than 128 levels"},
        {"huge", R"({"components": [{"type": "TestProbe", "speed": 1e400}]})", "number overflow"},
    };
    RegisterTestTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("Bad/") + c.name + ".tpl", c.text);
        Write(std::string("Scenes/") + c.name + ".scene", R"({"roots": [)" + c.text + "]}");
        EXPECT_EQ(Make(std::string("Bad/") + c.name), nullptr);
        EXPECT_TRUE(Logged("Bad/" + std::string(c.name) + ".tpl is not valid JSON")) << c.name;
        EXPECT_TRUE(Logged(c.reason));
        World().ClearLines();
        // LoadScene returns true although the file is damaged, so its result does not say that the
        // scene was readable. The error is looked for after the frames below.
        EXPECT_TRUE(GetEngine().LoadScene(c.name));
        World().Step(2);
        EXPECT_TRUE(Logged(std::string(c.name) + ".scene is not valid JSON"));
        EXPECT_TRUE(Logged(c.reason));
        World().ClearLines();
    }
}

TEST_F(DamagedFileTest, AFailedTemplateIsNotReadAndReportedAgainOnEveryLoad) {
    Write("Bad/broken.tpl", "{ not json");
    EXPECT_EQ(LoadTemplate("Bad/broken"), nullptr);
    EXPECT_EQ(LoadTemplate("Bad/broken"), nullptr);
    // Two loads, one line: the second returns null without reporting the failure again.
    EXPECT_EQ(World().LinesContaining("Bad/broken.tpl is not valid JSON").size(), 1u);
}

TEST(JsonText, TheDepthLimitIsExactAndOrdinaryTextsPass) {
    std::string error;
    // Checks both sides of the limit, 128 levels passing and 129 failing. The number also appears
    // in the expected messages, so changing the constant means changing those texts.
    EXPECT_TRUE(ParseJsonText(Nested(kMaxJsonDepth), error));
    EXPECT_FALSE(ParseJsonText(Nested(kMaxJsonDepth + 1), error));
    EXPECT_EQ(error, "nested deeper than 128 levels");
    EXPECT_FALSE(ParseJsonText(R"({"a": [1, 2)", error));
    EXPECT_NE(error, "");
    const auto fine = ParseJsonText(R"({"a": [1, {"b": "c"}]})", error);
    ASSERT_TRUE(fine);
    EXPECT_EQ((*fine)["a"][1]["b"], "c");
}

}  // namespace
}  // namespace Stage::AssetsTest
