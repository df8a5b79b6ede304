/*
 * Checks the translation table from raw text up to the lookup of a key. CSVHelper::Parse turns
 * text into rows keyed by their first field, Read does the same for a stored resource, and
 * LanguageMgr::Init loads such a table and switches the language to English. GetText then picks a
 * column by the static LType and falls back to the key itself. The file tests run over a temporary
 * asset directory, which has to exist before the world that reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/testing/TestWorld.h"
#include "framework/localisation/CSVHelper.h"
#include "framework/localisation/LanguageMgr.h"
#include "framework/resources/SResources.h"

namespace {

namespace fs = std::filesystem;
using TrellEngine::CSVHelper;
using TrellEngine::CsvTable;
using TrellEngine::LanguageMgr;
using TrellEngine::LanguageType;
using Row = std::vector<std::string>;

TEST(CSVHelper, ParseSkipsTwoHeadingsAndKeepsTheFirstRowOfAKey) {
    // The first two lines are dropped whatever they hold. The second k1 row loses to the first,
    // and k2 counts although no line feed ends it. The key stays in its row as field 0, so
    // translations start at index 1.
    EXPECT_EQ(CSVHelper::Parse("head1\nhead2\nk1,a,b\nk1,c\nk2"),
              (CsvTable{{"k1", Row{"k1", "a", "b"}}, {"k2", Row{"k2"}}}));
}

TEST(CSVHelper, ParseSplitsAtLineFeedsAndCommasOnly) {
    struct Case {
        const char* name;
        std::string text;
        CsvTable table;
    };
    // Each case gives the input and the whole expected table. In the quoted case the text "a,b",c
    // becomes three fields, the quotes staying in the first two, and the key is a quote followed
    // by a.
    const Case cases[] = {
        {"carriage returns stay in the last field",
         "h1\r\nh2\r\n开始,Start,開始\r\n完成,Done,完成\r\n",
         {{"开始", Row{"开始", "Start", "開始\r"}}, {"完成", Row{"完成", "Done", "完成\r"}}}},
        {"a line of just a carriage return is not empty",
         "h1\r\nh2\r\n\r\nk,v\r\n",
         {{"\r", Row{"\r"}}, {"k", Row{"k", "v\r"}}}},
        {"a comma always splits, quotes are ordinary",
         "h\nh\n\"a,b\",c\nx,,\n",
         {{"\"a", Row{"\"a", "b\"", "c"}}, {"x", Row{"x", "", ""}}}},
        {"empty lines are skipped", "h\nh\n\n\nk\n\n", {{"k", Row{"k"}}}},
        {"an empty key is a key", "h\nh\n,v\n", {{"", Row{"", "v"}}}},
        {"two lines are only headings", "k1,a\nk2,b", {}},
        {"one line", "k1,a", {}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CSVHelper::Parse(c.text), c.table) << c.name;
}

// Gives each test its own asset directory and a world with the Chinese tag on top of it.
class TranslationFileTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests of this fixture do not share files. Leftovers
    // of an earlier run are removed first.
    static fs::path MakeAssets() {
        const fs::path dir = fs::temp_directory_path() /
                             ("lumbra-translation-" +
                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources" / "Language");
        // Two heading lines and three entries. The last entry stops after its English field, which
        // the missing-column check relies on.
        std::ofstream(dir / "Resources" / "Language" / "Texts.csv")
            << "中文,English,繁體\n说明\n开始,Start,開始\n设置,Settings,設置\n短,Short\n";
        return dir;
    }
    static Stage::TestWorld::Options WorldOver(const fs::path& dir) {
        Stage::TestWorld::Options options;
        options.assetsDir = dir;
        options.languageTag = "zh";
        return options;
    }
    ~TranslationFileTest() override { fs::remove_all(assets); }

    // Must be declared before world: members are initialised in declaration order, and world's
    // options are built from this path.
    fs::path assets = MakeAssets();
    Stage::TestWorld world{WorldOver(assets)};
};

TEST_F(TranslationFileTest, ReadTakesTheBuiltInStoreInEveryModeAndRefusesAMissingText) {
    // The mode is set to bundles, yet the file in the plain Resources directory must still be
    // found.
    TrellEngine::SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    const CsvTable table = CSVHelper::Read("Language/Texts");
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("设置"), (Row{"设置", "Settings", "設置"}));
    EXPECT_THROW(CSVHelper::Read("Language/Missing"), Stage::NullReferenceError);
    EXPECT_THROW(CSVHelper::Read(""), Stage::NullReferenceError);
}

TEST_F(TranslationFileTest, BeforeInitEveryKeyIsItsOwnText) {
    // The language follows the "zh" tag of the fixture until Init is called.
    EXPECT_EQ(LanguageMgr::LType, LanguageType::Chinese);
    EXPECT_TRUE(LanguageMgr::IsChinese());
    EXPECT_EQ(LanguageMgr::GetText("开始"), "开始");
}

TEST_F(TranslationFileTest, InitUsesTheEnglishColumnEvenOnAChineseDevice) {
    LanguageMgr::Init("Language/Texts");
    EXPECT_EQ(LanguageMgr::LType, LanguageType::English);
    EXPECT_FALSE(LanguageMgr::IsChinese());
    EXPECT_EQ(LanguageMgr::GetText("开始"), "Start");
    EXPECT_EQ(LanguageMgr::GetText("设置"), "Settings");
    EXPECT_EQ(LanguageMgr::GetText("未知"), "未知");  // not in the table
    EXPECT_EQ(LanguageMgr::GetText("说明"), "说明");  // a heading line is no entry
}

TEST_F(TranslationFileTest, GetTextPicksTheColumnOfTheLanguage) {
    LanguageMgr::Init("Language/Texts");
    // LType can be changed after Init without loading the table again; the next GetText uses the
    // new column.
    LanguageMgr::LType = LanguageType::ChineseTraditional;
    EXPECT_EQ(LanguageMgr::GetText("开始"), "開始");
    LanguageMgr::LType = LanguageType::Chinese;
    EXPECT_EQ(LanguageMgr::GetText("开始"), "开始");

    // A row without the column gives the key back and says so.
    LanguageMgr::LType = LanguageType::ChineseTraditional;
    // This row has only fields 0 and 1, while traditional Chinese reads field 2.
    EXPECT_EQ(LanguageMgr::GetText("短"), "短");
    EXPECT_TRUE(world.HasLine("[Warning] LanguageMgr: the row of \"短\" has no column 2"));
}

TEST_F(TranslationFileTest, InitOfAMissingFileRaisesAndKeepsTheOldState) {
    // The throw must come before any change of state: had Init switched the language first, LType
    // would be English here.
    EXPECT_THROW(LanguageMgr::Init("Language/Missing"), Stage::NullReferenceError);
    EXPECT_EQ(LanguageMgr::LType, LanguageType::Chinese);
    EXPECT_EQ(LanguageMgr::GetText("开始"), "开始");
}

}  // namespace
