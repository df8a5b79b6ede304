#pragma once
// Whole-file reads of bounded size and crash-safe whole-file writes (a temporary file in the same
// folder, flushed to disk, then renamed over the target).

#include <cstddef>
#include <string>

namespace TrellEngine {

/// Reads a regular file of at most `maxBytes`. False, with `why`, for anything else (a missing
/// file, a folder, a FIFO or a device, which are never opened for reading and so never block).
bool ReadWholeFile(const std::string& path, std::string& text, std::size_t maxBytes, std::string& why);
bool WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace TrellEngine
