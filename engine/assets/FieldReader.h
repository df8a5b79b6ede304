#pragma once
// FieldReader: what a component's field loader reads its template fields with. Every typed read
// takes a fallback that is used when the field is absent (or JSON null) or malformed; a malformed
// field is logged with the component and the field it belongs to. Object references are only
// recorded here: the tree builder binds them once the whole tree exists, before any set-up.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Stage {

class FieldReader {
public:
    using Json = nlohmann::ordered_json;
    /// Stores the found object (or its component) in the reference; false when it does not fit.
    using Binder = std::function<bool(SceneObject& target)>;
    /// An object reference waiting for its tree to be complete.
    struct PendingRef {
        std::string field;
        std::string path;
        std::string wanted;  // the referenced kind, for error lines
        Binder bind;
    };

    /// `fields` (a JSON object) must outlive the reader; `context` names the component in error
    /// lines ("Sprite on 'Girl/Body' in Role/role_base").
    FieldReader(const Json& fields, std::string context);

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback = false);
    int Int(std::string_view key, int fallback = 0);
    float Float(std::string_view key, float fallback = 0);
    std::string String(std::string_view key, std::string fallback = {});
    Stage::Vec2 Vec2(std::string_view key, Stage::Vec2 fallback = {});
    Stage::Vec3 Vec3(std::string_view key, Stage::Vec3 fallback = {});
    /// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
    Stage::Color Color(std::string_view key, Stage::Color fallback = Stage::Color::White());
    /// A list of strings; empty when absent or malformed.
    std::vector<std::string> Strings(std::string_view key);
    /// The raw value for shapes the typed reads do not cover; null when absent.
    const Json* Raw(std::string_view key);

    /// An object of the same instantiated tree by path relative to the component's object:
    /// "." is the object itself, "Child/Grandchild" goes down by name, ".." goes up (never above
    /// the tree's root). `target` is set after the whole tree is built and before any set-up; it
    /// stays empty (logged) when the path finds nothing. For a component kind T the found
    /// object's first T is taken. `target` must stay where it is until the tree is built (a
    /// field of the component being loaded).
    template <class T>
    requires std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>
    void Ref(std::string_view key, Stage::Ref<T>& target);

    /// An asset by resource path, loaded now from the engine's store; null (logged) when the
    /// store has no asset of kind T there.
    template <class T>
    requires std::is_base_of_v<Stage::Asset, T> std::shared_ptr<T> Asset(std::string_view key);

    const std::string& Context() const { return _context; }
    /// Keys of the fields that no read asked for (likely misspelt), in file order.
    std::vector<std::string> UnreadKeys() const;
    /// Hands the recorded object references to the tree builder.
    std::vector<PendingRef> TakePendingRefs() { return std::move(_pending); }
    /// Logs a malformed field as an error.
    void Fail(std::string_view key, std::string_view what) const;

private:
    /// The value at `key` (marked as read), or null when absent or JSON null.
    const Json* Find(std::string_view key);
    /// A non-empty path string at `key`; nothing when absent, empty or malformed (logged).
    std::optional<std::string> PathAt(std::string_view key, std::string_view what);
    static ResourceStore& Store();

    const Json& _fields;
    std::string _context;
    std::set<std::string, std::less<>> _read;
    std::vector<PendingRef> _pending;
};

template <class T>
requires std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>
void FieldReader::Ref(std::string_view key, Stage::Ref<T>& target) {
    const std::optional<std::string> path = PathAt(key, "an object path");
    if (!path) return;
    Stage::Ref<T>* slot = &target;
    Binder bind;
    if constexpr (std::is_same_v<T, SceneObject>) {
        bind = [slot](SceneObject& object) {
            *slot = &object;
            return true;
        };
    } else {
        bind = [slot](SceneObject& object) {
            T* component = object.Get<T>();
            *slot = component;
            return component != nullptr;
        };
    }
    _pending.push_back({std::string(key), *path, std::string(SimpleTypeName<T>()), std::move(bind)});
}

template <class T>
requires std::is_base_of_v<Stage::Asset, T> std::shared_ptr<T> FieldReader::Asset(std::string_view key) {
    const std::optional<std::string> path = PathAt(key, "a resource path");
    if (!path) return nullptr;
    std::shared_ptr<T> asset = Store().Load<T>(*path);
    if (!asset)
        Fail(key, "names no " + std::string(SimpleTypeName<T>()) + " in the resource store: " + *path);
    return asset;
}

}  // namespace Stage
