#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <cstdlib>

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
        {"ja", SystemLanguage::Japanese},
        {"ja-JP", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"ko", SystemLanguage::Korean},
        {"fr-CA", SystemLanguage::French},
        {"xx", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [tag, language] : cases) EXPECT_EQ(ParseLanguageTag(tag), language) << tag;
}

TEST(SystemLanguage, LocaleTagDropsEncodingAndModifier) {
    const char* saved = std::getenv("LC_ALL");
    const std::string keep = saved ? saved : "";
    setenv("LC_ALL", "zh_TW.UTF-8@stroke", 1);
    EXPECT_EQ(LocaleLanguageTag(), "zh-TW");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleLanguageTag(), "en");
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
}  // namespace Stage
