/*
 * Builds self-contained nodes out of JSON patches. Merge applies one patch to a node and hands its
 * lists to the component and child merges; a child goes back through Merge, or through instance
 * expansion, which copies a template's root and merges the instance's changes onto it. The first
 * structural error is logged and passed up as false, while unknown keys only cause a warning.
 */
#include "engine/assets/internal/NodeComposer.h"

#include <algorithm>
#include <map>

#include "engine/assets/Template.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

using Json = NodeComposer::Json;

/// The n-th element of `list` whose `key` equals `value`, or null.
Json* NthWith(Json& list, const char* key, const std::string& value, std::size_t n) {
    for (Json& item : list) {
        const auto it = item.find(key);
        // n counts down only on matches, because && stops at the first false test. With n = 1 and
        // the types Sprite, Button, Sprite, the first Sprite lowers n to 0 and the third item is
        // returned.
        if (it != item.end() && *it == value && n-- == 0) return &item;
    }
    return nullptr;
}

/// The array at `key` in `node`, made empty when it is not there yet.
Json& ArrayAt(Json& node, const char* key) {
    Json& list = node[key];
    // A key just created by operator[] holds null and becomes an array here, so even an empty
    // patch list leaves the key in the node.
    if (!list.is_array()) list = Json::array();
    return list;
}

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

NodeComposer::NodeComposer(std::string source, TemplateSource templates)
    : _source(std::move(source)), _templates(std::move(templates)) {}

std::string NodeComposer::Prefix(const std::string& where) const {
    return where.empty() ? _source + ": " : _source + " at '" + where + "': ";
}

bool NodeComposer::Fail(const std::string& where, std::string_view what) const {
    Console::Error(Prefix(where) + std::string(what));
    return false;
}

void NodeComposer::WarnUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                                   const std::string& where) const {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Console::Warning(Prefix(where) + "unknown key '" + key + "' is ignored");
}

// Keys are applied as they are checked, so a false result can leave the node half merged; the
// callers here then give up the whole result.
bool NodeComposer::Merge(Json& node, const Json& patch, const std::string& where) {
    if (!patch.is_object()) return Fail(where, "a node must be a JSON object");
    for (const auto& [key, value] : patch.items()) {
        if (key == "name" && !value.is_string()) return Fail(where, "\"name\" must be a string");
        if (key == "active" && !value.is_boolean()) return Fail(where, "\"active\" must be true or false");
        if (key == "layer" && !value.is_number_integer())
            return Fail(where, "\"layer\" must be a whole number");
        if (key == "name" || key == "active" || key == "layer") {
            node[key] = value;
        } else if (key == "transform") {
            if (!value.is_object()) return Fail(where, "\"transform\" must be an object");
            Json& transform = node["transform"];
            if (!transform.is_object()) transform = Json::object();
            // Fields are set one at a time, so a patch with only "scale" keeps the node's
            // "position".
            for (const auto& [field, fieldValue] : value.items()) transform[field] = fieldValue;
        } else if (key == "components") {
            if (!MergeComponents(node, value, where)) return false;
        } else if (key == "children") {
            if (!MergeChildren(node, value, where)) return false;
        } else {
            Console::Warning(Prefix(where) + "unknown key '" + key + "' is ignored");
        }
    }
    return true;
}

bool NodeComposer::MergeComponents(Json& node, const Json& patches, const std::string& where) {
    if (!patches.is_array()) return Fail(where, "\"components\" must be a list");
    Json& list = ArrayAt(node, "components");
    // Counts the patches met so far per type. With one Sprite in the node and two Sprite patches,
    // the first gets n = 0 and merges; the second gets n = 1, finds nothing and is appended.
    std::map<std::string, std::size_t> seen;
    for (const Json& patch : patches) {
        if (!patch.is_object() || !patch.contains("type") || !patch["type"].is_string())
            return Fail(where, "every component needs a \"type\" string");
        const std::string type = patch["type"].get<std::string>();
        if (Json* match = NthWith(list, "type", type, seen[type]++)) {
            for (const auto& [field, value] : patch.items()) (*match)[field] = value;
        } else {
            list.push_back(patch);
        }
    }
    return true;
}

bool NodeComposer::MergeChildren(Json& node, const Json& patches, const std::string& where) {
    if (!patches.is_array()) return Fail(where, "\"children\" must be a list");
    Json& list = ArrayAt(node, "children");
    std::map<std::string, std::size_t> seen;
    for (const Json& entry : patches) {
        if (entry.is_object() && entry.contains("template")) {
            Json full;
            if (!ExpandInstance(entry, full, where)) return false;
            // The name is read after expansion, since the instance may rename the template's root;
            // that final name decides which child it replaces.
            const std::string name = full["name"].get<std::string>();
            if (Json* match = NthWith(list, "name", name, seen[name]++))
                *match = std::move(full);
            else
                list.push_back(std::move(full));
            continue;
        }
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return Fail(where, "every child needs a \"name\" string (or a \"template\")");
        const std::string name = entry["name"].get<std::string>();
        if (Json* match = NthWith(list, "name", name, seen[name]++)) {
            if (!Merge(*match, entry, ChildPath(where, name))) return false;
        } else {
            // Merging onto an empty object, rather than appending the entry as it stands, checks
            // its structure and expands the instances nested below it.
            Json fresh = Json::object();
            if (!Merge(fresh, entry, ChildPath(where, name))) return false;
            list.push_back(std::move(fresh));
        }
    }
    return true;
}

bool NodeComposer::Expand(const Json& entry, Json& out, const std::string& parentPath) {
    // A throwaway parent lets a lone entry take the same route as a child. Its list starts empty,
    // so one entry yields exactly element 0.
    Json holder = Json::object();
    if (!MergeChildren(holder, Json::array({entry}), parentPath)) return false;
    out = std::move(holder["children"][0]);
    return true;
}

bool NodeComposer::ExpandInstance(const Json& instance, Json& out, const std::string& parentPath) {
    WarnUnknownKeys(instance, {"template", "name", "active", "transform", "override"}, parentPath);
    if (!instance["template"].is_string()) return Fail(parentPath, "\"template\" must be a resource path");
    const std::string path = instance["template"].get<std::string>();
    const std::shared_ptr<const Template> made = _templates(path);
    if (!made) return Fail(parentPath, "the instance of template '" + path + "' cannot be made");
    // This is a copy: the template is shared, and the merges below must not change it.
    out = made->Root();
    const std::string where = ChildPath(parentPath, out["name"].get<std::string>());
    if (instance.contains("override") && !Merge(out, instance["override"], where)) return false;
    // The instance's own keys go on last and so win over the override: with "active" true in the
    // override and false on the instance, the result is false.
    Json placement = Json::object();
    for (const char* key : {"name", "active", "transform"})
        if (instance.contains(key)) placement[key] = instance[key];
    return Merge(out, placement, where);
}

}  // namespace Stage
