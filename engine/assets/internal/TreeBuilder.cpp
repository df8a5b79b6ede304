/*
 * Creates scene objects from composed nodes in two stages. Build makes a tree under an inactive
 * root, top-down, and records references between objects instead of resolving them. Finish then
 * binds those references and gives each root its wanted active state. It must follow the last
 * Build, while the built objects still exist, because the records point straight at them; until
 * then the roots stay inactive.
 */
#include "engine/assets/internal/TreeBuilder.h"

#include <exception>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace Stage {
namespace {

void WarnUnread(const FieldReader& reader) {
    for (const std::string& key : reader.UnreadKeys())
        Console::Warning(reader.Context() + ": unknown field '" + key + "' is ignored");
}

// The first child wins when several share the name, so a path can't reach the later ones.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i)->Name() == name) return parent.Child(i);
    return nullptr;
}

}  // namespace

SceneObject* TreeBuilder::Build(const Json& node, SceneObject* parent) {
    const std::string name = node.value("name", std::string());
    SceneObject* root = SceneObject::CreateInactive(name, parent);
    Fill(*root, node, *root, name);
    _roots.push_back({root, node.value("active", true)});
    return root;
}

void TreeBuilder::Fill(SceneObject& object, const Json& node, SceneObject& treeRoot,
                       const std::string& path) {
    // The layer isn't inherited: a child without the key gets 0, whatever its parent has.
    object.SetLayer(node.value("layer", 0));
    if (const auto it = node.find("transform"); it != node.end()) Place(object, *it, path);
    if (const auto it = node.find("components"); it != node.end())
        for (const Json& fields : *it) AddComponent(object, fields, treeRoot, path);
    if (const auto it = node.find("children"); it != node.end()) {
        for (const Json& child : *it) {
            const std::string name = child.value("name", std::string());
            // Under the inactive root nothing sets up yet, whatever the child's own flag.
            SceneObject* made = child.value("active", true) ? SceneObject::Create(name, &object)
                                                            : SceneObject::CreateInactive(name, &object);
            Fill(*made, child, treeRoot, path + "/" + name);
        }
    }
}

void TreeBuilder::Place(SceneObject& object, const Json& transform, const std::string& path) const {
    FieldReader reader(transform, "Transform of '" + path + "' in " + _source);
    Transform& placement = object.GetTransform();
    placement.SetLocalPosition(reader.Vec3("position"));
    placement.SetLocalEuler(reader.Vec3("rotation"));
    placement.SetLocalScale(reader.Vec3("scale", Vec3::One()));
    WarnUnread(reader);
}

void TreeBuilder::AddComponent(SceneObject& object, const Json& fields, SceneObject& treeRoot,
                               const std::string& path) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    const std::string type = fields.value("type", std::string());
    if (!registry.Has(type)) {
        Console::Error("Unknown component type '" + type + "' on '" + path + "' in " + _source);
        return;
    }
    FieldReader reader(fields, type + " on '" + path + "' in " + _source);
    // Reading "type" marks it as used, so that WarnUnread doesn't report it as unknown.
    reader.String("type");
    const bool enabled = reader.Bool("enabled", true);
    // A std::exception from one component's loader is logged and ends here, so the rest of the
    // tree is still built.
    try {
        Component* component = registry.AddTo(type, object, reader);
        if (!enabled) component->SetEnabled(false);
    } catch (const std::exception& e) {
        Console::Error(reader.Context() + ": loading its fields failed: " + e.what());
    }
    WarnUnread(reader);
    // References wait for Finish, because this object's children and later siblings aren't created
    // yet. Each keeps its tree root, which bounds how far its path may climb.
    for (FieldReader::PendingRef& ref : reader.TakePendingRefs())
        _bindings.push_back({&object, &treeRoot, reader.Context(), std::move(ref)});
}

SceneObject* TreeBuilder::Follow(SceneObject& from, const SceneObject& treeRoot, const std::string& path) {
    SceneObject* at = &from;
    std::size_t start = 0;
    // The <= gives an empty path, or one ending in a slash, a last empty step, which fails the
    // look-up. "../Leg" from Girl/Arm goes up to Girl, then down to Leg; the next start, 7, is
    // past the length of 6 and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view step(path.data() + start, end - start);
        if (step == "..") {
            // Paths can't leave the tree: ".." at its root finds nothing, even if that root has a
            // parent.
            if (at == &treeRoot) return nullptr;
            at = at->Parent();
        } else if (step != ".") {
            at = step.empty() ? nullptr : ChildNamed(*at, step);
            if (!at) return nullptr;
        }
        start = end + 1;
    }
    return at;
}

void TreeBuilder::Bind(const Binding& binding) const {
    const FieldReader::PendingRef& ref = binding.ref;
    SceneObject* target = Follow(*binding.owner, *binding.treeRoot, ref.path);
    if (!target) {
        Console::Error(binding.context + ": field '" + ref.field + "' finds no object at '" + ref.path + "'");
        return;
    }
    if (!ref.bind(*target))
        Console::Error(binding.context + ": field '" + ref.field + "' points at '" + target->Name() +
                       "', which has no " + ref.wanted);
}

void TreeBuilder::Finish() {
    // Binding comes before activation, so that component set-up already finds its references
    // filled in.
    for (const Binding& binding : _bindings) Bind(binding);
    _bindings.clear();
    // Activating one root can run component code that destroys another, so each is checked when
    // its turn comes.
    for (const BuiltRoot& root : _roots)
        if (IsLive(root.object)) root.object->SetActive(root.active);
    _roots.clear();
}

}  // namespace Stage
