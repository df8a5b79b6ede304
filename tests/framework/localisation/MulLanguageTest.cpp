/*
 * Tests the two components that put a language's text on a label, and the static picks behind one
 * of them. MulLanguage carries its three texts itself and chooses by the engine's language tag,
 * while UiLanguage uses the label's current text as a key into the table that LanguageMgr::Init
 * loads. Both act when the world steps, so the tests create objects, check that the label is still
 * unchanged, step, and then read the label. The last test builds a MulLanguage through the
 * component registry from JSON fields.
 */
#include "framework/localisation/MulLanguage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanguageMgr.h"
#include "framework/localisation/LocalisationComponents.h"
#include "framework/localisation/UiLanguage.h"

namespace {

using TrellEngine::LanguageMgr;
using TrellEngine::MulLanguage;
using TrellEngine::UiLanguage;

// The order is fixed: Chinese, English, Japanese. GetStr picks by position, so swapping entries
// changes which text a language gets.
const std::vector<std::string> kTriple{"中文", "English", "日本語"};

// The expected answers for one language tag. A tag that is neither Chinese nor Japanese expects
// English: "ko" has both flags false and picks the second text of the triple. Traditional Chinese
// tags expect the same text as simplified ones, as the triple holds one Chinese entry.
struct LanguageCase {
    const char* tag;
    bool chinese;
    bool japanese;
    const char* picked;
};

// Tags for every language kind the game tells apart, and a few it does not.
const LanguageCase kLanguages[] = {
    {"zh", true, false, "中文"},      {"zh-Hans", true, false, "中文"}, {"zh-CN", true, false, "中文"},
    {"zh-Hant", true, false, "中文"}, {"zh-TW", true, false, "中文"},   {"ja", false, true, "日本語"},
    {"en", false, false, "English"},  {"ko", false, false, "English"},  {"fr", false, false, "English"},
    {"xx", false, false, "English"},
};

TEST(MulLanguage, TheSystemLanguagePicksFromTheTripleAtEveryCall) {
    Stage::TestWorld world;
    for (const LanguageCase& c : kLanguages) {
        world.GetEngine().SetLanguageTag(c.tag);  // nothing is cached between picks
        EXPECT_EQ(MulLanguage::IsChinese(), c.chinese) << c.tag;
        EXPECT_EQ(MulLanguage::IsJapan(), c.japanese) << c.tag;
        EXPECT_EQ(MulLanguage::GetStr(kTriple), c.picked) << c.tag;
    }
}

TEST(MulLanguage, GetStrRefusesATripleWithoutThreeTexts) {
    Stage::TestWorld world;
    // Two texts are refused although the default test language might need only one of them: the
    // size is checked, not just the picked position.
    EXPECT_THROW(MulLanguage::GetStr({"中文", "English"}), Stage::ArgumentError);
    EXPECT_THROW(MulLanguage::GetStr({}), Stage::ArgumentError);
}

TEST(MulLanguage, TheComponentGivesItsLabelTheTextOfTheLanguageBeforeTheFirstFrame) {
    for (const LanguageCase& c : kLanguages) {
        Stage::TestWorld::Options options;
        // Here the tag is part of the world's options, so each case gets a fresh world that starts
        // in its language, and a fresh component.
        options.languageTag = c.tag;
        Stage::TestWorld world(options);
        auto* object = Stage::SceneObject::Create("Lab_Title");
        auto* label = object->AddComponent<Stage::Text>();
        label->SetText("template");
        auto* multi = object->AddComponent<MulLanguage>();
        multi->ChText = "中文";
        multi->EnText = "English";
        multi->JapanText = "日本語";
        EXPECT_EQ(label->GetText(), "template");  // not at set-up
        world.Step();
        EXPECT_EQ(label->GetText(), c.picked) << c.tag;
        // The component found the label on its own object; the test never assigns Lab.
        EXPECT_EQ(multi->Lab.Get(), label);
    }
}

TEST(MulLanguage, ComponentsWithoutALabelDoNothing) {
    Stage::TestWorld world;
    auto* object = Stage::SceneObject::Create("Plain");
    auto* multi = object->AddComponent<MulLanguage>();
    auto* translated = object->AddComponent<UiLanguage>();
    // Two steps, so that a frame after the first one is also shown to cope with the missing label.
    world.Step(2);
    EXPECT_FALSE(multi->Lab);
    EXPECT_FALSE(translated->lab);
    EXPECT_TRUE(world.Lines().empty());
}

TEST(UiLanguage, TranslatesItsLabelsTextAsAKey) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / "lumbra-uilanguage";
    fs::create_directories(assets / "Resources");
    // The first two lines are headings and are skipped. The third gives the key, its English text
    // and its traditional Chinese text.
    std::ofstream(assets / "Resources" / "Texts.csv") << "h\nh\n开始,Start,開始\n";
    Stage::TestWorld::Options options;
    options.assetsDir = assets;
    Stage::TestWorld world(options);

    // Sets the text before adding UiLanguage, since that text is the key the component looks up.
    // The returned pointer is used after later steps, while the world is still alive.
    auto label = [](const std::string& name, const std::string& text) {
        auto* object = Stage::SceneObject::Create(name);
        auto* lab = object->AddComponent<Stage::Text>();
        lab->SetText(text);
        object->AddComponent<UiLanguage>();
        return lab;
    };
    Stage::Text* before = label("Lab_Before", "开始");
    world.Step();
    EXPECT_EQ(before->GetText(), "开始");  // no table yet: the template text stays

    LanguageMgr::Init("Texts");
    Stage::Text* start = label("Lab_Start", "开始");
    // This key has no row in the table, so the label is expected to keep it as its text.
    Stage::Text* unknown = label("Lab_Unknown", "未知");
    world.Step();
    EXPECT_EQ(start->GetText(), "Start");
    EXPECT_EQ(unknown->GetText(), "未知");
    EXPECT_EQ(before->GetText(), "开始");  // translated once, before its first frame only
    fs::remove_all(assets);
}

TEST(LocalisationComponents, TemplatesNameThemWithTheirTexts) {
    Stage::TestWorld world;
    TrellEngine::RegisterLocalisationComponents();
    TrellEngine::RegisterLocalisationComponents();  // twice changes nothing
    auto& registry = Stage::ComponentRegistry::Global();
    ASSERT_TRUE(registry.Has("MulLanguage"));
    ASSERT_TRUE(registry.Has("UiLanguage"));

    // The braces are ordinary characters at this stage: the placeholders must reach the
    // component's fields unfilled.
    const Stage::FieldReader::Json fields = {
        {"ChText", "第{0}层"}, {"EnText", "Floor {0}"}, {"JapanText", "{0}階"}};
    Stage::FieldReader reader(fields, "MulLanguage on 'Lab_Floor'");
    auto* object = Stage::SceneObject::Create("Lab_Floor");
    auto* multi = dynamic_cast<MulLanguage*>(registry.AddTo("MulLanguage", *object, reader));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->ChText, "第{0}层");
    EXPECT_EQ(multi->EnText, "Floor {0}");
    EXPECT_EQ(multi->JapanText, "{0}階");
    // Every key given was consumed by a field; a misspelt name would be left over here.
    EXPECT_TRUE(reader.UnreadKeys().empty());
}

}  // namespace
