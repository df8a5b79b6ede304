/*
 * Looks texts up in a table that Init fills and Clear empties, using the numeric value of LType as
 * the column index.
 */
#include "framework/localisation/LanguageMgr.h"

#include "framework/log/Log.h"

namespace TrellEngine {

void LanguageMgr::Init(const std::string& path) {
    _languageConfig = CSVHelper::Read(path);
    // Whatever the device speaks: the translated column is the English one.
    LType = LanguageType::English;
}

std::string LanguageMgr::GetText(const std::string& key) {
    const auto it = _languageConfig.find(key);
    if (it == _languageConfig.end()) return key;
    const std::size_t column = static_cast<std::size_t>(LType.Value());
    // Rows may differ in length: "k,Hello" has columns 0 and 1, so ChineseTraditional (2) falls
    // back to the key.
    if (column >= it->second.size()) {
        Log::Warning("LanguageMgr: the row of \"" + key + "\" has no column " + std::to_string(column));
        return key;
    }
    return it->second[column];
}

void LanguageMgr::Clear() {
    _languageConfig.clear();
    LType = LanguageType::Chinese;
}

}  // namespace TrellEngine
