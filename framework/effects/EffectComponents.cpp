/*
 * Binds component type names used in templates to the C++ classes and to the lambdas that fill
 * their fields. Registration only stores these bindings; a lambda works on a component and a
 * FieldReader handed to it when it is called. Most readers pass the component's current value as
 * the fallback, so the defaults stay in the class definitions and a template needs to name only
 * what it changes.
 */
#include "framework/effects/EffectComponents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Material.h"
#include "framework/effects/AddBoxCollider.h"
#include "framework/effects/EffectAnimation.h"
#include "framework/effects/KCreateEffect.h"
#include "framework/effects/SCameraTransparent.h"
#include "framework/effects/SFrameAnimation.h"
#include "framework/effects/SMeshMergeManager.h"
#include "framework/effects/ShowFPS.h"
#include "framework/effects/SpriteAnimation.h"

namespace TrellEngine {
namespace {

// An enum field given by its name or its number; `names` lists the names in value order.
template <class E, std::size_t N>
E EnumField(Stage::FieldReader& fields, std::string_view key, const char* const (&names)[N], E fallback) {
    // An absent key is not an error: the fallback is returned without a call to Fail.
    const Stage::FieldReader::Json* value = fields.Raw(key);
    if (!value) return fallback;
    // The position in names is the enum value, so for {"Once", "Loop"} both "Loop" and 1 give the
    // value 1. Matching is exact: "loop", -1, 2 and 1.0 (not an integer to nlohmann::json) all
    // reach Fail below. Reordering either the names or the enumerators alone would silently change
    // what templates mean.
    for (std::size_t i = 0; i < N; ++i)
        if ((value->is_string() && value->get<std::string>() == names[i]) ||
            (value->is_number_integer() && value->get<long long>() == static_cast<long long>(i)))
            return static_cast<E>(i);
    fields.Fail(key, "is not one of its names or numbers");
    return fallback;
}

}  // namespace

void RegisterEffectComponents() {
    Stage::ComponentRegistry& registry = Stage::ComponentRegistry::Global();
    registry.Register<SCameraTransparent>(
        "SCameraTransparent", [](SCameraTransparent& c, Stage::FieldReader& f) {
            c.color = f.Color("color", c.color);
            c.DistancePercent = f.Float("DistancePercent", c.DistancePercent);
            c.RayOffset = f.Vec3("RayOffset", c.RayOffset);
        });
    registry.Register<SMeshMergeManager>(
        "SMeshMergeManager", [](SMeshMergeManager& c, Stage::FieldReader& f) {
            c.IsAddCollider = f.Bool("IsAddCollider", c.IsAddCollider);
            f.Ref("TrParent", c.TrParent);
            // Materials are given as resource paths and loaded through the current engine's store
            // while the fields are read. Those that load are appended in path order; one that does
            // not is reported with its path and adds no null entry to CombineMats.
            for (const std::string& path : f.Strings("CombineMats"))
                if (auto material = Stage::Engine::Current().Resources().Load<Stage::Material>(path))
                    c.CombineMats.push_back(std::move(material));
                else
                    f.Fail("CombineMats", "names no Material in the resource store: " + path);
        });
    // No field reader is passed for these two, so nothing is read from a template for them here.
    registry.Register<AddBoxCollider>("AddBoxCollider");
    registry.Register<ShowFPS>("ShowFPS");
    registry.Register<EffectAnimation>("EffectAnimation", [](EffectAnimation& c, Stage::FieldReader& f) {
        // EnumField takes the array by reference and deduces its length from it, so a new
        // enumerator needs only its name added at the matching position.
        static const char* const types[] = {"Once", "Loop"};
        c.Jiange = f.Float("Jiange", c.Jiange);
        c.animationType = EnumField(f, "animationType", types, c.animationType);
        c.CurFrame = f.Int("CurFrame", c.CurFrame);
    });
    registry.Register<SFrameAnimation>("SFrameAnimation", [](SFrameAnimation& c, Stage::FieldReader& f) {
        c.JiangeTime = f.Float("JiangeTime", c.JiangeTime);
        c.CurFrame = f.Int("CurFrame", c.CurFrame);
    });
    registry.Register<SpriteAnimation>("SpriteAnimation", [](SpriteAnimation& c, Stage::FieldReader& f) {
        c.ResPath = f.String("ResPath", c.ResPath);
        c.DelayTime = f.Float("DelayTime", c.DelayTime);
        c.JiangeTime = f.Float("JiangeTime", c.JiangeTime);
        c.count = f.Int("count", c.count);
    });
    registry.Register<KCreateEffect>("KCreateEffect", [](KCreateEffect& c, Stage::FieldReader& f) {
        static const char* const types[] = {"Image", "rawImage"};
        c.EffectPath = f.String("EffectPath", c.EffectPath);
        c.effectType = EnumField(f, "effectType", types, c.effectType);
    });
}

}  // namespace TrellEngine
