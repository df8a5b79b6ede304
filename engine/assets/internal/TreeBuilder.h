#pragma once
// TreeBuilder: makes scene objects from composed nodes (see Template.h) without running any
// set-up: each tree is built under an inactive root, its object references are bound once every
// tree of the batch exists, and only then are the roots given their own active flags, which
// delivers set-up and enable in hierarchy order.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"

namespace Stage {

class SceneObject;

class TreeBuilder {
public:
    using Json = nlohmann::ordered_json;

    /// `source` names the template or scene file in log lines.
    explicit TreeBuilder(std::string source) : _source(std::move(source)) {}

    /// Builds `node` and its subtree, inactive, under `parent` (null: a root of the active
    /// scene), with the node's transform as its local placement. Unknown component types are
    /// logged and left out; the rest is built.
    SceneObject* Build(const Json& node, SceneObject* parent);
    /// Binds the object references of every tree built so far, then activates each tree's root
    /// as its node says. Call once, after the last Build.
    void Finish();

private:
    struct BuiltRoot {
        SceneObject* object;
        bool active;
    };
    struct Binding {
        SceneObject* owner;
        SceneObject* treeRoot;  // paths may not leave the tree
        std::string context;
        FieldReader::PendingRef ref;
    };

    void Fill(SceneObject& object, const Json& node, SceneObject& treeRoot, const std::string& path);
    void Place(SceneObject& object, const Json& transform, const std::string& path) const;
    void AddComponent(SceneObject& object, const Json& fields, SceneObject& treeRoot,
                      const std::string& path);
    /// The object a reference path leads to, or null.
    static SceneObject* Follow(SceneObject& from, const SceneObject& treeRoot, const std::string& path);
    void Bind(const Binding& binding) const;

    std::string _source;
    std::vector<BuiltRoot> _roots;
    std::vector<Binding> _bindings;
};

}  // namespace Stage
