#pragma once
// Whole-file reads and crash-safe whole-file writes (a temporary file in the same folder, flushed
// to disk, then renamed over the target).

#include <string>

namespace TrellEngine {

bool ReadWholeFile(const std::string& path, std::string& text);
bool WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace TrellEngine
