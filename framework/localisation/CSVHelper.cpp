/*
 * Loads a translation text asset and builds the key-to-row table from it, with one splitter
 * cutting the text into lines and then each line into fields.
 */
#include "framework/localisation/CSVHelper.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace TrellEngine {
namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

}  // namespace

CsvTable CSVHelper::Read(const std::string& path) {
    const auto asset = Stage::Engine::Current().Resources().Load<Stage::TextAsset>(path);
    if (!asset) throw Stage::NullReferenceError("CSVHelper.Read: no text asset at \"" + path + "\"");
    return Parse(asset->Text());
}

CsvTable CSVHelper::Parse(const std::string& text) {
    CsvTable table;
    const std::vector<std::string> lines = Split(text, '\n');
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::vector<std::string> fields = Split(lines[i], ',');
        // Copied, not referenced, because the next line moves the fields away.
        const std::string key = fields.front();
        table.try_emplace(key, std::move(fields));
    }
    return table;
}

}  // namespace TrellEngine
