#pragma once
// Lets object templates name the localisation components.

namespace TrellEngine {

/// Registers "MulLanguage" (fields ChText, EnText, JapanText) and "UiLanguage"; calling it again
/// changes nothing.
void RegisterLocalisationComponents();

}  // namespace TrellEngine
