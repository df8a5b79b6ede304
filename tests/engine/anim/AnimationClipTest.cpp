// Clip files: what a valid file gives, what malformed ones are refused for, and the store's
// loader for .clip files.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/ResourceStore.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace Stage::AnimTest {
namespace {

// Covers both ways of writing a key, the short [time, value] pair and the object with named
// fields, sometimes mixed within one curve.
TEST(AnimationClip, ReadsLengthLoopCurvesAndKeyForms) {
    auto clip = Clip(R"({ "length": 2, "loop": true, "curves": [
        { "path": "Body/Head", "property": "localScale.y", "interpolation": "smooth",
          "keys": [[0, 1], { "time": 1, "value": 1.2, "interpolation": "constant", "outTangent": 0 }] },
        { "property": "alpha", "keys": [[0, 0], [0.5, 1]] },
        { "path": "Body", "property": "active", "keys": [[0, true], [1, false]], "interpolation": "smooth" },
        { "path": "Image", "property": "picture", "keys": [[0, "P/a"], { "time": 0.5, "picture": "P/b" }] } ] })");
    // Clip() reports a parse failure but still returns null, so the test has to stop here before
    // using the pointer.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Kind(), AssetKind::Clip);
    EXPECT_FLOAT_EQ(clip->Length(), 2);
    EXPECT_TRUE(clip->Loop());
    const auto& curves = clip->Curves();
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0].path, "Body/Head");
    EXPECT_EQ(curves[0].property, AnimatedProperty::LocalScaleY);
    // The first key names no interpolation and takes the curve's "smooth"; the second names its
    // own, and that wins.
    EXPECT_EQ(curves[0].curve.Keys()[0].interpolation, Interpolation::Smooth);
    EXPECT_EQ(curves[0].curve.Keys()[1].interpolation, Interpolation::Constant);
    // The tangent is optional. An absent one does not equal 0, so this also proves that the value
    // was read.
    EXPECT_EQ(curves[0].curve.Keys()[1].outTangent, 0.0f);
    EXPECT_EQ(curves[1].path, "");
    EXPECT_EQ(curves[1].property, AnimatedProperty::ColorA);
    // Steps stay steps whatever the curve asks for.
    EXPECT_EQ(curves[2].curve.Keys()[0].interpolation, Interpolation::Constant);
    // True and false are stored as 1 and 0. Just before the second key the value is still a full
    // 1, where a smooth curve would be close to 0.
    EXPECT_FLOAT_EQ(curves[2].curve.Evaluate(0.99f), 1);
    EXPECT_EQ(curves[3].pictures, (std::vector<std::string>{"P/a", "P/b"}));
    // A picture curve holds indexes into its path list. At 0.7 the key from 0.5 applies, giving
    // index 1 and so "P/b".
    EXPECT_FLOAT_EQ(curves[3].curve.Evaluate(0.7f), 1);
}

TEST(AnimationClip, LengthDefaultsToTheLastKeyAndPlaysOnce) {
    auto clip = Clip(R"({ "curves": [ { "property": "localPosition.x", "keys": [[0, 0], [0.75, 3]] },
                                      { "property": "rotation.z", "keys": [[1.5, 90]] } ] })");
    ASSERT_NE(clip, nullptr);
    // The last key of all curves counts: the first curve ends at 0.75, the second at 1.5.
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_FALSE(clip->Loop());
}

struct BadClip {
    std::string json;
    std::string error;  // a part of the reason
};

// GoogleTest finds this by argument lookup and prints the clip's text when a case fails, instead
// of raw bytes.
void PrintTo(const BadClip& clip, std::ostream* os) {
    *os << clip.json;
}

class AnimationClipErrors : public ::testing::TestWithParam<BadClip> {};

// Only a part of the reason is compared, so the wording around it can change without breaking the
// table.
TEST_P(AnimationClipErrors, AreRefusedWithTheReason) {
    std::string error;
    EXPECT_EQ(AnimationClip::FromJson("Bad", GetParam().json, error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Keys are counted from 0 in the messages, so "key 1" is the second one. The pair "alpha" and
// "color.a" is refused because both names stand for the same property, which a clip may drive only
// once for an object.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationClipErrors,
    ::testing::Values(
        BadClip{"{ not json", "not valid JSON"}, BadClip{"[1, 2]", "must be a JSON object"},
        BadClip{R"({ "loop": true })", "needs a curves list"},
        BadClip{R"({ "loop": 1, "curves": [] })", "loop must be true or false"},
        BadClip{R"({ "curves": [ { "property": "localPosition.w", "keys": [[0, 1]] } ] })",
                "unknown property \"localPosition.w\""},
        BadClip{R"({ "curves": [ { "path": "A", "property": "alpha", "keys": [] } ] })",
                "curve \"A\" alpha has no keys"},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0, 1], [-1, 0]] } ] })",
                "key 1: time must not be negative"},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0, "x"]] } ] })", "value must be a number"},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0, 1, 2]] } ] })", "[time, value]"},
        BadClip{R"({ "curves": [ { "property": "alpha", "interpolation": "cubic", "keys": [[0, 1]] } ] })",
                "interpolation must be"},
        BadClip{R"({ "curves": [ { "property": "picture", "keys": [[0, 3]] } ] })",
                "names a picture by resource path"},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0, 1]] },
                                 { "property": "color.a", "keys": [[0, 1]] } ] })",
                "appears twice"},
        BadClip{R"({ "length": -1, "curves": [ { "property": "alpha", "keys": [[0, 1]] } ] })",
                "length must not be negative"}));

class AnimationClipLoader : public AnimWorld {};

TEST_F(AnimationClipLoader, LoadsClipFilesFromTheStoreAndLogsBrokenOnes) {
    Write("Anim/slide.clip",
          R"({ "curves": [ { "property": "localPosition.x", "keys": [[0, -720], [1, 0]] } ] })");
    // This curve also lacks keys, but the unknown property is what gets reported.
    Write("Anim/broken.clip", R"({ "curves": [ { "property": "size" } ] })");
    ResourceStore& store = GetEngine().Resources();
    auto clip = store.Load<AnimationClip>("Anim/slide");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->ResourcePath(), "Anim/slide");
    // Half way from -720 to 0.
    EXPECT_FLOAT_EQ(clip->Curves()[0].curve.Evaluate(0.5f), -360);
    // The same pointer comes back, so animators that load one path share a single clip.
    EXPECT_EQ(store.Load<AnimationClip>("Anim/slide"), clip);  // shared
    // A broken file gives null and a log line naming the file; it does not throw.
    EXPECT_EQ(store.Load<AnimationClip>("Anim/broken"), nullptr);
    EXPECT_TRUE(Logged("broken.clip: unknown property \"size\""));
}

}  // namespace
}  // namespace Stage::AnimTest
