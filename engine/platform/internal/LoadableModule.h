#pragma once
// LoadableModule: a back end built as a shared module of its own and opened on first use, so the
// libraries behind it (FFmpeg brings over a hundred) load only in runs that need them and stay out
// of the symbol scope every other library is bound against, which is what made start-up slow.
// Modules are looked for in the lib/lumbra folder beside the program's folder: PREFIX/lib/lumbra
// for PREFIX/bin/GAME (a game installs the package's modules there), and the build tree's
// lib/lumbra for the programs one folder down in it (app/, tests/, bench/). No path of the machine
// that built the engine is compiled in. A module is opened once per process and stays open.

#include <string>

namespace Stage {

/// The address of `symbol` in module `name` (file libstage_<name>.so); null with the reason in
/// `error` when neither the module nor the symbol can be found.
void* LoadableModuleSymbol(const std::string& name, const char* symbol, std::string& error);

/// The address of the entry point `entry` in module `name`, once the module's `versionSymbol` (an
/// `int ()`) answers `version`: a module built with another engine would be called through a
/// different layout, so nothing else of it is used before. Null otherwise, with `unavailable` (what
/// the caller cannot do) and the reason in brackets in `error`.
void* LoadableModuleEntry(const std::string& name, const char* versionSymbol, int version, const char* entry,
                          const std::string& unavailable, std::string& error);

}  // namespace Stage
