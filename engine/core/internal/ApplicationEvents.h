#pragma once
// Turns the window's application events of this frame (pause, resume, focus) into the
// application pause and focus call-ins of every active component, before the input systems run.

namespace Stage {

class Engine;

void DeliverApplicationEvents(Engine& engine);

}  // namespace Stage
