#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a screen point. Only active, enabled
// graphics with raycastTarget on take part; graphics inside a RectClip count only inside the
// clip. Results come topmost first (reverse draw order), so the event system's first result is
// what the player sees on top; raycastTarget off lets the pointer pass through to what is below.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Stage {

class Canvas;

class GraphicRaycaster : public Component {
public:
    /// Skip graphics turned to face away from the camera.
    bool IgnoreReversedGraphics() const { return _ignoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversed = ignore; }

    /// The canvas on this object (a raycaster works for the canvas it sits with).
    Canvas* GetCanvas() const;
    /// Appends the hits at `screen` (pixels, lower left origin), topmost first.
    void Raycast(Vec2 screen, std::vector<RaycastResult>& out);

private:
    bool _ignoreReversed = true;
};

}  // namespace Stage
