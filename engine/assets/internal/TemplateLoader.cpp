/*
 * Turns template and scene files into assets whose nodes are fully composed. A file is parsed into
 * a JSON object, then a NodeComposer merges it and asks Require for each template it names.
 * Require goes back to the store, which can call LoadTemplate again for the nested file, so loads
 * recurse. The list of paths in progress is shared by these nested calls and is what exposes a
 * cycle.
 */
#include "engine/assets/internal/TemplateLoader.h"

#include <algorithm>

#include "engine/assets/JsonText.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/assets/internal/NodeComposer.h"
#include "engine/assets/internal/SceneFile.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TemplateLoader::Install(ResourceStore& store) {
    // Both lambdas hold this one loader, which keeps it alive and lets template loads started from
    // a scene share the same in-progress list.
    auto loader = std::make_shared<TemplateLoader>(store);
    store.RegisterLoader(AssetKind::Template,
                         [loader](const std::filesystem::path& file, const std::string& path) {
                             return loader->LoadTemplate(file, path);
                         });
    store.RegisterLoader(AssetKind::Scene,
                         [loader](const std::filesystem::path& file, const std::string& path) {
                             return loader->LoadScene(file, path);
                         });
}

std::optional<TemplateLoader::Json> TemplateLoader::ReadObject(const std::filesystem::path& file,
                                                               const std::string& what) {
    const std::optional<std::string> text = ResourceStore::ReadFile(file);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Json> json = ParseJsonText(*text, error);
    if (!json) {
        Console::Error(what + " " + file.string() + " is not valid JSON: " + error);
        return std::nullopt;
    }
    if (!json->is_object()) {
        Console::Error(what + " " + file.string() + " must hold a JSON object");
        return std::nullopt;
    }
    return json;
}

std::shared_ptr<const Template> TemplateLoader::Require(const std::string& path,
                                                        const std::string& neededBy) {
    // This must come before the store is asked to load. If A has the base B and B holds an
    // instance of A, the list is [A, B] when A is required again, and the log shows "A -> B -> A".
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        std::string chain;
        for (const std::string& step : _loading) chain += step + " -> ";
        Console::Error("Template cycle: " + chain + path);
        return nullptr;
    }
    if (!_store.Contains(path, AssetKind::Template)) {
        Console::Error("Template '" + path + "' named by " + neededBy + " is not in the resource store");
        return nullptr;
    }
    return std::dynamic_pointer_cast<const Template>(_store.Load(path, AssetKind::Template));
}

AssetPtr TemplateLoader::LoadTemplate(const std::filesystem::path& file, const std::string& resourcePath) {
    std::optional<Json> patch = ReadObject(file, "Template");
    if (!patch) return nullptr;
    _loading.push_back(resourcePath);
    // The destructor takes the path off on each way out, early returns included. A path left
    // behind would make a later use of this template look like a cycle.
    struct PopOnExit {
        std::vector<std::string>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{_loading};

    NodeComposer composer("Template " + resourcePath, [this, &resourcePath](const std::string& path) {
        return Require(path, resourcePath);
    });
    Json root = Json::object();
    if (patch->contains("base")) {
        const Json& base = (*patch)["base"];
        if (!base.is_string()) {
            Console::Error("Template " + resourcePath + ": \"base\" must be a resource path");
            return nullptr;
        }
        const std::shared_ptr<const Template> made = Require(base.get<std::string>(), resourcePath);
        if (!made) {
            Console::Error("Template " + resourcePath + " cannot be loaded without its base " +
                           base.get<std::string>());
            return nullptr;
        }
        root = made->Root();
        // Merge knows no "base" key and would warn about it.
        patch->erase("base");
    }
    // A variant is named after its own file, not after its base.
    const bool named = patch->contains("name") && (*patch)["name"].is_string();
    // For a "name" that isn't a string, the file's name serves only in log lines, as Merge then
    // rejects the patch.
    const std::string name = named ? (*patch)["name"].get<std::string>() : LastSegment(resourcePath);
    if (!composer.Merge(root, *patch, name)) return nullptr;
    // Without a "name" in the patch, the root still carries its base's name or none. Setting it
    // here also meets the Template constructor's need for one.
    root["name"] = name;
    return std::make_shared<Template>(resourcePath, std::move(root));
}

AssetPtr TemplateLoader::LoadScene(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::optional<Json> json = ReadObject(file, "Scene");
    if (!json) return nullptr;
    // Scenes aren't put on the in-progress list: Require only loads templates, so a scene can't be
    // reached from one.
    NodeComposer composer("Scene " + resourcePath, [this, &resourcePath](const std::string& path) {
        return Require(path, resourcePath);
    });
    composer.WarnUnknownKeys(*json, {"roots"}, "");
    if (!json->contains("roots") || !(*json)["roots"].is_array()) {
        Console::Error("Scene " + resourcePath + ": \"roots\" must be a list of nodes");
        return nullptr;
    }
    std::vector<Json> roots;
    for (const Json& entry : (*json)["roots"]) {
        Json node;
        // One bad entry fails the whole scene. The empty parent path makes a root's log path start
        // at its own name.
        if (!composer.Expand(entry, node, "")) return nullptr;
        roots.push_back(std::move(node));
    }
    return std::make_shared<SceneFile>(resourcePath, std::move(roots));
}

}  // namespace Stage
