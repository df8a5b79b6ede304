#pragma once
// The per-user writable folder of an application on this machine, and the running program.

#include <filesystem>
#include <string>

namespace Stage {

/// SDL's preference folder for the application ("~/.local/share/ORGANISATION/APPLICATION/" on
/// Linux), created when missing; the current folder's "data" when none can be had.
std::filesystem::path DefaultPersistentDataPath(const std::string& organisation,
                                                const std::string& application);

/// The running program's own path, empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace Stage
