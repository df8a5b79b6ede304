#pragma once
// Template: an object tree described by a .tpl file, composed at load time (its base merged in,
// nested template instances expanded) so that instantiating it needs no further look-ups.
//
// Node (one object and its subtree); every key but a child's "name" is optional:
//   { "name": "Girl", "active": true, "layer": 0,
//     "transform": { "position": [x, y, z], "rotation": [ex, ey, ez] (degrees), "scale": [x, y, z] },
//     "components": [ { "type": "Sprite", "enabled": true, ...fields read by the type's loader } ],
//     "children": [ node or instance, ... ] }
// Instance (a child made from another template):
//   { "template": "Doufu/doufu_0", "name": "Block" (rename), "active": false,
//     "transform": {...} (keys given replace the template's), "override": node patch }
// Template file: a node, plus "base": "Role/role_base" for a variant. A variant is a node patch
// merged onto its base; "override" patches merge the same way:
//   - plain keys (name, active, layer) replace the base's; "transform" keys replace one by one;
//   - a component patch matches the base's component of the same type, the n-th patch of a type
//     the n-th component of that type; its fields replace the base's; unmatched ones are added;
//   - a child patch matches the base's child of the same name (the n-th of that name, likewise)
//     and merges into it recursively; an instance child replaces a child of its name; unmatched
//     children are added at the end.
// The root's name is the file's "name", else the file's own name (a variant without a name is
// named after its own file, not its base). A missing or cyclic base or instance, or malformed
// structure, fails the load (logged, null); unknown keys are logged as warnings and ignored.
// Field values: numbers, strings, booleans, [x, y(, z)] vectors, colours as "#rrggbb",
// "#rrggbbaa" or [r, g, b, a], object references as relative paths (".", "Child/Grandchild",
// "../Sibling"), assets as resource paths ("AudioClip/coin").

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace Stage {

class Template : public Asset {
public:
    using Json = nlohmann::ordered_json;

    /// `root` is a composed node: no base, no instances, a name on every node.
    Template(std::string resourcePath, Json root);
    ~Template() override;

    /// The composed root node; instantiation reads it as it stands. Code that reads it includes
    /// <nlohmann/json.hpp>; this header declares the type only, so the many units that merely
    /// hold templates do not compile the JSON library.
    const Json& Root() const { return *_root; }

protected:
    /// An unloaded template is a bare object of its name.
    void ReleaseContent() override;

private:
    std::unique_ptr<Json> _root;
};

}  // namespace Stage
