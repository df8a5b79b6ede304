// libFuzzer target: any bytes as a house-ad host's answer, read both as the slot list and as a
// slot's "config.json". Slot ids are plain names (no path separator, NUL or control byte, not
// "." or "..", short) and never the app's own id, so the local file a slot names is a house-ad
// video in the data folder itself; a configuration is refused with a reason or read, and its
// name is one part of its names.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bridges/AdConfig.h"
#include "bridges/HouseAdFiles.h"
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
    using TrellEngine::HouseAdFiles;
    for (const std::string& slot : TrellEngine::TrellAdManager::ReadSlots(text, "6203517")) {
        Check(slot != "6203517" && slot != "." && slot != ".." && slot.size() <= HouseAdFiles::MaxIdBytes);
        for (const char c : slot) {
            const auto byte = static_cast<unsigned char>(c);
            Check(c != '/' && c != '\\' && byte >= 0x20 && byte != 0x7f);
        }
        const std::filesystem::path file = std::filesystem::path("data") / HouseAdFiles::VideoName(slot);
        Check(file.parent_path() == "data" && HouseAdFiles::SlotOfFile(file.filename().string()) == slot);
        Check(std::string(file.c_str()).size() == file.native().size());  // no NUL cuts it short
    }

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
