// The profile record's JSON text: exact form, defaults for missing keys, tolerance of strays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UserData.h"

namespace Mirel {
namespace {

// These tests pin the profile's JSON in both directions: ToJson must give one exact text for a
// default record, and FromJson must return either a usable record or an empty result. The text
// fixes key order and spacing too, so reordering the written keys fails the comparison although
// the JSON would mean the same.
constexpr const char* kNewProfile =
    R"({"Coin":0,"Record":0,"MapId":1,"PlayCount":0,"NnLockSkins":[0],"CurSkinId":0,"NnLockToufus":[0],"CurToufuId":0,"IsSound":true,"IsShake":true})";

TEST(UserData, NewProfileSerialisesToTheExactCompactText) {
    EXPECT_EQ(UserData{}.ToJson(), kNewProfile);
}

TEST(UserData, RoundTripsEveryField) {
    // Each value differs from its default, so a field left out of either direction comes back
    // changed and fails the comparison.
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

TEST(UserData, TextsThatAreNotAnObjectAreRejected) {
    // The brackets balance, so this text is well formed and only its 100000 levels of nesting can
    // rule it out; a merely mistyped Coin would take its default. Likewise 1e400, too large for a
    // double, rejects the whole text, while 4294967296 only resets its key.
    const std::string deep = R"({"Coin":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "not json", "[1,2]", "42", R"({"Coin":1)", R"({"Coin":1e400})", deep})
        EXPECT_FALSE(UserData::FromJson(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace Mirel
