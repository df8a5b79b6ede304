// Damaged copies of the game's own templates, scene and profile, made by seeded random edits of
// their bytes and of their JSON values: the loaders refuse or load each one, and nothing crashes,
// hangs or leaks (the sanitizers watch).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/testing/TestWorld.h"
#include "game/GameComponents.h"
#include "game/UserData.h"

namespace Mirel {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, and MutateValue would then throw, because an empty text is not JSON.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One random edit of `text`: a byte changed, a stretch cut or repeated, or a token a damaged or
/// hostile file would hold put in somewhere.
std::string Mutate(std::string text, std::mt19937& random) {
    static const std::vector<std::string> tokens = {"[",
                                                    "]",
                                                    "{",
                                                    "}",
                                                    "\"",
                                                    ",",
                                                    ":",
                                                    "1e400",
                                                    "-1e400",
                                                    "-2147483649",
                                                    "4294967296",
                                                    "NaN",
                                                    "null",
                                                    "true",
                                                    "-0",
                                                    "0.5",
                                                    "\"\\ud800\"",
                                                    "\"\xff\xfe\"",
                                                    "[[[[[[[[[[[[[[[[",
                                                    "\"template\":\"Role/role_0\"",
                                                    "\"base\":\"Role/role_0\"",
                                                    "\"children\":[",
                                                    "\"components\":[{\"type\":\"Girl\"}]",
                                                    "{\"type\":\"Sprite\"}"};
    // Repeated cuts can leave nothing, and the modulo by text.size() below would then divide by
    // zero.
    if (text.empty()) return tokens[random() % tokens.size()];
    const std::size_t at = random() % text.size();
    // The stretch is 1 to 64 bytes long and ends inside the text. With 100 bytes and at = 90 it is
    // 1 to 10 bytes; at the last byte it is 1.
    const std::size_t span = 1 + random() % std::min<std::size_t>(64, text.size() - at);
    switch (random() % 4) {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.erase(at, span);
            break;
        case 2:
            text.insert(at, text.substr(at, span));
            break;
        default:
            text.insert(at, tokens[random() % tokens.size()]);
    }
    return text;
}

// Collects pointers to the value and to what lies below it, parents before children: {"a":[1,2]}
// gives four, namely the object, the array, 1 and 2. The pointers hold only until the tree is
// changed.
void AllValues(nlohmann::ordered_json& value, std::vector<nlohmann::ordered_json*>& out) {
    out.push_back(&value);
    if (value.is_structured())
        for (auto& child : value) AllValues(child, out);
}

/// An edit that keeps the text JSON: one value anywhere in the tree becomes another of any type
/// (or a copy of another part of the tree), so the loaders' own checks are reached, not only the
/// parser's.
std::string MutateValue(const std::string& seed, std::mt19937& random) {
    using Json = nlohmann::ordered_json;
    // The seed has to be valid JSON, since parse throws on anything else. That is why this
    // function gets the untouched seed and not a text that Mutate has already edited.
    Json tree = Json::parse(seed);
    std::vector<Json*> values;
    AllValues(tree, values);
    // Covers each kind of JSON value, with 2147483648 one past the largest 32-bit int. The small
    // objects look like pieces of a template but lack the rest, so a loader gets past the type
    // check and meets missing or unexpected members.
    const std::vector<Json> replacements = {nullptr,
                                            true,
                                            -1,
                                            2147483648LL,
                                            1e30,
                                            0.5,
                                            "",
                                            "x",
                                            "Role/role_0",
                                            "Doufu/doufu_0",
                                            Json::array(),
                                            Json::object(),
                                            Json{{"name", "X"}},
                                            Json::array({1, 2}),
                                            Json{{"type", "Sprite"}},
                                            Json{{"template", "Role/role_base"}},
                                            Json{{"base", "Doufu/doufu_0"}}};
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
        // The root is in the list too, so there is a value to pick even in an empty tree, and the
        // whole document may be replaced. A copied part is duplicated before the assignment, so it
        // may lie inside the target.
        Json* target = values[random() % values.size()];
        *target = random() % 4 == 0 ? Json(*values[random() % values.size()])
                                    : replacements[random() % replacements.size()];
        // Overwriting a value frees what was below it, so the old pointers may dangle. They are
        // gathered again before the next edit picks one.
        values.clear();
        AllValues(tree, values);
    }
    return tree.dump();
}

// Chooses between the two ways of damaging a seed, about half the time each: value edits on the
// parsed tree, or one to four byte edits, each applied to the result of the one before.
std::string MutateTimes(const std::string& seed, std::mt19937& random) {
    if (random() % 2 == 0) return MutateValue(seed, random);
    std::string text = seed;
    for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) text = Mutate(text, random);
    return text;
}

// Writes the damaged files into a private copy of the assets, loads them through a real world,
// then feeds damaged profiles to UserData. A refusal is as good as a load; an exception from
// Instantiate or FromJson fails the test.
TEST(LoaderFuzz, DamagedTemplatesScenesAndProfilesAreRefusedOrLoadedNeverACrash) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path assets = fs::temp_directory_path() / ("lumbra-fuzz-" + std::to_string(::getpid()));
    // A copy left by an earlier process with the same id would make the recursive copy below fail
    // on files that already exist.
    fs::remove_all(assets);
    fs::copy(LUMBRA_ASSET_DIR, assets, fs::copy_options::recursive);
    const fs::path resources = assets / "Resources";
    const std::vector<std::string> seeds = {
        ReadText(resources / "Role/role_0.tpl"), ReadText(resources / "Role/role_base.tpl"),
        ReadText(resources / "Doufu/doufu_0.tpl"), ReadText(resources / "Scenes/game.scene")};
    // The fixed seed gives the same sequence of edits on each run, so a failing index can be
    // reproduced. Adding or removing one draw changes the files that follow it.
    std::mt19937 random(20261225);
    constexpr int kTemplates = 120, kScenes = 12;
    // An ofstream does not create directories; without this line the templates would silently not
    // be written.
    fs::create_directories(resources / "Fuzz");
    for (int i = 0; i < kTemplates; ++i)
        std::ofstream(resources / "Fuzz" / ("t" + std::to_string(i) + ".tpl"), std::ios::binary)
            << MutateTimes(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
    // seeds.back() is the game scene, so it has to stay last in the list above.
    for (int i = 0; i < kScenes; ++i)
        std::ofstream(resources / "Scenes" / ("fuzz" + std::to_string(i) + ".scene"), std::ios::binary)
            << MutateTimes(seeds.back(), random);

    {
        // The world lives in this block so that it is gone before its asset directory is removed
        // at the end.
        Stage::TestWorld::Options options;
        options.assetsDir = assets;
        Stage::TestWorld world(options);
        RegisterGameComponents();
        Stage::ResourceStore& store = world.GetEngine().Resources();
        int loaded = 0;
        for (int i = 0; i < kTemplates; ++i) {
            const auto made = std::dynamic_pointer_cast<const Stage::Template>(
                store.Load("Fuzz/t" + std::to_string(i), Stage::AssetKind::Template));
            // A refused file gives a null pointer and is simply not counted.
            if (made) {
                ++loaded;
                EXPECT_NO_THROW(Stage::Instantiate(*made)) << i;
            }
            // Steps after templates 19, 39 and so on up to 119, six times in all, so the last
            // batch gets its frame as well.
            if (i % 20 == 19) world.Step();  // set-ups, first frames and destruction run too
        }
        // The edits must leave some files loadable, or only the parser would be tried.
        EXPECT_GT(loaded, kTemplates / 10);
        // At least one file must be refused too; if all 120 loaded, the edits would be too mild to
        // test anything.
        EXPECT_LT(loaded, kTemplates);
        // Nothing is expected of the scenes beyond surviving the load and two frames, whether they
        // are refused or not.
        for (int i = 0; i < kScenes; ++i) {
            world.GetEngine().LoadScene("fuzz" + std::to_string(i));
            world.Step(2);
        }
    }

    // A default profile is the seed, so the edits start from the members that ToJson itself
    // writes.
    const std::string profile = UserData{}.ToJson();
    for (int i = 0; i < 2000; ++i) {
        const std::string text = MutateTimes(profile, random);
        // The damaged text is printed on failure, so the case can be replayed without the
        // generator.
        EXPECT_NO_THROW(UserData::FromJson(text)) << text;
    }
    fs::remove_all(assets);
}

}  // namespace
}  // namespace Mirel
