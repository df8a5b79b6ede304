// libFuzzer target: any bytes as the stored profile. A text that is no profile is refused; a
// profile is mended to values the game can use and writes out and reads back the same; a value
// dropped in reading is reported with its field, and a profile written by the game drops none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/CommonDate.h"
#include "game/UserData.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> dropped;
    auto profile = Mirel::UserData::FromJson(Fuzz::Text(data, size), &dropped);
    if (!profile) return 0;
    for (const std::string& line : dropped) Check(line.starts_with("profile: ") && line.size() < 200);
    profile->Sanitise(Mirel::CommonDate::SkinMax, Mirel::CommonDate::DoufuMax);
    Check(profile->CurSkinId >= 0 && profile->CurSkinId < Mirel::CommonDate::SkinMax);
    Check(profile->CurToufuId >= 0 && profile->CurToufuId < Mirel::CommonDate::DoufuMax);
    Check(profile->MapId >= 1 && profile->Coin >= 0 && profile->Record >= 0 && profile->PlayCount >= 0);
    Check(profile->Sanitise(Mirel::CommonDate::SkinMax, Mirel::CommonDate::DoufuMax).empty());
    dropped.clear();
    const auto again = Mirel::UserData::FromJson(profile->ToJson(), &dropped);
    Check(again && *again == *profile && dropped.empty());
    return 0;
}
