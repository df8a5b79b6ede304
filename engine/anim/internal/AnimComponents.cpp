/*
 * Lets templates create Animators by registering a loader that fills one from its fields. The
 * loader fetches each state's clip from the resource store and adds it, then sets the default
 * state and speed. A faulty state entry is reported and skipped, and the loop goes on with the
 * next.
 */
#include "engine/anim/internal/AnimComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

void LoadAnimator(Animator& animator, FieldReader& fields) {
    if (const FieldReader::Json* states = fields.Raw("states")) {
        if (!states->is_object()) {
            fields.Fail("states", "must map state names to clip paths");
        } else {
            for (const auto& [name, path] : states->items()) {
                if (!path.is_string()) {
                    fields.Fail("states", "state '" + name + "' must name a clip by resource path");
                    continue;
                }
                const std::string clipPath = path.get<std::string>();
                auto clip = Engine::Current().Resources().Load<AnimationClip>(clipPath);
                if (!clip) {
                    fields.Fail("states", "state '" + name + "' names no animation clip: " + clipPath);
                    continue;
                }
                animator.AddState(name, std::move(clip));
            }
        }
    }
    // Just the name is stored here, without a check against the states; Play looks it up when the
    // animator is enabled and warns if it is unknown.
    animator.SetDefaultState(fields.String("defaultState"));
    animator.SetSpeed(fields.Float("speed", 1.0f));
}

}  // namespace

void RegisterAnimComponents() {
    ComponentRegistry::Global().Register<Animator>("Animator", LoadAnimator);
}

}  // namespace Stage
