// libFuzzer target: any bytes as the translation table. Every row is found under its key with
// the key first, no field holds a separator, and a translation never fails, whatever the row
// lacks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/testing/TestWorld.h"
#include "framework/localisation/CSVHelper.h"
#include "framework/localisation/LanguageMgr.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/InputArchive.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    const TrellEngine::CsvTable table = TrellEngine::CSVHelper::Parse(text);
    for (const auto& [key, row] : table) {
        Check(!row.empty() && row.front() == key);
        for (const std::string& field : row) Check(field.find_first_of(",\n") == std::string::npos);
    }
    // The translator reads the same bytes through the store, as the game would.
    static Stage::TestWorld* world = new Stage::TestWorld();
    world->ClearLines();
    Stage::ResourceStore& store = world->GetEngine().Resources();
    const Fuzz::InputArchive archive("Fuzz/language.csv", text);
    const Fuzz::Mounted mounted(store, archive);
    TrellEngine::LanguageMgr::Init("Fuzz/language");
    for (const auto& [key, row] : table) {
        const std::string translated = TrellEngine::LanguageMgr::GetText(key);
        Check(translated == key || (row.size() > 1 && translated == row[1]));
    }
    TrellEngine::LanguageMgr::Clear();
    return 0;
}
