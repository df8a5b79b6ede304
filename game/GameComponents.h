#pragma once
// Registers the game's component kinds under the names its scenes and templates use.

namespace Mirel {

void RegisterGameComponents();

}  // namespace Mirel
