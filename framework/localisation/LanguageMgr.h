#pragma once
// LanguageMgr: the table-driven translator (Chinese, English, Traditional Chinese columns). Until
// Init every text is its own translation. Main thread only.

#include <string>
#include <vector>

#include "engine/core/EngineScoped.h"
#include "framework/localisation/CSVHelper.h"
#include "framework/localisation/LanguageType.h"

namespace TrellEngine {

class LanguageMgr {
public:
    /// The language of the table; Chinese until Init.
    static inline Stage::EngineScoped<LanguageType> LType{LanguageType::Chinese};

    /// Reads the translation file at `path` from the built-in store (CSVHelper::Read, which
    /// throws when there is none) and sets LType. LType ends up English on every device.
    static void Init(const std::string& path);
    static bool IsChinese() { return LType == LanguageType::Chinese; }
    /// The translation of `key` in LType: the key itself for Chinese, the English or the
    /// Traditional Chinese column otherwise. A key without an entry, or an entry without that
    /// column, gives the key.
    static std::string GetText(const std::string& key);
    /// Back to the state before Init: no table, Chinese.
    static void Clear();

private:
    static inline Stage::EngineScoped<CsvTable> _languageConfig;
};

}  // namespace TrellEngine
