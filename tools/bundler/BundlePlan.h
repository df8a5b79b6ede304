#pragma once
// BundlePlan: which bundle each file of a resource folder goes into and which bundles each bundle
// needs. A file goes into the bundle named after its folder, lower-cased with "/" turned into "."
// ("UI/UIMenu/UiMenuPanel.tpl" into "ui.uimenu.ld"), scenes into the folder's ".u3d" bundle. A
// template, scene or clip that names another file's resource path in any of its texts (a picture,
// a clip, a nested or base template) makes its bundle depend on that file's bundle; every bundle
// lists all it depends on, directly or not.
//
// The folder is checked as it is read: a sub-folder or file that cannot be read, a name the bundle
// reader would refuse, a file over the format's size limit, or a template, scene or clip that is
// not JSON the engine reads (nested too deep, say) is an error naming it.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Lumbra::Bundler {

struct BundleFile {
    std::string name;              // inside the bundle: the path below the folder, "UI/X/Y.tpl"
    std::filesystem::path source;  // on disk
    std::string bytes;             // its content
};

struct BundlePlan {
    std::map<std::string, std::vector<BundleFile>> bundles;        // bundle name -> files, by name
    std::map<std::string, std::vector<std::string>> dependencies;  // bundle name -> all it needs
};

/// Plans the bundles of every indexed file below `resources`, reading each file. Each fault is one
/// line in `errors`; the plan is only to be written when there are none.
BundlePlan PlanBundles(const std::filesystem::path& resources, std::vector<std::string>& errors);

/// "UI/UIMenu" -> "ui.uimenu" + suffix.
std::string BundleNameOfFolder(const std::string& folder, bool scenes);

}  // namespace Lumbra::Bundler
