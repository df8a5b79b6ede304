/*
 * Checks how language tags become SystemLanguage values and how the process's locale variables
 * become such a tag. ParseLanguageTag is tried on its own against a table, then LocaleLanguageTag
 * is tried under chosen environments, once with its result handed on to ParseLanguageTag. The
 * environment belongs to the whole process, so each locale test first makes a LocaleEnv, which
 * clears the variables and puts them back when the test ends.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Stage {
namespace {

TEST(SystemLanguage, TagsMapToTheLanguageKinds) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh", SystemLanguage::Chinese},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-CN", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"ZH-hk", SystemLanguage::ChineseTraditional},
        {"zh-MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script decides, not the region
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-yue", SystemLanguage::Chinese},
        {"zh-", SystemLanguage::Chinese},
        {"zhx", SystemLanguage::Unknown},
        {"ja", SystemLanguage::Japanese},
        {"ja-JP", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"ko", SystemLanguage::Korean},
        {"fr-CA", SystemLanguage::French},
        {"pt-BR", SystemLanguage::Portuguese},
        {"xx", SystemLanguage::Unknown},
        {"unknown", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    // The tag goes into the message because one loop runs all the rows. Case does not count
    // ("ZH-hk") and an underscore does for a hyphen ("zh_SG"), but the first part must match
    // whole, so "zhx" is Unknown.
    for (const auto& [tag, language] : cases) EXPECT_EQ(ParseLanguageTag(tag), language) << tag;
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnv {
public:
    LocaleEnv() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The flag keeps an unset variable apart from an empty one. The value is copied
            // because getenv's pointer may not survive the unsetenv below.
            _saved.emplace_back(value != nullptr, value ? value : "");
            unsetenv(name);
        }
    }
    ~LocaleEnv() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (_saved[i].first)
                setenv(kNames[i], _saved[i].second.c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<bool, std::string>> _saved;
};

TEST(SystemLanguage, LocaleTagDropsEncodingAndModifier) {
    LocaleEnv env;
    setenv("LC_ALL", "zh_TW.UTF-8@stroke", 1);
    EXPECT_EQ(LocaleLanguageTag(), "zh-TW");
    EXPECT_EQ(ParseLanguageTag(LocaleLanguageTag()), SystemLanguage::ChineseTraditional);
    // The C locale names no language, so English is expected, with or without an encoding.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleLanguageTag(), "en");
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(LocaleLanguageTag(), "en");
}

TEST(SystemLanguage, LocaleVariablesCountInTheirOrderAndEmptyOnesAreSkipped) {
    LocaleEnv env;
    EXPECT_EQ(LocaleLanguageTag(), "en");  // nothing set
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(LocaleLanguageTag(), "ja-JP");
    // LANG still says Japanese here, so the result shows that LC_MESSAGES beats it.
    setenv("LC_MESSAGES", "zh_CN.GB2312", 1);
    EXPECT_EQ(LocaleLanguageTag(), "zh-CN");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(LocaleLanguageTag(), "zh-CN");
    setenv("LC_ALL", "ko_KR", 1);
    EXPECT_EQ(LocaleLanguageTag(), "ko-KR");
}

}  // namespace
}  // namespace Stage
