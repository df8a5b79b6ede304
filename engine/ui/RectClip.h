#pragma once
// RectClip: clips every graphic below its object to its UiRect (the viewport of a scroll view).
// Clipped graphics draw only inside and are hit by pointers only inside. Nested clips intersect.

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/DrawMesh.h"

namespace Stage {

class SceneObject;

class RectClip : public Component {
public:
    /// The world rectangle of this clip (axis-aligned bounds of its corners).
    WorldRect WorldBounds() const;

    /// The intersection of every active, enabled clip strictly above `object` (and on it when
    /// `includeSelf`), or nothing when none applies.
    static std::optional<WorldRect> ClipFor(const SceneObject& object, bool includeSelf = false);
};

}  // namespace Stage
