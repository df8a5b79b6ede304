#pragma once
// The language the system runs in, from a language tag ("zh-Hans", "ja", "en-US") or from the
// OS locale ("zh_TW.UTF-8").

#include <string>
#include <string_view>

namespace Stage {

enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    English,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Unknown,
};

/// "zh" is plain Chinese; "zh-Hans", "zh-CN", "zh-SG" Simplified; "zh-Hant", "zh-TW", "zh-HK"
/// Traditional; other tags by their language subtag, Unknown when not listed. Case and "_" vs
/// "-" do not matter.
SystemLanguage ParseLanguageTag(std::string_view tag);

/// The tag of the OS locale (LC_ALL, LC_MESSAGES, LANG in that order), without encoding or
/// modifier: "zh_TW.UTF-8" gives "zh-TW"; "C" and "POSIX" give "en".
std::string LocaleLanguageTag();

std::string_view LanguageName(SystemLanguage language);

}  // namespace Stage
