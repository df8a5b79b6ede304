/*
 * Turns a resource folder into a plan of bundles: which files go into each, with their bytes, and
 * which other bundles each one needs. One pass over the folder assigns every accepted file to a
 * bundle named after its folder; a second reads the files and searches the JSON kinds for texts
 * that equal another file's resource path. Those direct links are then followed to the end to give
 * each bundle its full list of dependencies. Problems with single files are added to the caller's
 * error list and the work goes on, so the plan is complete only if that list gained nothing.
 */
#include "tools/bundler/BundlePlan.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleFormat.h"
#include "engine/assets/FolderWalk.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/ResourceStore.h"

namespace Lumbra::Bundler {
namespace {

namespace fs = std::filesystem;
using Stage::AssetKind;

/// The whole file, or none with `error`; never more than the format lets a bundled file hold.
std::optional<std::string> ReadAll(const fs::path& file, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // Checked before anything is read, so an oversized file is never loaded into memory.
    if (size > Stage::BundleFormat::MaxFileSize) {
        error = "larger than the " + std::to_string(Stage::BundleFormat::MaxFileSize) +
                " bytes a bundled file may hold";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad() || static_cast<std::uintmax_t>(text.tellp()) != size) {
        error = in.bad() ? "reading failed" : "it changed while it was read";
        return std::nullopt;
    }
    return text.str();
}

// Without recursion: the parser bounds the depth, but a walk of ours must not need it.
void CollectTexts(const nlohmann::ordered_json& json, std::set<std::string>& texts) {
    // Gathers the string values at every depth, using pointers into the document, which must
    // outlive the walk. Iterating over an object yields its values only, so keys are not
    // collected. The set drops repeated texts.
    std::vector<const nlohmann::ordered_json*> todo{&json};
    while (!todo.empty()) {
        const nlohmann::ordered_json* value = todo.back();
        todo.pop_back();
        if (value->is_string())
            texts.insert(value->get<std::string>());
        else if (value->is_structured())
            for (const auto& item : *value) todo.push_back(&item);
    }
}

// Only these kinds are parsed and searched for references. Files of any other kind are packed as
// they are and add no dependencies.
bool NamesOthers(AssetKind kind) {
    return kind == AssetKind::Template || kind == AssetKind::Scene || kind == AssetKind::Clip ||
           kind == AssetKind::Material;
}

// Every bundle reachable from `start`, without `start` itself.
std::vector<std::string> Closure(const std::string& start,
                                 const std::map<std::string, std::set<std::string>>& direct) {
    // The start is never entered into the result, so cycles end: with a needing b and b needing a,
    // the closure of a is just b. The set also makes the returned order alphabetical.
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string bundle = todo.back();
        todo.pop_back();
        const auto it = direct.find(bundle);
        // A bundle can be named by others and yet have no entry, when none of its files could be
        // read.
        if (it == direct.end()) continue;
        for (const std::string& next : it->second)
            if (next != start && seen.insert(next).second) todo.push_back(next);
    }
    return {seen.begin(), seen.end()};
}

}  // namespace

// The folder "UI/UIResult" becomes "ui.uiresult" plus the suffix. Scenes get a different suffix,
// so one folder can yield two bundles. Folders that differ only in letter case share a bundle. The
// lambda takes an unsigned char because tolower is undefined for negative values.
std::string BundleNameOfFolder(const std::string& folder, bool scenes) {
    std::string name = folder;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(c == '/' ? '.' : std::tolower(c)); });
    return name + std::string(scenes ? Stage::BundleFormat::SceneSuffix : Stage::BundleFormat::AssetSuffix);
}

BundlePlan PlanBundles(const fs::path& resources, std::vector<std::string>& errors) {
    struct Found {
        std::string file, resourcePath, bundle;
        AssetKind kind;
        fs::path source;
    };
    std::vector<Found> found;
    Stage::WalkFiles(
        resources,
        [&](const fs::path& path) {
            const fs::path relative = fs::relative(path, resources);
            const auto kind = Stage::ResourceStore::KindOfExtension(relative.extension().string());
            // Files of unknown kinds and manifests are left out silently; they are not errors.
            if (!kind || *kind == AssetKind::Manifest) return;
            const std::string file = relative.generic_string();
            const std::string bundle =
                BundleNameOfFolder(relative.parent_path().generic_string(), *kind == AssetKind::Scene);
            if (!Stage::BundleFormat::IsSafeEntryName(file)) {
                errors.push_back(path.string() + ": a bundle cannot hold this name (it has a \"\\\")");
                return;
            }
            if (!Stage::BundleFormat::IsPlainBundleName(bundle)) {
                errors.push_back(path.string() + ": its folder makes the bundle name \"" + bundle +
                                 "\", which is not a file name");
                return;
            }
            found.push_back(
                {file, fs::path(relative).replace_extension().generic_string(), bundle, *kind, path});
        },
        [&](const fs::path& folder, const std::string& error) {
            errors.push_back(folder.string() + ": cannot read the folder (" + error + ")");
        });
    // Makes the order of files in the plan, and of the errors from the second pass, independent of
    // the order in which the folder was walked.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.file < b.file; });

    BundlePlan plan;
    // Paths here have no extension, so a scene and another asset with the same stem share one path
    // but sit in different bundles. A text naming that path then brings in both.
    std::multimap<std::string, std::string> bundleOfPath;  // resource path -> bundles holding it
    std::map<std::string, std::set<std::string>> direct;
    // Filled completely before any file is searched, since a file may name one that sorts after
    // it.
    for (const Found& f : found) bundleOfPath.emplace(f.resourcePath, f.bundle);
    for (const Found& f : found) {
        std::string error;
        std::optional<std::string> bytes = ReadAll(f.source, error);
        if (!bytes) {
            errors.push_back(f.source.string() + ": cannot read the file (" + error + ")");
            continue;
        }
        // Creates the entry even if the bundle turns out to need nothing.
        direct[f.bundle];
        if (NamesOthers(f.kind)) {
            const std::optional<nlohmann::ordered_json> json = Stage::ParseJsonText(*bytes, error);
            if (!json) {
                errors.push_back(f.source.string() + ": not JSON the engine reads (" + error + ")");
                continue;
            }
            std::set<std::string> texts;
            CollectTexts(*json, texts);
            for (const std::string& text : texts) {
                // The whole text must equal a path, letter case included. Any string in the
                // document can match, whichever field it stands in, and links within the same
                // bundle are skipped.
                const auto [begin, end] = bundleOfPath.equal_range(text);
                for (auto it = begin; it != end; ++it)
                    if (it->second != f.bundle) direct[f.bundle].insert(it->second);
            }
        }
        // The plan keeps the very bytes that were parsed above. They are moved, so this has to
        // come after the last use of the text.
        plan.bundles[f.bundle].push_back({f.file, f.source, std::move(*bytes)});
    }
    for (const auto& [bundle, files] : plan.bundles) plan.dependencies[bundle] = Closure(bundle, direct);
    return plan;
}

}  // namespace Lumbra::Bundler
