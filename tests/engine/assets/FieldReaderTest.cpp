// Reading component fields: each kind's accepted shapes, fallbacks with a clear error for the
// rest, and asset references through the store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

using Json = FieldReader::Json;

// Reads small JSON objects through FieldReader and checks, for each read, the value handed back or
// what reached the console. A reader is made from the fields and a label for their owner, and that
// label starts its messages. A value of the wrong shape gives the caller's fallback and a logged
// line, while an absent or null field gives the fallback in silence. Console lines pile up in the
// world, so checks for silence stand before the first bad read or after ClearLines.
class FieldReaderTest : public AssetFolder {};

TEST_F(FieldReaderTest, ColoursFromHexAndArrays) {
    struct Case {
        Json value;
        Color expected;
        bool valid;
    };
    // Differs from the colour of each accepted row, so a refused read cannot be mistaken for a
    // parsed one.
    const Color fallback{0.5f, 0.5f, 0.5f, 0.5f};
    // A hex pair is divided by 255, so 80 gives 128 / 255, and a missing alpha reads as 1 in both
    // forms.
    const Case cases[] = {
        {"#ff8000", {1, 128 / 255.0f, 0, 1}, true},
        {"#FF000080", {1, 0, 0, 128 / 255.0f}, true},
        {Json::array({0.25, 0.5, 0.75, 0}), {0.25f, 0.5f, 0.75f, 0}, true},
        {Json::array({0.25, 0.5, 0.75}), {0.25f, 0.5f, 0.75f, 1}, true},
        {"#ff80", fallback, false},
        {"ff8000", fallback, false},
        {"#gg0000", fallback, false},
        {Json::array({1, 1}), fallback, false},
        {Json::array({1, "x", 1, 1}), fallback, false},
        {7, fallback, false},
    };
    for (const Case& c : cases) {
        // Without this the line logged for '#ff80' would satisfy the check in the later bad rows
        // even if they logged nothing.
        World().ClearLines();
        const Json fields = {{"tint", c.value}};
        FieldReader reader(fields, "Sprite on 'A'");
        EXPECT_EQ(reader.Color("tint", fallback), c.expected) << c.value.dump();
        EXPECT_EQ(Logged("Sprite on 'A': field 'tint' must be a colour"), !c.valid) << c.value.dump();
    }
}

TEST_F(FieldReaderTest, TypedReadsAcceptTheirShapesAndFallBackOnOthers) {
    const Json fields = Json::parse(R"({
      "yes": true, "seven": 7, "half": 0.5, "word": "hi", "pair": [1, 2], "triple": [1, 2, 3],
      "names": ["a", "b"], "nothing": null, "huge": 99999999999, "mixed": ["a", 1], "text": 3
    })");
    FieldReader reader(fields, "Probe on 'A'");
    EXPECT_TRUE(reader.Bool("yes"));
    EXPECT_EQ(reader.Int("seven"), 7);
    EXPECT_FLOAT_EQ(reader.Float("seven"), 7);  // whole numbers are numbers too
    EXPECT_FLOAT_EQ(reader.Float("half"), 0.5f);
    EXPECT_EQ(reader.String("word"), "hi");
    EXPECT_EQ(reader.Vec2("pair"), Vec2(1, 2));
    EXPECT_EQ(reader.Vec3("triple"), Vec3(1, 2, 3));
    EXPECT_EQ(reader.Strings("names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reader.Int("nothing", 4), 4);  // null reads as absent
    EXPECT_EQ(reader.Int("absent", 5), 5);
    EXPECT_TRUE(World().Lines().empty());

    EXPECT_EQ(reader.Int("half", 3), 3);
    EXPECT_TRUE(Logged("Probe on 'A': field 'half' must be a whole number"));
    // 99999999999 is whole but above 2147483647, the largest 32-bit int, so it gets its own
    // message.
    EXPECT_EQ(reader.Int("huge", 3), 3);
    EXPECT_TRUE(Logged("field 'huge' is out of range for a whole number"));
    EXPECT_FALSE(reader.Bool("seven", false));
    EXPECT_TRUE(Logged("field 'seven' must be true or false"));
    EXPECT_EQ(reader.Vec3("pair", Vec3(9, 9, 9)), Vec3(9, 9, 9));
    EXPECT_TRUE(Logged("field 'pair' must be [x, y, z]"));
    // One wrong element refuses the whole list; "a" is not kept.
    EXPECT_TRUE(reader.Strings("mixed").empty());
    EXPECT_TRUE(Logged("field 'mixed' must be a list of strings"));
    EXPECT_EQ(reader.String("seven", "x"), "x");
    EXPECT_TRUE(Logged("field 'seven' must be a string"));
    EXPECT_EQ(reader.Asset<TextAsset>("text"), nullptr);
    EXPECT_TRUE(Logged("field 'text' must be a resource path"));
    // A refused read still counts as read: 'huge' and 'mixed' failed above, yet they are not
    // listed.
    EXPECT_EQ(reader.UnreadKeys(), std::vector<std::string>{});
}

TEST_F(FieldReaderTest, AssetsAreLoadedByPathAndKind) {
    Write("Texts/hello.txt", "hello");
    // This file exists, so 'wrongKind' below fails on its kind and not because nothing is there.
    Write("Doufu/doufu_0.tpl", "{}");
    const Json fields = {
        {"good", "Texts/hello"}, {"missing", "Texts/nope"}, {"wrongKind", "Doufu/doufu_0"}, {"empty", ""}};
    FieldReader reader(fields, "Label on 'A'");
    const std::shared_ptr<TextAsset> text = reader.Asset<TextAsset>("good");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello");
    EXPECT_EQ(reader.Asset<TextAsset>("missing"), nullptr);
    EXPECT_TRUE(Logged("Label on 'A': field 'missing' names no TextAsset in the resource store: Texts/nope"));
    EXPECT_EQ(reader.Asset<TextAsset>("wrongKind"), nullptr);
    EXPECT_TRUE(Logged("field 'wrongKind' names no TextAsset"));
    World().ClearLines();
    EXPECT_EQ(reader.Asset<TextAsset>("empty"), nullptr);  // an empty path means no asset, not an error
    EXPECT_TRUE(World().Lines().empty());
}

}  // namespace
}  // namespace Stage::AssetsTest
