// libFuzzer target: any bytes as a house-ad host's answer, read both as the slot list and as a
// slot's "config.json". Slot ids never hold a path separator nor are the app's own id; a
// configuration is refused with a reason or read, and its name is one part of its names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridges/AdConfig.h"
#include "bridges/TrellAdManager.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    for (const std::string& slot : TrellEngine::TrellAdManager::ReadSlots(text, "6203517"))
        Check(slot != "6203517" && slot.find_first_of("/\\") == std::string::npos);

    std::string error;
    const auto config = TrellEngine::AdConfig::Parse(text, error);
    if (!config) {
        Check(text.empty() == error.empty());
        return 0;
    }
    // The name's language is the running engine's (one for the whole run).
    static Stage::TestWorld* world = new Stage::TestWorld({.languageTag = "ja"});
    world->ClearLines();
    const std::string name = config->NameInLanguage();
    Check(config->GameName.find(name) != std::string::npos && name.find('|') == std::string::npos);
    return 0;
}
