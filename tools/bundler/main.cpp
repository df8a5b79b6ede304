// lumbra_bundler: packs a resource folder into asset bundles (".ld"), scene bundles (".u3d") and
// the manifest bundle named after the platform folder, all in OUT/PLATFORM/. The same folder gives
// the same bytes; bundle files of earlier runs that the folder no longer makes are removed.
//
//   lumbra_bundler --resources assets/Resources --out build/bundles --platform Linux

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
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

// Flags come in pairs after the program name, so a full command line has an odd argc: three pairs
// make 7. A lone flag at the end makes it even and is refused.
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
    // The platform becomes both a folder name and the name of the manifest bundle inside it, so it
    // must be a single path part.
    return argc % 2 == 1 && !args.resources.empty() && !args.out.empty() && !args.platform.empty() &&
           args.platform.find('/') == std::string::npos;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
        std::cerr << "usage: lumbra_bundler --resources DIR --out DIR --platform NAME\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(args.resources, ec)) {
        std::cerr << "lumbra_bundler: " << args.resources << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> problems;
    const BundlePlan plan = PlanBundles(args.resources, problems);
    // Problems are only warnings: the files are still packed, without the dependencies that could
    // not be read.
    for (const std::string& problem : problems) std::cerr << "lumbra_bundler: warning: " << problem << "\n";

    const fs::path folder = args.out / args.platform;
    std::string error;
    std::set<fs::path> written;
    for (const auto& [bundle, files] : plan.bundles) {
        std::vector<Stage::BundleEntry> entries;
        for (const BundleFile& file : files) entries.push_back({file.name, ReadAll(file.source)});
        // A failed write ends the run before the clean-up, so bundles of earlier runs that were
        // not yet overwritten stay in place.
        if (!Stage::WriteBundle(folder / bundle, std::move(entries), error)) {
            std::cerr << "lumbra_bundler: " << bundle << ": " << error << "\n";
            return 1;
        }
        written.insert(folder / bundle);
    }
    // The manifest carries the full dependency lists, so a loader does not have to follow them
    // from bundle to bundle.
    const Stage::AssetBundleManifest manifest(Stage::AssetBundleManifest::AssetName, plan.dependencies);
    if (!Stage::WriteBundle(folder / args.platform,
                            {{std::string(Stage::BundleFormat::ManifestFile), manifest.ToText()}}, error)) {
        std::cerr << "lumbra_bundler: manifest: " << error << "\n";
        return 1;
    }
    // Removal comes last, once every new bundle and the manifest are written. The iterator yields
    // paths built as folder / name, the same form as those in `written`, so the two compare equal.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (IsBundleFile(entry.path()) && !written.count(entry.path())) fs::remove(entry.path(), ec);
    std::cout << "lumbra_bundler: " << plan.bundles.size() << " bundles in " << folder.string() << "\n";
    return 0;
}
