/*
 * Maps language tags to SystemLanguage values, derives a tag from the locale variables of the
 * environment, and names the values as text. The parser normalises its input itself, so a tag from
 * LocaleLanguageTag or from elsewhere can be passed as it is.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Stage {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 127 have where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 11> kLanguages{{
    {"zh", SystemLanguage::Chinese},
    {"ja", SystemLanguage::Japanese},
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"unknown", SystemLanguage::Unknown},
}};

}  // namespace

SystemLanguage ParseLanguageTag(std::string_view tag) {
    const std::string t = Lower(tag);
    // Without a "-" find returns npos and substr keeps the whole tag, so "ja" and "ja-JP" both
    // give "ja".
    const std::string language = t.substr(0, t.find('-'));
    if (language == "zh") {
        // The length test keeps substr(3) from throwing on a bare "zh". Only the subtag right
        // after the language decides: "zh-Hant-HK" leaves "hant-hk", then "hant", which is
        // Traditional.
        const std::string rest = t.size() > 2 ? t.substr(3) : std::string();
        const std::string region = rest.substr(0, rest.find('-'));
        if (region == "hans" || region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
        if (region == "hant" || region == "tw" || region == "hk" || region == "mo")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const auto& [code, kind] : kLanguages)
        if (language == code) return kind;
    return SystemLanguage::Unknown;
}

std::string LocaleLanguageTag() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string locale(value);
        // The cut comes before the comparison, so "C.UTF-8" is recognised as "C" and gives "en",
        // while "de_DE@euro" becomes "de-DE".
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") return "en";
        std::replace(locale.begin(), locale.end(), '_', '-');
        return locale;
    }
    return "en";
}

std::string_view LanguageName(SystemLanguage language) {
    // There is no default case, which lets the compiler warn about a new enumerator without a
    // name; Unknown and values outside the enum reach the last return.
    switch (language) {
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Stage
