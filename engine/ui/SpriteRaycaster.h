#pragma once
// SpriteRaycaster: lets the event system reach world sprites. Put it beside a camera: the sprites
// that camera draws (its culling mask's layers, not on the Ignore Raycast layer) become pointer
// targets, so a sprite's object gets the same pointer events (down, up, click, enter, exit, drag)
// as a UI graphic, through the same handlers. The UI is always on top: sprite hits come after every
// UI hit, topmost sprite first (higher sorting order, then the one drawn later). A sprite is hit
// inside its picture's rectangle, wherever its transform turns it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Stage {

class SpriteRaycaster : public Component {
public:
    /// Appends the sprites under `screen` (pixels, lower left origin), topmost first.
    void Raycast(Vec2 screen, std::vector<RaycastResult>& out) const;
};

}  // namespace Stage
