// Bundle files from outside must never crash the reader: each damaged file below is one clear
// error line and a null bundle (or a null asset when only a file inside is damaged), and randomly
// mutated bundles are read through without a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// One valid bundle is built from these entries, a copy of its bytes is damaged, and the result is
// written to disk and opened. Every damaged copy goes to the same path, so a bundle that does open
// must be unloaded before the next one is tried, or the reader would refuse the file as already
// loaded. Log lines are cleared between the table's cases so that each count and message belongs
// to one case.
const std::vector<BundleEntry> kEntries = {
    {"UI/Panel.tpl", R"({"name": "Panel", "children": [{"name": "Child"}]})"},
    {"UI/label.txt", std::string(300, 'x') + "label"},
    {"UI/Scene.scene", R"({"roots": [{"name": "Root"}]})"},
};

std::string ValidBytes() {
    std::string bytes, error;
    EXPECT_TRUE(BundleBytes(kEntries, bytes, error)) << error;
    return bytes;
}

class DamagedBundleTest : public AssetFolder {
protected:
    std::filesystem::path Put(const std::string& bytes) {
        const auto file = World().DataDir() / "damaged.ld";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }
    // Adds each comparison as 0 or 1, so lines on other channels do not count. The total covers
    // the lines since the last ClearLines().
    std::size_t Errors() {
        std::size_t n = 0;
        for (const auto& line : World().Lines()) n += line.channel == ConsoleChannel::Error;
        return n;
    }
};

struct DamagedCase {
    const char* what;
    // Receives the valid bytes and returns what goes to disk. Cases that build their content from
    // nothing ignore the argument.
    std::function<std::string(std::string)> damage;
    const char* logged;
};

TEST_F(DamagedBundleTest, ADamagedFileIsOneErrorLineAndNoBundle) {
    const DamagedCase cases[] = {
        {"empty", [](std::string) { return std::string(); }, "the file is empty"},
        {"not a zip", [](std::string) { return std::string("plain text, no archive"); }, "not a bundle"},
        {"wrong magic",
         [](std::string b) {
             // The file's last byte belongs to the magic. Changing it alone leaves the archive
             // readable, so this reaches the magic check instead of failing as "not a bundle".
             b.back() = '9';
             return b;
         },
         "wrong magic"},
        {"truncated to half", [](std::string b) { return b.substr(0, b.size() / 2); }, "not a bundle"},
        {"truncated by one byte", [](std::string b) { return b.substr(0, b.size() - 1); },
         "cannot be loaded"},
        {"directory cut off", [](std::string b) { return b.substr(0, b.size() - 40); }, "not a bundle"},
        {"unsafe name",
         [](std::string) {
             // BundleBytes does pack a name that climbs out of the folder, so it is the reader
             // that has to refuse it.
             std::string bytes, error;
             BundleBytes({{"../outside.txt", "x"}}, bytes, error);
             return bytes;
         },
         "unsafe"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        World().ClearLines();
        EXPECT_EQ(AssetBundle::LoadFromFile(Put(c.damage(ValidBytes()))), nullptr);
        EXPECT_EQ(Errors(), 1u);
        EXPECT_TRUE(Logged(c.logged));
    }
    World().ClearLines();
    EXPECT_EQ(AssetBundle::LoadFromFile(World().DataDir() / "absent.ld"), nullptr);
    EXPECT_TRUE(Logged("no such file"));
}

TEST_F(DamagedBundleTest, ADamagedFileInsideIsAnErrorAndANullAsset) {
    std::string bytes = ValidBytes();
    // The first local entry: a 30-byte header, its name, then the compressed data.
    const std::size_t nameLength =
        static_cast<unsigned char>(bytes[26]) | static_cast<unsigned char>(bytes[27]) << 8;
    // XOR with a nonzero value changes the byte whatever it was. The archive's directory at the
    // end stays intact, so the bundle opens and the damage shows only when this entry is read.
    bytes[30 + nameLength + 3] ^= 0x5a;
    auto bundle = AssetBundle::LoadFromFile(Put(bytes));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset("Panel"), nullptr);
    EXPECT_TRUE(Logged("damaged bundle (UI/Panel.tpl"));
    EXPECT_NE(bundle->LoadAsset("label"), nullptr);  // the others still load
}

TEST_F(DamagedBundleTest, RandomlyMutatedBundlesNeverCrashTheReader) {
    const std::string valid = ValidBytes();
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(20261225);
    int opened = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes = valid;
        // One to eight bytes are overwritten. A write may hit the same place twice or store the
        // value already there, so a round can change less than this number suggests.
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        // About one round in four also cuts the file, to a length from 0 up to one byte less than
        // the full size.
        if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        auto bundle = AssetBundle::LoadFromFile(Put(bytes));
        // A refused bundle is a valid outcome here; the test only requires that reading it does
        // not crash.
        if (!bundle) continue;
        ++opened;
        for (const AssetPtr& asset : bundle->LoadAllAssets())
            if (auto made = std::dynamic_pointer_cast<Template>(asset)) Instantiate(*made);
        // Frees the path for the next round. Without it, later loads would be refused as repeats
        // and their mutations would never be read.
        bundle->Unload(true);
    }
    EXPECT_GT(opened, 0);  // some mutations hit only file data: those bundles open and are read
}

}  // namespace
}  // namespace Stage::AssetsTest
