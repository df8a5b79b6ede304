#pragma once
// The per-user writable folder of the application on this machine.

#include <filesystem>

namespace Stage {

/// SDL's preference folder for this application ("~/.local/share/Lumbra/Lumbra/" on Linux),
/// created when missing; the current folder's "data" when none can be had.
std::filesystem::path DefaultPersistentDataPath();

}  // namespace Stage
