/*
 * Sorts the files of a resource folder into bundles and works out what each bundle needs.
 * PlanBundles first lists all files and notes which bundles hold each resource path, and only then
 * reads the JSON ones, because a reference may point to any file in the list. A text that equals a
 * known resource path counts as a reference. The direct references between bundles are then
 * widened by Closure to everything reachable.
 */
#include "tools/bundler/BundlePlan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleFormat.h"
#include "engine/assets/ResourceStore.h"

namespace Lumbra::Bundler {
namespace {

namespace fs = std::filesystem;
using Stage::AssetKind;

// A file that cannot be opened gives an empty string, which then fails to parse as JSON and is
// reported as a problem.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes down through arrays and objects. Iterating an object yields its values, so keys are never
// taken for references.
void CollectTexts(const nlohmann::json& json, std::set<std::string>& texts) {
    if (json.is_string()) {
        texts.insert(json.get<std::string>());
    } else if (json.is_structured()) {
        for (const auto& item : json) CollectTexts(item, texts);
    }
}

// Only these kinds are parsed as JSON. Adding a kind that is not JSON would report each of its
// files as a problem.
bool NamesOthers(AssetKind kind) {
    return kind == AssetKind::Template || kind == AssetKind::Scene || kind == AssetKind::Clip ||
           kind == AssetKind::Material;
}

// Every bundle reachable from `start`, without `start` itself.
std::vector<std::string> Closure(const std::string& start,
                                 const std::map<std::string, std::set<std::string>>& direct) {
    // `seen` also stops cycles: if A needs B and B needs A, the closure of A is just B. Being a
    // set, it returns the names sorted.
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string bundle = todo.back();
        todo.pop_back();
        const auto it = direct.find(bundle);
        if (it == direct.end()) continue;
        for (const std::string& next : it->second)
            if (next != start && seen.insert(next).second) todo.push_back(next);
    }
    return {seen.begin(), seen.end()};
}

}  // namespace

std::string BundleNameOfFolder(const std::string& folder, bool scenes) {
    std::string name = folder;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(c == '/' ? '.' : std::tolower(c)); });
    return name + std::string(scenes ? Stage::BundleFormat::SceneSuffix : Stage::BundleFormat::AssetSuffix);
}

BundlePlan PlanBundles(const fs::path& resources, std::vector<std::string>& problems) {
    struct Found {
        std::string file, resourcePath, bundle;
        AssetKind kind;
        fs::path source;
    };
    std::vector<Found> found;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), resources);
        const auto kind = Stage::ResourceStore::KindOfExtension(relative.extension().string());
        if (!kind || *kind == AssetKind::Manifest) continue;
        const std::string folder = relative.parent_path().generic_string();
        found.push_back({relative.generic_string(), fs::path(relative).replace_extension().generic_string(),
                         BundleNameOfFolder(folder, *kind == AssetKind::Scene), *kind, entry.path()});
    }
    // The order of a directory walk is unspecified; sorting by name makes the plan the same on
    // every run.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.file < b.file; });

    BundlePlan plan;
    // Paths lose their extension, so "X/a.png" and "X/a.tpl" share the key "X/a". One text can
    // therefore lead to several bundles.
    std::multimap<std::string, std::string> bundleOfPath;  // resource path -> bundles holding it
    for (const Found& f : found) {
        plan.bundles[f.bundle].push_back({f.file, f.source});
        bundleOfPath.emplace(f.resourcePath, f.bundle);
    }
    std::map<std::string, std::set<std::string>> direct;
    for (const Found& f : found) {
        direct[f.bundle];
        if (!NamesOthers(f.kind)) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value, so one broken file
        // does not stop the plan.
        const nlohmann::json json = nlohmann::json::parse(ReadAll(f.source), nullptr, false);
        if (json.is_discarded()) {
            problems.push_back(f.file + " is not valid JSON; its references are not followed");
            continue;
        }
        std::set<std::string> texts;
        CollectTexts(json, texts);
        for (const std::string& text : texts) {
            const auto [begin, end] = bundleOfPath.equal_range(text);
            for (auto it = begin; it != end; ++it)
                if (it->second != f.bundle) direct[f.bundle].insert(it->second);
        }
    }
    for (const auto& [bundle, files] : plan.bundles) plan.dependencies[bundle] = Closure(bundle, direct);
    return plan;
}

}  // namespace Lumbra::Bundler
