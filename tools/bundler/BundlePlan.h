#pragma once
// BundlePlan: which bundle each file of a resource folder goes into and which bundles each bundle
// needs. A file goes into the bundle named after its folder, lower-cased with "/" turned into "."
// ("UI/UIMenu/UiMenuPanel.tpl" into "ui.uimenu.ld"), scenes into the folder's ".u3d" bundle. A
// template, scene or clip that names another file's resource path in any of its texts (a picture,
// a clip, a nested or base template) makes its bundle depend on that file's bundle; every bundle
// lists all it depends on, directly or not.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Lumbra::Bundler {

struct BundleFile {
    std::string name;              // inside the bundle: the path below the folder, "UI/X/Y.tpl"
    std::filesystem::path source;  // on disk
};

struct BundlePlan {
    std::map<std::string, std::vector<BundleFile>> bundles;        // bundle name -> files, by name
    std::map<std::string, std::vector<std::string>> dependencies;  // bundle name -> all it needs
};

/// Plans the bundles of every indexed file below `resources`; unreadable JSON is reported in
/// `problems` and adds no dependencies.
BundlePlan PlanBundles(const std::filesystem::path& resources, std::vector<std::string>& problems);

/// "UI/UIMenu" -> "ui.uimenu" + suffix.
std::string BundleNameOfFolder(const std::string& folder, bool scenes);

}  // namespace Lumbra::Bundler
