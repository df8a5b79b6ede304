#pragma once
// FrameworkComponents: makes every framework component nameable in templates (effects, language
// labels, panels and widgets). Registering again is harmless.

namespace TrellEngine {

void RegisterFrameworkComponents();

}  // namespace TrellEngine
