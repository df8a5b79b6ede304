#pragma once
// ElementProbe: finds UI elements by name for code that drives the game through the real input
// path (scripts, bots, tests). It answers where a player would have to press to reach an element
// and whether that press would reach it, using the event system's own raycast.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Stage {

class SceneObject;
class UiRect;

/// What a press on an element would meet.
struct ElementLook {
    /// The element, null when no active element has the name. Valid until objects are destroyed.
    UiRect* element = nullptr;
    /// Its centre in screen pixels (origin lower left, y up), as input events take them.
    Vec2 centre;
    /// True when the topmost raycast hit at the centre is neither the element nor below it.
    bool covered = false;
    /// The object hit first at the centre (the cover when covered), or null when nothing is hit.
    SceneObject* topmostHit = nullptr;
};

class ElementProbe {
public:
    /// The UI elements named `name` that are active in the hierarchy, in hierarchy order.
    static std::vector<UiRect*> FindActive(const std::string& name);
    /// The centre of `rect` in screen pixels (origin lower left, y up), through its canvas's
    /// event camera.
    static Vec2 CentreOnScreen(const UiRect& rect);
    /// The topmost raycast hit at a screen point, or null (also without an event system).
    static SceneObject* TopmostAt(Vec2 screen);
    /// The topmost active element named `name`: among several, the one the raycast at its own
    /// centre reaches first. Lays the canvases out first, so elements made this frame are where
    /// they will be drawn.
    static ElementLook Look(const std::string& name);
    /// The same for one element.
    static ElementLook Look(UiRect& rect);
};

}  // namespace Stage
