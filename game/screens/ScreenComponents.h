#pragma once
// Registers the component kinds that the screens' templates name. Registering twice changes nothing.

namespace Mirel {

void RegisterScreenComponents();

}  // namespace Mirel
