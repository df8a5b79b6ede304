// lumbra_bundler: packs a resource folder into asset bundles (".ld"), scene bundles (".u3d") and
// the manifest bundle named after the platform folder, all in OUT/PLATFORM/. The same folder gives
// the same bytes; bundle files of earlier runs that the folder no longer makes are removed.
// Every fault of the folder is reported, naming the file or folder, and nothing is written
// (exit 1); bad arguments, a --platform that is not a plain name among them, exit 2.
//
//   lumbra_bundler --resources assets/Resources --out build/bundles --platform Linux

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleWriter.h"
#include "tools/bundler/BundlePlan.h"

namespace fs = std::filesystem;
using namespace Lumbra::Bundler;

namespace {

struct Arguments {
    fs::path resources, out;
    std::string platform;
};

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--resources")
            args.resources = argv[i + 1];
        else if (flag == "--out")
            args.out = argv[i + 1];
        else if (flag == "--platform")
            args.platform = argv[i + 1];
        else
            return false;
    }
    // The platform names a folder inside --out: one plain name, never a way out of it.
    return argc % 2 == 1 && !args.resources.empty() && !args.out.empty() &&
           Stage::BundleFormat::IsPlainBundleName(args.platform);
}

// A manifest bundle with a plain platform name such as "Linux" has neither suffix, so the clean-up
// in main passes over it.
bool IsBundleFile(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == Stage::BundleFormat::AssetSuffix || ext == Stage::BundleFormat::SceneSuffix;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::cerr
            << "usage: lumbra_bundler --resources DIR --out DIR --platform NAME (a plain folder name)\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(args.resources, ec)) {
        std::cerr << "lumbra_bundler: " << args.resources << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> errors;
    BundlePlan plan = PlanBundles(args.resources, errors);
    for (const std::string& error : errors) std::cerr << "lumbra_bundler: error: " << error << "\n";
    if (!errors.empty()) {
        std::cerr << "lumbra_bundler: nothing written\n";
        return 1;
    }

    const fs::path folder = args.out / args.platform;
    std::string error;
    std::set<fs::path> written;
    for (auto& [bundle, files] : plan.bundles) {
        std::vector<Stage::BundleEntry> entries;
        for (BundleFile& file : files) entries.push_back({file.name, std::move(file.bytes)});
        if (!Stage::WriteBundle(folder / bundle, std::move(entries), error)) {
            std::cerr << "lumbra_bundler: " << bundle << ": " << error << "\n";
            return 1;
        }
        written.insert(folder / bundle);
    }
    const Stage::AssetBundleManifest manifest(Stage::AssetBundleManifest::AssetName, plan.dependencies);
    if (!Stage::WriteBundle(folder / args.platform,
                            {{std::string(Stage::BundleFormat::ManifestFile), manifest.ToText()}}, error)) {
        std::cerr << "lumbra_bundler: manifest: " << error << "\n";
        return 1;
    }
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (IsBundleFile(entry.path()) && !written.count(entry.path())) fs::remove(entry.path(), ec);
    std::cout << "lumbra_bundler: " << plan.bundles.size() << " bundles in " << folder.string() << "\n";
    return 0;
}
