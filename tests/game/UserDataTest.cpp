// The profile record's JSON text: exact form, defaults for missing keys, tolerance of strays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UserData.h"

namespace Mirel {
namespace {

// Pins the JSON text of UserData in both directions. ToJson must match this text character for
// character, so key order and the absence of spaces count. FromJson is lenient with single values,
// each bad one falling back without failing the rest, and comes back empty only when the text as a
// whole cannot be read. Its optional second argument collects a line for each value that was
// dropped.
constexpr const char* kNewProfile =
    R"({"Coin":0,"Record":0,"MapId":1,"PlayCount":0,"NnLockSkins":[0],"CurSkinId":0,"NnLockToufus":[0],"CurToufuId":0,"IsSound":true,"IsShake":true})";

TEST(UserData, NewProfileSerialisesToTheExactCompactText) {
    EXPECT_EQ(UserData{}.ToJson(), kNewProfile);
}

TEST(UserData, RoundTripsEveryField) {
    // Each field is set away from its default, so one that either direction forgot would come back
    // as the default and fail.
    UserData d;
    d.Coin = 1234;
    d.Record = 56;
    d.MapId = 7;
    d.PlayCount = 89;
    d.NnLockSkins = {0, 3, 10};
    d.CurSkinId = 3;
    d.NnLockToufus = {0, 9};
    d.CurToufuId = 9;
    d.IsSound = false;
    d.IsShake = false;
    const auto back = UserData::FromJson(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);
    EXPECT_EQ(back->ToJson(), d.ToJson());
}

TEST(UserData, MissingOrMistypedKeysTakeDefaultsAndUnknownKeysAreIgnored) {
    // One bad value costs only itself: MapId falls back to 1 while Coin beside it is still read as
    // 7.
    const auto d = UserData::FromJson(
        R"({"Coin":7,"MapId":"three","NnLockSkins":[0,"x"],"Extra":{"a":1},"IsSound":false})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Coin, 7);
    EXPECT_EQ(d->MapId, 1);
    EXPECT_EQ(d->NnLockSkins, std::vector<std::int32_t>{0});
    EXPECT_FALSE(d->IsSound);
    EXPECT_TRUE(d->IsShake);
    EXPECT_EQ(UserData::FromJson(R"({"Coin":4294967296})")->Coin, 0);  // beyond 32 bits
}

// Every value reading had to drop is named, with its field, so the caller can keep the original.
TEST(UserData, EachMistypedValueIsReportedByItsField) {
    struct Case {
        const char* text;
        // Searched for as a part of the reported line, so a case may leave out the ending.
        const char* line;
    };
    for (const Case c : {
             // 500.0 is refused for its form, although its value is whole; 3000000000 is refused
             // for its size, the limit being 2147483647.
             Case{R"({"Coin":500.0})",
                  "profile: Coin holds 500.0, not a whole number of 32 bits; using the default"},
             Case{R"({"Coin":"500"})", "profile: Coin holds \"500\", not a whole number of 32 bits"},
             Case{R"({"Record":3000000000})",
                  "profile: Record holds 3000000000, not a whole number of 32 bits"},
             Case{R"({"NnLockSkins":"0,2"})",
                  "profile: NnLockSkins holds \"0,2\", not a list of whole numbers"},
             Case{R"({"IsShake":1})", "profile: IsShake holds 1, not true or false"},
         }) {
        std::vector<std::string> dropped;
        ASSERT_TRUE(UserData::FromJson(c.text, &dropped)) << c.text;
        ASSERT_EQ(dropped.size(), 1u) << c.text;
        EXPECT_NE(dropped[0].find(c.line), std::string::npos) << dropped[0];
    }
    std::vector<std::string> none;
    ASSERT_TRUE(UserData::FromJson(R"({"Coin":5,"Other":"x"})", &none));
    EXPECT_TRUE(none.empty());
}

TEST(UserData, TextsThatAreNotAnObjectAreRejected) {
    // The brackets balance, so only the depth is at fault: a shallow list under Coin would be a
    // mistyped value and take the default.
    const std::string deep = R"({"Coin":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "not json", "[1,2]", "42", R"({"Coin":1)", R"({"Coin":1e400})", deep})
        EXPECT_FALSE(UserData::FromJson(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace Mirel
