#pragma once
// NodeComposer: turns template and scene JSON into composed nodes: merges node patches (variants,
// instance overrides) and expands template instances, following the rules in Template.h. Used by
// the template and scene file loaders; it checks the structure, not the component fields.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Stage {

class Template;

class NodeComposer {
public:
    using Json = nlohmann::ordered_json;
    /// The template at a resource path, or null when it cannot be had (the source logs why).
    using TemplateSource = std::function<std::shared_ptr<const Template>(const std::string& path)>;

    /// `source` names the file being composed in log lines ("Template Role/role_3").
    NodeComposer(std::string source, TemplateSource templates);

    /// Merges a node patch onto `node` in place; `where` is the node's object path for log lines.
    /// False (logged) on malformed structure or an instance that cannot be made.
    bool Merge(Json& node, const Json& patch, const std::string& where);
    /// A child entry (a node or a template instance) as a composed node.
    bool Expand(const Json& entry, Json& out, const std::string& parentPath);
    /// Logs each key of `object` outside `known` as a warning.
    void WarnUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                         const std::string& where) const;

private:
    bool MergeComponents(Json& node, const Json& patches, const std::string& where);
    bool MergeChildren(Json& node, const Json& patches, const std::string& where);
    bool ExpandInstance(const Json& instance, Json& out, const std::string& parentPath);
    /// "<source> at '<where>': ", the start of every log line.
    std::string Prefix(const std::string& where) const;
    /// Logs an error and gives false.
    bool Fail(const std::string& where, std::string_view what) const;

    std::string _source;
    TemplateSource _templates;
};

}  // namespace Stage
